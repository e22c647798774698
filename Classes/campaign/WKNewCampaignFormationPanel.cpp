/*
 * Prepares both formations for display, sends the attack and replays its result. customDict and
 * dealMyFormation reshape the server's data into the "army_formation" and "my_formation" entries
 * that the formation controls read. Two loops lead back to the panel: formationTapped opens the
 * formation page, whose closing makes formationReturn read the formation again, and battleTapped
 * sends the attack, whose reply hides the panel behind a replay until battleReturn. After a
 * victory or the return button the panel closes, which lets the map refresh its state.
 */
#include "campaign/WKNewCampaignFormationPanel.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/campaignReplies.h"
#include "campaign/stageCampaign.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <cstdio>

namespace {

const char kClick[] = "music/anniu.mp3";

void copyText(engine::Dictionary* to, const char* key, engine::Dictionary* from, const char* fromKey)
{
    if (engine::Object* value = from->objectForKey(fromKey)) to->setObject(value, key);
}

std::string formatted(const char* format, int value)
{
    // Enough for the reward texts: in UTF-8 the longest takes 10 bytes before a number of at most
    // 11 characters; snprintf would cut anything longer.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

WKNewCampaignFormationPanel* WKNewCampaignFormationPanel::create(const std::string& layout, engine::Dictionary* info)
{
    return engine::createAutoreleased<WKNewCampaignFormationPanel>(layout, info);
}

WKNewCampaignFormationPanel::WKNewCampaignFormationPanel() = default;
WKNewCampaignFormationPanel::~WKNewCampaignFormationPanel() = default;

const char* WKNewCampaignFormationPanel::getClassName() const
{
    return "WKNewCampaignFormationPanel";
}

bool WKNewCampaignFormationPanel::init(const std::string& layout, engine::Dictionary* info)
{
    if (!WKInfoPanel::init(layout, info, nullptr)) return false;
    setIsMutex(false);
    return true;
}

engine::Dictionary* WKNewCampaignFormationPanel::getBattleDict() const { return battleDict_; }
void WKNewCampaignFormationPanel::setBattleDict(engine::Dictionary* battle) { battleDict_ = battle; }

void WKNewCampaignFormationPanel::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    auto* startWar = dynamic_cast<engine::Dictionary*>(info->objectForKey("startwar"));
    engine::Array* armies = gatherElements(startWar ? startWar->objectForKey("army") : nullptr);
    for (engine::Object* entry : *armies) {
        auto* army = dynamic_cast<engine::Dictionary*>(entry);
        // The army chosen is the first with status 1, the same test the map uses in
        // loadSoldierBlock, so the panel shows the enemy drawn on the map.
        if (!army || intOf(army, "status") != 1) continue;
        // The formation control takes this as an enemy grid: not mirrored, with cells that can be
        // tapped.
        army->setObject(engine::String::create("1"), "isarmy");
        info->setObject(army, "army_formation");
        break;
    }
    dealMyFormation(info);
}

// Joins two parts of the reply: byId maps a general's id to a slot dictionary with the keys for
// the cells, and "formation" names an id per slot. If p5 holds "12", p5 of "my_formation" becomes
// the dictionary of the general whose "generalid" is "12". An id that is zero or negative, or
// names no listed general, leaves the slot empty.
void WKNewCampaignFormationPanel::dealMyFormation(engine::Dictionary* dictionary)
{
    if (!dictionary) return;
    engine::Dictionary* byId = engine::Dictionary::create();
    for (engine::Object* entry : *gatherElements(dictionary->objectForKey("general"))) {
        auto* general = dynamic_cast<engine::Dictionary*>(entry);
        if (!general) continue;
        engine::Dictionary* slot = engine::Dictionary::create();
        copyText(slot, "name", general, "generalname");
        copyText(slot, "lv", general, "generallevel");
        copyText(slot, "bz", general, "troopname");
        copyText(slot, "skill", general, "skillname");
        copyText(slot, "my_bztype", general, "bztype");
        byId->setObject(slot, textOf(general, "generalid"));
    }
    engine::Dictionary* formation = engine::Dictionary::create();
    auto* chosen = dynamic_cast<engine::Dictionary*>(dictionary->objectForKey("formation"));
    for (int n = 1; n <= 9; ++n) {
        const std::string key = "p" + std::to_string(n);
        const int id = intOf(chosen, key.c_str());
        if (id <= 0) continue;
        // The id is turned back into decimal text for the lookup, so "generalid" must be written
        // without padding: "012" would not match 12.
        if (engine::Object* slot = byId->objectForKey(std::to_string(id))) formation->setObject(slot, key);
    }
    // "0" makes the control mirror the grid and leave its cells without tap handling.
    formation->setObject(engine::String::create("0"), "isarmy");
    dictionary->setObject(formation, "my_formation");
}

void WKNewCampaignFormationPanel::show()
{
    WKPanel::show(nullptr);
    WKInfoPanelPage* page = getContentView();
    if (!page) return;
    const struct {
        int tag;
        void (WKNewCampaignFormationPanel::*action)(engine::Object*, unsigned);
    } wiring[] = {{kReturnTag, &WKNewCampaignFormationPanel::returnTapped},
                  {kBattleTag, &WKNewCampaignFormationPanel::battleTapped},
                  {kFormationTag, &WKNewCampaignFormationPanel::formationTapped}};
    for (const auto& wire : wiring) {
        auto* button = dynamic_cast<WKButton*>(page->getChildByTag(wire.tag));
        if (!button) continue;
        const engine::ControlSelector action = engine::selector<engine::ControlSelector>(wire.action);
        // A second show would otherwise leave the action registered twice and send two requests
        // per tap.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

void WKNewCampaignFormationPanel::returnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClick);
    close();
}

void WKNewCampaignFormationPanel::battleTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClick);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "campaign", "attackNew", nullptr, "attackNew",
                                                                 true);
}

