/*
 * Registers callbacks through which the tutorial and the widgets reach the farm, mine and
 * silver-mine screens without including their classes. Each callback looks up its scene or battle
 * record when it is called, not when it is registered, so registration can run before any of them
 * exist. A scene that is not shown or a record that is not there gives null, false or no action.
 * Nothing found is kept between calls.
 */
#include "resources/resourcesScreenParts.h"

#include "engine/base/Ref.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMine.h"
#include "resources/WKMineScene.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "tutorial/guideScreens.h"
#include "widgets/widgetRecords.h"

#include <string>
#include <vector>

namespace {

void registerGuideParts()
{
    using namespace guideScreens;
    GuideNodeFinders& finders = guideNodeFinders();
    finders.add(kFarmGotoMine, [](const std::string&) -> engine::Node* {
        // Null unless a farm scene is the one shown, so the tutorial has to cope with a missing
        // node.
        auto* farm = shownGuideScene<WKFarmScene>();
        return farm ? farm->getGotoMineBtn() : nullptr;
    });
    finders.add(kFarmArea, [](const std::string& name) -> engine::Node* {
        auto* farm = shownGuideScene<WKFarmScene>();
        return farm ? farm->getFarmArea(name.c_str()) : nullptr;
    });
    finders.add(kMineArea, [](const std::string& id) -> engine::Node* {
        auto* mine = shownGuideScene<WKMineScene>();
        return mine ? mine->getMineArea(id) : nullptr;
    });
    // Every silver-mine battle view on the top layer marks the part.
    guideActions().add(kSilverBattleMark, [](const std::string& part) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        engine::Node* layer = main ? main->getTopLayer() : nullptr;
        if (!layer) return;
        // The views are collected first and marked afterwards, because marking may add or remove
        // children of the layer and so upset a loop over them. The references keep each view alive
        // until its turn, even if marking an earlier one removes it.
        std::vector<engine::Ref<WKSilverBattleView>> views;
        for (engine::Node* child : layer->getChildren())
            if (auto* view = dynamic_cast<WKSilverBattleView*>(child)) views.emplace_back(view);
        for (auto& view : views) view->markSilverBattle(part);
    });
}

WKSilverBattleXmlInfo* silverBattle()
{
    return WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
}

WKSilverBattleSelfInfo* silverSelf()
{
    // The battle record can be absent, and so can its own-player part; callers test the single
    // result for both.
    WKSilverBattleXmlInfo* battle = silverBattle();
    return battle ? battle->getSelfInfo() : nullptr;
}

void registerWidgetRecords()
{
    widgetRecordChecks().add(widgetRecords::kSilverInspireCooling, [] {
        WKSilverBattleXmlInfo* battle = silverBattle();
        WKSilverBattleInspireInfo* inspire = battle ? battle->getInspireInfo() : nullptr;
        // Only a flag of exactly 1 counts as cooling; a missing battle or inspire record reads as
        // not cooling.
        return inspire && inspire->getCdflag() == 1;
    });
    widgetRecordUpdates().add(widgetRecords::kSilverActionReady, [](engine::Dictionary*) {
        // The wait is over, so the stored time is cleared in the shared record. The dictionary
        // passed in is not used.
        if (WKSilverBattleSelfInfo* self = silverSelf()) self->setActioncd(0);
    });
    widgetRecordUpdates().add(widgetRecords::kSilverMiningReady, [](engine::Dictionary*) {
        if (WKSilverBattleSelfInfo* self = silverSelf()) self->setMiningcd(0);
    });
}

}  // namespace

void registerResourcesScreenParts()
{
    registerGuideParts();
    registerWidgetRecords();
}
