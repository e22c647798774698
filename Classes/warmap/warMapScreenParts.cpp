/*
 * Registers small callbacks through which the tutorial, battle, legion battle, generals and HUD
 * code reach the war maps without including their headers. Two screens are served: the older map
 * (WKWarMapScene) and the conquest map (WKVWarMapScene). The callbacks keep no scene pointer; they
 * ask for the current instance or the player's war map record at the moment of the call, so they
 * can be registered before a map exists. With no map open, finders give null, actions do nothing
 * and screen calls give false.
 */
#include "warmap/warMapScreenParts.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "battle/battleScreenCalls.h"
#include "generals/generalsScreenCalls.h"
#include "hud/hudScreenCalls.h"
#include "legionbattle/legionBattleScreenCalls.h"
#include "framework/WKView.h"
#include "tutorial/guideScreens.h"
#include "widgets/WKCDTimerLabel.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"

#include <optional>
#include <string>

namespace {

// Walks the older map's markers and gives the first whose army id equals the number in `id`. Gives
// null when there is no map, no marker list or no match, so callers need only this one check.
WKWarMapArmyView* oldMapArmy(const std::string& id)
{
    WKWarMapScene* map = WKWarMapScene::getCurInstance();
    engine::Array* markers = map ? map->getArmyViews() : nullptr;
    if (!markers) return nullptr;
    const int armyId = guideKeyNumber(id);
    for (engine::Object* object : *markers) {
        auto* marker = dynamic_cast<WKWarMapArmyView*>(object);
        if (marker && marker->getArmyId() == armyId) return marker;
    }
    return nullptr;
}

// Unlike the older map, the conquest map looks up its marker by army id itself, so no walk is
// needed here.
WKVWarMapArmyView* conquestMapArmy(const std::string& id)
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    return map ? map->getArmyView(guideKeyNumber(id)) : nullptr;
}

// The conquest map's controls and its panels' buttons by name.
engine::Node* conquestMapButton(const std::string& name)
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    if (!map) return nullptr;
    if (name == "choose") return map->getChooseBtn();
    if (name == "pre") return map->getVPre();
    if (name == "next") return map->getVNext();
    // The army and resource panels can be absent while the map is open, so each is tested before
    // its child is asked for.
    if (name == "fight") return map->getVArmyPanel() ? map->getVArmyPanel()->getChildByName("fight", -1) : nullptr;
    if (name == "shibing" || name == "liangcao" || name == "jinbi")
        return map->getVResourcePanel() ? map->getVResourcePanel()->getChildByName(name, -1) : nullptr;
    // The cooldown label has its own getter and is not searched for by name like the three
    // resource buttons above.
    if (name == "cd") return map->getVResourcePanel() ? map->getVResourcePanel()->getCdLabel() : nullptr;
    return nullptr;
}

// A stage tile of the first stage chooser on the top layer.
engine::Node* chooserTile(const std::string& tag)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* layer = main ? main->getTopLayer() : nullptr;
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren()) {
        auto* chooser = dynamic_cast<WKWarMapChooseView*>(child);
        if (!chooser) continue;
        engine::ScrollView* content = chooser->getScaledContentView();
        engine::Node* container = content ? content->getContainer() : nullptr;
        // The search ends at the first chooser found, even when it has no content yet. A second
        // chooser further on in the layer is not tried.
        return container ? container->getChildByTag(guideKeyNumber(tag)) : nullptr;
    }
    return nullptr;
}

// The frame of an older-map army marker: by its army's type, grey once the army is beaten.
std::string armyPicture(engine::Node* node)
{
    auto* marker = dynamic_cast<WKWarMapArmyView*>(node);
    WkWarMapArmyInfo* info = marker ? marker->getInfo() : nullptr;
    // A node that is no marker, or a marker without army data, counts as type 0 and not beaten,
    // which gives "warMapArmy0.png". A beaten army of type 3 gives "warMapArmy3Gray.png".
    const int type = info ? info->getType() : 0;
    const bool complete = info && info->getComplete() == 1;
    return "warMapArmy" + std::to_string(type) + (complete ? "Gray" : "") + ".png";
}

