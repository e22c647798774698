/*
 * Handles the replies of the general equipment page, told apart by their tags. The page data is
 * marked with formation membership and handed to the controls; if that request fails, the
 * equipment alone is requested and handled under its own tag. Both successful paths then call
 * getCangkuNum, which during the new-player tutorial requests the warehouse goods. The count from
 * that reply is kept in cangkuNum_ until the destructor picks the tutorial's exit script by it.
 */
#include "items/WKGeneralEquipPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kFormationKey = "general.wujiangbuzhen";

// Null text matches nothing and never reaches strcmp.
bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

// Also false while there is no player info.
bool oldPlayerGuide()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player && player->getIsOldPlayerGuide();
}

}  // namespace

WKGeneralEquipPage* WKGeneralEquipPage::create()
{
    WKGeneralEquipPage* page = engine::createAutoreleased<WKGeneralEquipPage>();
    if (page) page->setCangkuNum(0);
    return page;
}

WKGeneralEquipPage::~WKGeneralEquipPage()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (!oldPlayerGuide() && guide->isGuideCurrentScript("packGuide1")) {
        // The count is still 0 if no "getGoods" reply has arrived, and "close_zhuangbei" runs then
        // as it does for an empty warehouse.
        guide->runScriptFile(cangkuNum_ > 0 ? "zhuangbei_out" : "close_zhuangbei");
    }
}

const char* WKGeneralEquipPage::getClassName() const { return "WKGeneralEquipPage"; }

void WKGeneralEquipPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Holds the page until the method returns, in case a call below drops the last other reference
    // to it.
    engine::Ref<WKGeneralEquipPage> keep(this);
    const bool failed = error && *error;
    if (!tag) {
        // A reply without a tag goes to the base class only when it carries an error; otherwise it
        // is ignored.
        if (failed) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (named(tag, kPageDataTag)) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kFormationButtonTag))) {
            const auto action = engine::selector<engine::ControlSelector>(&WKGeneralEquipPage::quBuzhenTapped);
            // This runs on each page reply, failed ones included, so the action is removed first
            // to keep one tap from opening the formation tab more than once.
            button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        }
        if (failed) {
            // The fallback reply arrives under kEquipTag, where a second failure ends in an alert
            // instead of another request.
            WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "equip", kEquipTag, nullptr, kEquipTag,
                                                                         true);
            return;
        }
        // Must run before reloadControls, so that the rows already carry "in_formation" when the
        // controls receive them.
        getFormation(data);
        setRootDict(data);
        reloadControls(data);
        getCangkuNum();
        return;
    }
    if (named(tag, kEquipTag)) {
        if (failed) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
            return;
        }
        setRootDict(data);
        reloadControls(data);
        getCangkuNum();
        return;
    }
    if (named(tag, kGoodsTag)) {
        // A single item may come as a bare dictionary and counts as 1; an array counts its rows.
        // Null data or any other type gives 0.
        engine::Object* goods = data ? data->objectForKey("storehousedto") : nullptr;
        int count = 0;
        if (dynamic_cast<engine::Dictionary*>(goods)) {
            count = 1;
        } else if (auto* rows = dynamic_cast<engine::Array*>(goods)) {
            count = static_cast<int>(rows->count());
        }
        setCangkuNum(count);
        return;
    }
    // Tags not handled above belong to the base class; the current control is enabled again
    // afterwards, whether or not the request failed.
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
}

void WKGeneralEquipPage::getFormation(engine::Dictionary* data)
{
    if (!data) return;
    std::set<std::string> placed;
    if (engine::Dictionary* formation = dictForKey(data, "formation")) {
        for (int position = 1; position <= 9; ++position) {
            const std::string id = textForKey(formation, ("p" + std::to_string(position)).c_str());
            // An empty position may be missing, empty text or "0"; atoi also turns non-numeric
            // text into 0. With p1 "12" and p2 "0" the set holds just "12".
            if (!id.empty() && std::atoi(id.c_str()) > 0) placed.insert(id);
        }
    }
    if (engine::Array* rows = arrayForKey(data, "general")) {
        for (engine::Object* entry : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(entry);
            if (!row) continue;
            // Ids are compared as text, so the general with generalid "12" matches p1 "12" and
            // gets "1", while the others get "0".
            const bool in = placed.count(textForKey(row, "generalid")) > 0;
            row->setObject(engine::String::create(in ? "1" : "0"), "in_formation");
        }
    }
    data->removeObjectForKey("trainers");
}

void WKGeneralEquipPage::getCangkuNum()
{
    // Outside the new-player tutorial no request is sent and the count keeps its value.
    if (oldPlayerGuide() || !WKGuideManager::sharedInstance()->isInNewGuide()) return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "goods", "openStorehouse", nullptr, kGoodsTag,
                                                                 true);
}

void WKGeneralEquipPage::quBuzhenTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (main && main->getPanelLayer()) main->getPanelLayer()->removeLastPanel();
    // The page may have gone with its panel: nothing of it is read below.
    if (WKTabPanel* panel = WKTabPanel::create(kFormationKey)) panel->show();
}