void WKNewCampaignFormationPanel::formationTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClick);
    WKTabPanel* formation = WKTabPanel::create("general.wujiangbuzhen");
    if (!formation) return;
    // The page does not hand the new formation back, so its closing triggers a fresh request.
    formation->setPanelCloseTarget(this);
    formation->setPanelCloseHandler(
        engine::selector<engine::CallFuncSelector>(&WKNewCampaignFormationPanel::formationReturn));
    formation->show();
}

void WKNewCampaignFormationPanel::formationReturn()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "general", "formation", nullptr, "formation",
                                                                 true);
}

void WKNewCampaignFormationPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "formation") {
        if (!data) return;
        // The reply must get its "my_formation" before the control reloads from it. Only the own
        // grid is redrawn, so the enemy's marked general stays, and the panel's info keeps the
        // "startwar" that battleReturn needs.
        dealMyFormation(data);
        if (WKInfoPanelPage* page = getContentView()) {
            if (WKControlConfig* own = configOf(page->getChildByTag(kOwnFormationTag))) own->reloadData(data);
        }
    } else if (name == "attackNew") {
        if (!data || !data->objectForKey("battlereport")) return;
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        WKSingleBattleXmlInfo* battle = WKSingleBattleXmlInfo::create(data);
        // These checks come before the panel is hidden, so a reply that cannot be played leaves it
        // visible.
        if (!main || !main->getTopLayer() || !battle) return;
        setVisible(false);
        // battleReturn reads the winner from this reply once the replay ends, so it must be held
        // until then.
        setBattleDict(data);
        WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
        // The store holds the battle and its type before the view is created, as create itself
        // receives only sizes.
        store->setSingleBattleXmlInfo(battle);
        store->getTempInfo()->setObject(engine::String::create("singleBattle_a"), "battleType");
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        WKSingleBattleView* replay = WKSingleBattleView::create(window, engine::Size(1024, 768));
        if (!replay) {
            // With no replay nothing would call battleReturn, so the panel has to come back here.
            setVisible(true);
            return;
        }
        replay->setBattleBackTarget(this);
        replay->setBattleBackHandler(engine::selector<engine::MenuSelector>(&WKNewCampaignFormationPanel::battleReturn));
        main->getTopLayer()->addChild(replay);
    }
}

void WKNewCampaignFormationPanel::battleReturn(engine::Object*)
{
    engine::String* winner = valueForKeyPath(battleDict_.get(), "battlereport.winside");
    // A reply without "winside" counts as lost; any value but 2 counts as won.
    if (!winner || winner->intValue() == 2) {
        // A lost battle: the panel comes back, ready for another try or the way back.
        setVisible(true);
        return;
    }
    // The amounts come from the campaign state the panel was opened with, not from the battle
    // reply; without them the panel closes with no message.
    auto* startWar = getInfo() ? dynamic_cast<engine::Dictionary*>(getInfo()->objectForKey("startwar")) : nullptr;
    auto* reward = startWar ? dynamic_cast<engine::Dictionary*>(startWar->objectForKey("prereward")) : nullptr;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (reward && main) {
        engine::Array* messages = engine::Array::create();
        messages->addObject(WKFloatingMessageInfo::create("tongyong_pic_piaotufeiling.png",
                                                          formatted("突飞令+%d", intOf(reward, "tf")).c_str()));
        messages->addObject(WKFloatingMessageInfo::create("tongyong_pic_piaoyushi.png",
                                                          formatted("玉石+%d", intOf(reward, "bowlder")).c_str()));
        messages->addObject(WKFloatingMessageInfo::create("tongyong_pic_piaoyinbi.png",
                                                          formatted("银币+%d", intOf(reward, "copper")).c_str()));
        main->showFloatingMessages(messages);
    }
    close();
}