// Fills the tutorial's tables. The tutorial passes a name or a number as text, and the callbacks
// turn it into a node, a picture name or an action on the map.
void registerGuideParts()
{
    using namespace guideScreens;
    GuideNodeFinders& finders = guideNodeFinders();
    finders.add(kOldWarMapButton, [](const std::string& name) -> engine::Node* {
        WKWarMapScene* map = WKWarMapScene::getCurInstance();
        if (!map) return nullptr;
        if (name == "jinjun") return map->getMoveBtn();
        if (name == "choose") return map->getChooseBtn();
        return nullptr;
    });
    finders.add(kOldWarMapArmy, [](const std::string& id) -> engine::Node* { return oldMapArmy(id); });
    finders.add(kWarMapChooseTile, &chooserTile);
    finders.add(kWarMapArmy, [](const std::string& id) -> engine::Node* { return conquestMapArmy(id); });
    finders.add(kWarMapButton, &conquestMapButton);
    guideNodeTexts().add(kOldWarMapArmyPicture, &armyPicture);

    GuideActions& actions = guideActions();
    actions.add(kOldWarMapShowArmy, [](const std::string& id) {
        // A marker was found, so a current older map exists: oldMapArmy got the marker from that
        // same instance. The map therefore needs no second null check, and the conquest action
        // below relies on the same rule.
        if (WKWarMapArmyView* marker = oldMapArmy(id)) WKWarMapScene::getCurInstance()->moveToArmyView(marker);
    });
    actions.add(kOldWarMapLoad, [](const std::string& powerId) {
        if (WKWarMapScene* map = WKWarMapScene::getCurInstance()) map->loadUnits(guideKeyNumber(powerId), true);
    });
    actions.add(kWarMapShowArmy, [](const std::string& id) {
        if (WKVWarMapArmyView* marker = conquestMapArmy(id)) WKVWarMapScene::getCurInstance()->moveToArmyView(marker);
    });
    actions.add(kWarMapAfterBattle, [](const std::string&) {
        WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
        if (!map) return;
        WKWarMapInfo* info = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
        // Loads the power the record names now, or 0 without a record, and then closes the army
        // view. The record is read at the time of the call, so a power changed by the battle is
        // the one loaded.
        map->loadUnits(info ? info->getCurPower()->getPowerId() : 0, false);
        map->closeArmyView(nullptr);
    });
}

// The power of the war map record; 0 without one.
int recordPowerId()
{
    WKWarMapInfo* info = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    return info ? info->getCurPower()->getPowerId() : 0;
}

// The conquest map's resource panel, or null when the map or the panel is absent. The refresh
// calls below turn that null into their false result.
WKVWarMapResourcePanel* conquestResources()
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    return map ? map->getVResourcePanel() : nullptr;
}

// The merit of the record's army of that id (the last one listed when several match).
std::optional<int> recordArmyMerit(int armyId)
{
    WKWarMapInfo* info = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    engine::Array* armies = info ? info->getArmyInfos() : nullptr;
    if (!armies) return std::nullopt;
    std::optional<int> merit;
    for (engine::Object* object : *armies) {
        auto* army = dynamic_cast<WkWarMapArmyInfo*>(object);
        // The loop goes on after a match, so a later entry overwrites an earlier one: two entries
        // for army 7 with merits 10 and 20 give 20.
        if (army && army->getArmyId() == armyId) merit = army->getJunGong();
    }
    return merit;
}

// Fills the tables of the battle, legion battle, generals and HUD code. The bool a screen call
// returns tells its caller whether the war map was there to take the call; false means that
// nothing was done.
void registerCallsFromBelow()
{
    battleScreenNumbers().add(battleScreens::kWarMapPowerId, &recordPowerId);
    legionBattleArmyNumbers().add(legionBattleScreens::kWarMapArmyMerit, &recordArmyMerit);
    BattleScreenCalls& battle = battleScreenCalls();
    battle.add(battleScreens::kWarMapReload, [](const std::string&) {
        WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
        if (!map) return false;
        // Uses the record's power, as the tutorial's reload after a battle does, but passes true
        // as the second argument where that one passes false.
        map->loadUnits(recordPowerId(), true);
        return true;
    });
    battle.add(battleScreens::kWarMapBattleRefused, [](const std::string& error) {
        // The refusal is handled by a static method, so the instance is fetched only to learn
        // whether a conquest map exists to take it.
        if (!WKVWarMapScene::getCurInstance()) return false;
        WKVWarMapScene::canotBattleProcess(error);
        return true;
    });
    battle.add(battleScreens::kWarMapRefreshResources, [](const std::string&) {
        WKVWarMapResourcePanel* resources = conquestResources();
        if (!resources) return false;
        // A battle can change resources, cooldown and tokens together, so all three are redrawn
        // here. The generals' call below redraws the resources alone.
        resources->refreshResource();
        resources->refreshCD();
        resources->refreshToken();
        return true;
    });
    generalsScreenCalls().add(generalsScreens::kWarMapRefreshResource, [](const std::string&) {
        WKVWarMapResourcePanel* resources = conquestResources();
        if (resources) resources->refreshResource();
        return resources != nullptr;
    });
    HudScreenCalls& hud = hudScreenCalls();
    hud.add(hudScreens::kOldWarMapCloseArmy, [](const std::string&) {
        WKWarMapScene* map = WKWarMapScene::getCurInstance();
        if (map) map->closeArmyView(nullptr);
        return map != nullptr;
    });
    // Only a conquest map that is the current scene: one left behind another counts nothing.
    hud.add(hudScreens::kWarMapRefreshToken, [](const std::string&) {
        // Goes by the main scene's current scene instead of getCurInstance, since that instance
        // may exist while another scene is showing. The cast gives null for other scenes and the
        // call then returns false.
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        auto* map = main ? dynamic_cast<WKVWarMapScene*>(main->getCurrentScene()) : nullptr;
        WKVWarMapResourcePanel* resources = map ? map->getVResourcePanel() : nullptr;
        if (resources) resources->refreshToken();
        return resources != nullptr;
    });
}

}  // namespace

void registerWarMapScreenParts()
{
    // The two halves fill different tables and do not depend on each other's order.
    registerGuideParts();
    registerCallsFromBelow();
}
