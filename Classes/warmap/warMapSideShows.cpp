/*
 * Runs what happens around the war maps beside the map itself: playing a battle's report, the show
 * after capturing a general, help after a defeat, the reward box, the campaign entries and the
 * award lookup for returning players. The battle and capture parts are joined by the player data's
 * temp dictionary: playWarMapBattle writes the result there, startWarMapCaptureShow reads it and
 * adds the hidden nodes and the panel, and closeWarMapCaptureShow undoes the show and clears the
 * result. The award lookup is a loop of request and answer whose retry count stays with the
 * caller. Scenes pass in their own nodes and selectors, so these functions hold no state of their
 * own.
 */
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"

#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKCampaignTeamPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/serverSettings.h"
#include "core/textHelpers.h"
#include "core/urlParameters.h"
#include "events/WKOldPlayerRewardPanel.h"
#include "framework/WKButton.h"
#include "framework/plainIds.h"
#include "framework/plainNames.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKLegionTeamPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "framework/WKDetailPanel.h"
#include "login/activitySiteAddress.h"
#include "prompts/WKFloatingMessageManager.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapNewChooseView.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WKWarMapScene.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

// The burst and the seal share this z order on the top layer, so the seal, added second, is drawn
// over the burst.
constexpr int kTopZ = 2;

engine::Dictionary* tempInfo()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

// Gives "" for a missing dictionary, a missing key and a value that is not a String object. A
// number stored as an Integer therefore reads as "" here too.
std::string textFor(engine::Dictionary* dictionary, const char* key)
{
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->getString() : "";
}

// Sets `key` even when the source lacks it, so the reader of `to` finds a text, perhaps empty,
// instead of a missing entry.
void copyText(engine::Dictionary* to, const char* key, engine::Dictionary* from, const char* fromKey)
{
    to->setObject(engine::String::create(textFor(from, fromKey)), key);
}

// The detail panel's data for one general, the picture from the army.
engine::Dictionary* captureDetail(engine::Dictionary* general, engine::Dictionary* army)
{
    engine::Dictionary* dto = engine::Dictionary::create();
    copyText(dto, "generalname", general, "wujiangming");
    copyText(dto, "solidernum", general, "chushibingli");
    // The current and the largest troop number come from the same field, so a general with 500
    // shows 500 of 500.
    copyText(dto, "maxsolidernum", general, "chushibingli");
    copyText(dto, "troopname", general, "bingzhong");
    copyText(dto, "troopintro", general, "bingzhongjieshao");
    copyText(dto, "skillname", general, "zhanfa");
    copyText(dto, "skillintro", general, "zhanfajieshao");
    copyText(dto, "intro", general, "renwujieshao");
    // The portrait's name comes from the reply and makes a picture path: only a plain one.
    const std::string pic = textFor(army, "pic");
    dto->setObject(engine::String::create(isPlainName(pic, "_-") ? pic : ""), "pic");
    engine::Dictionary* base = engine::Dictionary::create();
    copyText(base, "baseleader", general, "tong");
    copyText(base, "baseforces", general, "yong");
    copyText(base, "baseintelligence", general, "zhi");
    engine::Dictionary* plus = engine::Dictionary::create();
    // The three bonus values are the text "0", so the base values stand without any addition.
    for (const char* key : {"plusleader", "plusforces", "plusintelligence"}) plus->setObject(engine::String::create("0"), key);
    base->setObject(plus, "originalattr");
    engine::Dictionary* data = engine::Dictionary::create();
    // The result nests as "generaldto" with the texts and picture, and "general" with the base
    // values, which hold the bonuses under "originalattr".
    data->setObject(dto, "generaldto");
    data->setObject(base, "general");
    return data;
}

// Whether the last battle beat a general whose capture is shown.
bool isCaptureWin(engine::Dictionary* temp)
{
    engine::Dictionary* army = dictForKey(temp, "armyInfo");
    // Both results must be String objects, the form in which playWarMapBattle stores them. If
    // either is missing, there is no finished battle to show.
    auto* winside = temp ? dynamic_cast<engine::String*>(temp->objectForKey("winside")) : nullptr;
    auto* hdzz = temp ? dynamic_cast<engine::String*>(temp->objectForKey("hdzz")) : nullptr;
    if (!army || !winside || !hdzz) return false;
    const int type = integerForKey(army, "type");
    const bool won = winside->intValue() == 1;
    // Two cases pass: type 3 with a win, and type 7 with a win and a nonzero "hdzz". For example,
    // type 7 with winside 1 and hdzz 0 shows nothing, while type 3 with the same values goes on.
    if (!(type == 3 && won) && !(type == 7 && won && hdzz->intValue() != 0)) return false;
    const int armyId = integerForKey(army, "armyid");
    // These three armies get no capture show even when type and result would allow one.
    if (armyId == 1230 || armyId == 1319 || armyId == 1320) return false;
    // The show finds the general by "armyname" and takes the portrait from "pic", so an army
    // without either entry is turned down before anything is hidden.
    return army->objectForKey("pic") && army->objectForKey("armyname");
}

// Adds a particle burst and a seal picture to `top`. Both remove themselves when their sequence
// ends, so no caller has to clean them up, and either may be missing without stopping the other.
void playEffects(engine::Node* top)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::ParticleSystem* burst = engine::ParticleSystem::createExplosion()) {
        burst->setStartColor(engine::Color4F(0.92f, 1, 1, 0.8f));
        // Zero variance gives all particles the same start colour. At the end only the alpha
        // varies, by up to 0.8 around 0, so some particles fade out fully and others less.
        burst->setStartColorVar(engine::Color4F(0, 0, 0, 0));
        burst->setEndColor(engine::Color4F(0.92f, 1, 1, 0));
        burst->setEndColorVar(engine::Color4F(0, 0, 0, 0.8f));
        burst->setTexture(engine::TextureCache::sharedTextureCache()->addImage("general/capture_particle.png"));
        top->addChild(burst, kTopZ);
        burst->runAction(engine::Sequence::create(engine::DelayTime::create(7), engine::RemoveSelf::create(), nullptr));
    }
    if (engine::Sprite* seal = engine::Sprite::create("general/yinzhang.png")) {
        seal->setPosition(engine::Point(window.width / 2, window.height / 2));
        seal->setScale(getMinWinScaleSize());
        // Starts invisible so that the fade-in has something to do; until then the seal waits
        // unseen for 1.5 seconds.
        seal->setOpacity(0);
        top->addChild(seal, kTopZ);
        // The steps add up to 1.5 + 1 + 3 + 1 = 6.5 seconds, the same delay after which
        // startWarMapCaptureShow calls for the general's panel. Change both together, or the panel
        // comes up over the seal or after a gap.
        seal->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeIn::create(1),
                                                 engine::DelayTime::create(3), engine::FadeOut::create(1),
                                                 engine::RemoveSelf::create(), nullptr));
    }
}

}  // namespace

// Returns false before touching anything when there is no capture to show. Once past that test it
// returns true, whether or not a matching general or a panel is found, so true means that the show
// has begun and closeWarMapCaptureShow has something to undo.
bool startWarMapCaptureShow(int powerId, const WarMapCaptureNodes& nodes, engine::Node* scene,
                            engine::CallFuncOSelector showPanel, engine::ControlSelector closePanel)
{
    engine::Dictionary* temp = tempInfo();
    // isCaptureWin gives false for a null dictionary, so `temp` and its "armyInfo" can be used
    // below without further checks.
    if (powerId < 3 || !isCaptureWin(temp)) return false;
    engine::Dictionary* army = dictForKey(temp, "armyInfo");
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Raises the guide flag for the length of the show, except on power 4. showWarMapCapturePanel
    // lowers it again when the panel is due.
    if (!guide->isGuideRun() && powerId != 4) guide->setIsGuideRun(true);
    engine::AudioEngine::sharedEngine()->playEffect("music/luo.mp3");
    // closeWarMapCaptureShow runs the "capture" script only when this entry is there as a text.
    temp->setObject(engine::String::create(textFor(army, "armyid")), "capture_armyid");

    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* hidden = engine::Array::create();
    // Collects the nodes to hide and skips null ones, since the main view, the chat panel and the
    // map's buttons may each be absent.
    auto keep = [hidden](engine::Node* node) {
        if (node) hidden->addObject(node);
    };
    keep(main ? main->getMainUIView() : nullptr);
    keep(WKChatPanel::currentChatPanel());
    keep(nodes.chooseBtn);
    keep(nodes.moveBtn);
    // The talk and the army panel are hidden as a pair; if one is missing, the other stays as it
    // is.
    if (nodes.armyTalk && nodes.armyPanel) {
        keep(nodes.armyTalk);
        keep(nodes.armyPanel);
    }
    if (nodes.campaignBtns)
        for (engine::Object* button : *nodes.campaignBtns) keep(dynamic_cast<engine::Node*>(button));
    // The list goes into the temp dictionary because the show ends in a later call, which must
    // make these same nodes visible again.
    temp->setObject(hidden, "capture_hideUIs");
    for (engine::Object* node : *hidden) static_cast<engine::Node*>(node)->setVisible(false);

    if (main && main->getTopLayer()) playEffects(main->getTopLayer());

    const std::string name = textFor(army, "armyname");
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    engine::Array* keys = generals ? generals->allKeys() : nullptr;
    if (!keys) return true;
    // The battle names only the army, so the general is found by comparing names: the army's
    // "armyname" against each general's "wujiangming".
    for (engine::Object* key : *keys) {
        auto* general = dynamic_cast<engine::Dictionary*>(generals->objectForKey(static_cast<engine::String*>(key)->getString()));
        if (!general || textFor(general, "wujiangming") != name) continue;
        WKDetailPanel* panel = WKDetailPanel::create("ui/wujiangtanchukuang", captureDetail(general, army));
        if (!panel) continue;
        // Kept under this key so that closeWarMapCaptureShow can find the panel, which is not
        // shown yet at this point.
        temp->setObject(panel, "capture_panel");
        if (WKButton* close = panel->getCloseButton())
            close->addTargetWithActionForControlEvents(scene, closePanel, engine::kControlEventTouchUpInside);
        // Waits out the seal's 6.5 seconds and then calls the scene's `showPanel` with the panel
        // as its argument, the form showWarMapCapturePanel takes.
        if (scene)
            scene->runAction(engine::Sequence::create(engine::DelayTime::create(6.5f),
                                                      engine::CallFuncO::create(scene, showPanel, panel), nullptr));
    }
    return true;
}

void showWarMapCapturePanel(engine::Object* node)
{
    // Lowered before the panel opens, and also when `node` is no detail panel, so the flag raised
    // at the start of the show does not stay up.
    WKGuideManager::sharedInstance()->setIsGuideRun(false);
    if (auto* panel = dynamic_cast<WKDetailPanel*>(node)) panel->show(nullptr);
}

// Ends the show: the hidden nodes come back, the panel closes, the "capture" script runs and the
// battle result is cleared. The stored entries are replaced on the way, so a second call finds no
// nodes and no panel to handle.
void closeWarMapCaptureShow()
{
    engine::Dictionary* temp = tempInfo();
    if (!temp) return;
    if (auto* hidden = dynamic_cast<engine::Array*>(temp->objectForKey("capture_hideUIs"))) {
        for (engine::Object* node : *hidden)
            if (auto* shown = dynamic_cast<engine::Node*>(node)) shown->setVisible(true);
    }
    temp->setObject(engine::Array::create(), "capture_hideUIs");
    // Takes its own reference first. The next line overwrites the dictionary's entry, which could
    // otherwise free the panel before it is closed.
    engine::Ref<WKDetailPanel> panel(dynamic_cast<WKDetailPanel*>(temp->objectForKey("capture_panel")));
    // A plain node serves as the empty value: it fails the cast to WKDetailPanel, so a later call
    // gets null and closes nothing.
    temp->setObject(engine::Node::create(), "capture_panel");
    if (panel) panel->close();
    if (dynamic_cast<engine::String*>(temp->objectForKey("capture_armyid")))
        WKGuideManager::sharedInstance()->runScriptFile("capture");
    // Without these three entries isCaptureWin gives false, so the same victory can't start the
    // show twice. playWarMapBattle writes them anew for the next battle.
    for (const char* key : {"armyInfo", "winside", "hdzz"}) temp->removeObjectForKey(key);
}

// False means that the reply holds no usable battle, and nothing has been stored. True means that
// the record was stored, even when the main scene, its top layer or the battle view is missing and
// nothing can be played.
bool playWarMapBattle(engine::Dictionary* reply, engine::Dictionary* army, int junGong, int armyId,
                      const std::string& pic, bool hideResultButton)
{
    if (!reply || !reply->objectForKey("battlereport")) return false;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return false;
    if (engine::Dictionary* temp = tempInfo()) {
        temp->setObject(engine::String::create("singleBattle"), "battleType");
        if (army) temp->setObject(army, "armyInfo");
        // Without a report the side is 0, which isCaptureWin does not take for a win, since it
        // asks for 1.
        const int winside = record->getReport() ? record->getReport()->getWinside() : 0;
        // Stored as texts, because isCaptureWin casts both values to String and would reject an
        // Integer object.
        temp->setObject(engine::String::create(std::to_string(winside)), "winside");
        temp->setObject(engine::String::create(std::to_string(record->getHdzz())), "hdzz");
    }
    // Set before the view is created and regardless of whether one can be, so the record is in
    // place by the time a battle view exists.
    WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getTopLayer()) return true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    WKSingleBattleView* battle = WKSingleBattleView::create(window, engine::Size(1024, 768));
    if (!battle) return true;
    main->getTopLayer()->addChild(battle);
    battle->setJunGong(junGong);
    battle->setArmyId(armyId);
    battle->setDefendPic(pic);
    battle->hideResultButton(hideResultButton);
    return true;
}

// Saves the older map's scroll position in the scene itself. Without a scene or its scroll view,
// the offset kept before stays unchanged.
void keepWarMapCamera()
{
    WKWarMapScene* scene = WKWarMapScene::getCurInstance();
    engine::ScrollView* content = scene ? scene->getScaledContentView() : nullptr;
    if (content) scene->setCameraOffset(content->getContentOffset());
}

void sendWarMapBattle(ClientProtocol* requester, const char* command, int armyId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(armyId)), "armyId");
    // The command is passed twice, as the command to run and as the tag by which the scene tells
    // its replies apart.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, "battle", command, parameters, command, true);
    // The battle will cover the map, so the position is saved now, while the scroll view still
    // stands where the player left it.
    keepWarMapCamera();
}

void refuseWarMapBattle(const char* error)
{
    // Goes to the older map only; without one the error is dropped here.
    if (WKWarMapScene* scene = WKWarMapScene::getCurInstance()) scene->canotBattleProcess(error);
}

// --- Failure help, reward box, campaign entries ---

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kBoxSound = "music/kaibaoxiang.mp3";
constexpr int kButtonZ = 2;

WKWebServiceClient* client()
{
    return WKWebServiceClient::sharedInstance();
}

// Made to fit the campaign entries' 100 by 94 buttons: the box is 100 wide, and its bottom centre
// sits at x 50, the middle of the button, 25 above the lower edge. Gives null when the label can't
// be made, and the button then goes without a text.
engine::LabelTTF* entryLabel(const std::string& text)
{
    engine::LabelTTF* label = createLabel(engine::Size(100, 26), 14, engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setString(text);
    label->setAnchorPoint(engine::Point(0.5f, 0));
    label->setPosition(engine::Point(50, 25));
    return label;
}

}  // namespace

// Opens the tab panel that belongs to the stored help index, by looking the index up in the
// caller's table of `count` entries.
void openWarMapFailHelp(const WarMapHelpTab* tabs, int count)
{
    engine::Dictionary* temp = tempInfo();
    auto* index = temp ? dynamic_cast<engine::String*>(temp->objectForKey("failHelpIndex")) : nullptr;
    if (!index) return;
    const int value = index->intValue();
    // Used up before the table is searched, so the help opens once per stored index. An index that
    // matches no entry is also used up and opens nothing.
    temp->setObject(engine::String::create("-1"), "failHelpIndex");
    for (int k = 0; k < count; ++k) {
        if (tabs[k].index != value) continue;
        if (WKTabPanel* panel = WKTabPanel::create(std::string(tabs[k].key))) panel->show();
        // The first entry with the index decides, even when its panel could not be created.
        break;
    }
}

void refreshWarMapRewardBox(engine::Node* box, engine::Dictionary* reply, bool hasCurrentScene)
{
    if (!box) return;
    // Hidden first, so a missing reply, a missing power or an incomplete one leaves the box
    // hidden.
    box->setVisible(false);
    engine::Dictionary* power = dictForKey(reply, "power");
    // Both entries must be present before their values count. A ratio of 100 with reward state "0"
    // shows the box; 99 with "0", or 100 with "1", does not.
    if (power && power->objectForKey("ratio") && power->objectForKey("rewardstate") &&
        integerForKey(power, "ratio") == 100 && power->valueForKey("rewardstate")->getString() == "0")
        box->setVisible(true);
    // Comes last because it overrules the test above: on power 1 the box stays hidden when the
    // caller reports a current scene.
    if (hasCurrentScene && currentWarMapPowerId() == 1) box->setVisible(false);
}

void sendWarMapRewardRequest(ClientProtocol* requester)
{
    engine::AudioEngine::sharedEngine()->playEffect(kBoxSound);
    // The power is read from the stored map at the moment of the tap, not from the reply that made
    // the box visible; without a map it is 0.
    client()->sendGameCommandRequest(requester, "battle", "getRewards", warMapPowerParameter(currentWarMapPowerId()),
                                     "getRewards", true);
}

void showWarMapRewards(engine::Node* box, engine::Dictionary* reply)
{
    // Hidden as soon as the rewards arrive, so the box can't be tapped for them again before the
    // next refresh.
    if (box) box->setVisible(false);
    if (WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance()) {
        engine::String* message = reply ? reply->valueForKey("message") : nullptr;
        // A reply without a message still shows a floating message, with an empty text.
        messages->showFloatingMessagesWithString(message ? message->getCString() : "", engine::Color3B(255, 255, 255));
    }
}

// Rebuilds the campaign entries at the right edge of `scene`. Above power 22 there is one fixed
// entry calling `newCampaign`; up to 22 there is one per link in the stored map, each calling
// `campaign` with its id in the tag. `buttons` lists what was added, so the next call can take it
// away again.
void loadWarMapCampaignButtons(engine::Node* scene, engine::Array* buttons, engine::ControlSelector newCampaign,
                               engine::ControlSelector campaign)
{
    if (!scene || !buttons) return;
    // The buttons must leave the scene before the array is emptied, as the array is the means of
    // finding them. This also happens when no new entries follow.
    for (engine::Object* button : *buttons) static_cast<engine::Node*>(button)->removeFromParent();
    buttons->removeAllObjects();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getMinWinScaleSize();
    // The upper edge of the first entry, 100 scaled units above the middle: a window 768 high at
    // scale 1 gives 384 + 100 = 484.
    const float top = window.height / 2 + 100 * s;
    // Power 22 still reads the link list; 23 is the first with the single entry.
    if (currentWarMapPowerId() > 22) {
        engine::ControlButton* button = createButton("battle/newbattle/newbattle_rukou1.png", engine::Size(100, 94));
        if (!button) return;
        button->setScale(s);
        // Anchored at its upper right corner, so the window's width as x puts the button flush
        // against the right edge at any scale.
        button->setAnchorPoint(engine::Point(1, 1));
        button->setPosition(engine::Point(window.width, top));
        button->addTargetWithActionForControlEvents(scene, newCampaign, engine::kControlEventTouchUpInside);
        if (engine::LabelTTF* label = entryLabel("新战役")) button->addChild(label);
        scene->addChild(button, kButtonZ);
        buttons->addObject(button);
        return;
    }
    WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    engine::String* links = map ? map->getCampaign() : nullptr;
    if (!links) return;
    // The links have the form "id:name,id:name". From "12:A,13:B" come two entries, with tags 12
    // and 13 and labels A and B.
    engine::Array* entries = componentsOfString(links->getCString(), ",");
    int j = 0;
    for (engine::Object* element : *entries) {
        const std::string entry = static_cast<engine::String*>(element)->getString();
        const size_t colon = entry.find(':');
        // An entry without ":" names no campaign; its slot stays empty.
        if (!entry.empty() && colon != std::string::npos) {
            engine::SpriteFrame* picture = WKResourceManager::sharedInstance()->getSpriteFrame("h1image91.png");
            // Without its picture the entry still takes its place.
            engine::Scale9Sprite* frame =
                picture ? engine::Scale9Sprite::createWithSpriteFrame(picture) : engine::Scale9Sprite::create();
            engine::ControlButton* button = frame ? createButton(frame, engine::Size(100, 94)) : nullptr;
            if (button) {
                // The tag opens the campaign's room: an id that is no plain integer within the
                // int range gives tag 0, an entry that opens nothing.
                int id = 0;
                if (!plainIdOf(entry.substr(0, colon), &id)) {
                    engine::log("war map: campaign link without a plain id (%s)", entry.c_str());
                    // Set again because plainIdOf was given the variable's address; the tag must
                    // be 0 whatever a failed reading left there.
                    id = 0;
                }
                button->setTag(id);
                button->setScale(s);
                button->setAnchorPoint(engine::Point(1, 1));
                // Each slot is one button height, 94, below the last, scaled like the button
                // itself. With `top` 484 and scale 1 the upper edges lie at 484, 390 and 296.
                button->setPosition(engine::Point(window.width, top - 94 * j * s));
                button->addTargetWithActionForControlEvents(scene, campaign, engine::kControlEventTouchUpInside);
                // Splits at the first colon only, so a name that contains another colon is shown
                // whole.
                if (engine::LabelTTF* label = entryLabel(entry.substr(colon + 1))) button->addChild(label);
                scene->addChild(button, kButtonZ);
                buttons->addObject(button);
            }
        }
        // Counts every element, including those that gave no button. In "12:A,bad,13:B" the last
        // entry has j = 2 and stands in the third place, with a gap above it.
        ++j;
    }
}

// Expects the room's id in the sender's tag, as loadWarMapCampaignButtons sets it. Tag 0 stands
// for a link without a usable id, so the tap sounds but opens nothing.
void openWarMapCampaignRoom(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getTag() == 0) return;
    if (WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(button->getTag())) room->show();
}

void sendWarMapNewCampaignRequest(ClientProtocol* requester)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Tagged "getCampaignNewInfo", the tag for which showWarMapReplyError treats "不在战役中" as a
    // normal answer instead of showing an alert.
    client()->sendGameCommandRequest(requester, "campaign", "getCampaignNewInfo", nullptr, "getCampaignNewInfo", true);
}

void sendWarMapCampaignListRequest(ClientProtocol* requester)
{
    client()->sendGameCommandRequest(requester, "campaign", "getCampaignList", nullptr, "getCampaignList", true);
}

// With a campaign running, its entry in the reply is looked up by id and its map opened directly;
// without one, the player gets the chooser. A running campaign that the reply does not list opens
// neither.
void openWarMapCampaignList(engine::Dictionary* running, engine::Dictionary* reply, engine::Node* chooseBtn)
{
    if (running) {
        const int wanted = integerForKey(running, "id");
        engine::Dictionary* match = nullptr;
        if (engine::Array* campaigns = arrayForKey(reply, "campaignnew")) {
            for (engine::Object* element : *campaigns) {
                auto* campaign = dynamic_cast<engine::Dictionary*>(element);
                if (campaign && integerForKey(campaign, "id") == wanted) {
                    match = campaign;
                    break;
                }
            }
        }
        if (match) {
            // Holds the entry for the whole block: changing to the new map could release the reply
            // that owns it, and the mark must still be removed afterwards.
            engine::Ref<engine::Dictionary> keep(match);
            match->setObject(engine::String::create("1"), "already_start");
            if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showNewWarMap(match);
            // The mark is there only for the length of the showNewWarMap call, so whoever reads
            // the reply's entry later does not find it.
            match->removeObjectForKey("already_start");
        }
    } else if (WKWarMapNewChooseView* chooser = WKWarMapNewChooseView::create(reply)) {
        chooser->loadResource();
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (WKPanelLayer* panels = main ? main->getPanelLayer() : nullptr) {
            const engine::Size size = panels->getContentSize();
            // Uses the panel layer's own size, not the window's, because the position is relative
            // to the layer the chooser is added to.
            chooser->setPosition(engine::Point(size.width / 2, size.height / 2));
            panels->addChild(chooser);
        }
    }
    // Reached on each path, also when nothing was opened, so the tutorial gets to handle the
    // choose button either way.
    WKGuideManager::sharedInstance()->processNode(chooseBtn);
}

void openWarMapCampaignPanel()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Opens the room only for a player whose campaign state is 1 and whose campaign id is not 0;
    // in other cases the call does nothing.
    if (!player || player->getCampaignstate() != 1 || player->getCampaignid() == 0) return;
    if (WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(player->getCampaignid())) room->show();
}

// Opens the lobby of the player's own group by finding the entry of `armyInfos` whose "armyid"
// equals the player's `armiesid`. No match opens nothing.
void openWarMapLegionPanel(engine::Array* armyInfos)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player || !armyInfos) return;
    const int group = player->getArmiesid();
    for (engine::Object* element : *armyInfos) {
        auto* army = dynamic_cast<engine::Dictionary*>(element);
        if (!army || integerForKey(army, "armyid") != group) continue;
        if (WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(group)) {
            // The army's data is handed over before show(), so the lobby has it when it appears.
            lobby->setArmyInfo(army);
            lobby->show();
        }
    }
}

// --- Returning-player award lookup ---

namespace {

constexpr const char* kConnectionFailed = "连接服务器失败，请检查网络后重试";
// Counts repeats after the first request, so a `tryTime` that starts at 0 allows six lookups in
// all.
constexpr int kLookupRetries = 5;

// "http://" or "https://" followed by a host.
bool isWebAddress(const std::string& base)
{
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        // An address with "https" fails the first comparison at its sixth character, "s" against
        // ":", and is then tried against the second scheme.
        if (base.compare(0, prefix.size(), prefix) != 0) continue;
        const size_t hostEnd = base.find_first_of("/?#", prefix.size());
        const std::string host = base.substr(prefix.size(), hostEnd == std::string::npos ? std::string::npos : hostEnd - prefix.size());
        // The host must not be empty or contain a space, "@" or a backslash, so an address with a
        // user name before the host is refused. A port after a colon passes.
        return !host.empty() && host.find_first_of(" @\\") == std::string::npos;
    }
    return false;
}

std::string textOf(engine::String* text)
{
    return text ? text->getString() : "";
}

// The site sends "result" as a number or as a text.
bool hasGift(engine::Dictionary* answer)
{
    // The three casts cover the types a JSON value may arrive as. Text "1", 1.0 and 1 all mean a
    // gift; a missing entry or another type means none.
    engine::Object* result = answer ? answer->objectForKey("result") : nullptr;
    if (auto* text = dynamic_cast<engine::String*>(result)) return text->intValue() == 1;
    if (auto* number = dynamic_cast<engine::Double*>(result)) return number->getValue() == 1;
    if (auto* whole = dynamic_cast<engine::Integer*>(result)) return whole->getValue() == 1;
    return false;
}

void runFallbackScript()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Runs the guide only if its file was loaded; otherwise runCurGuide would act on whatever
    // guide was current before.
    if (guide->loadGuideFile("1101")) guide->runCurGuide();
}

}  // namespace

// Builds the lookup's address from the site's base, or gives "" when the base is no web address,
// which sendWarMapAwardLookup takes as the sign not to send.
std::string warMapAwardURL(const std::string& base)
{
    if (!isWebAddress(base)) return "";
    WKThirdPartyUtilityManager* platform = WKThirdPartyUtilityManager::sharedInstance();
    // isWebAddress accepted the base, so it is not empty and back() is valid. The slash is added
    // only when missing, so bases with and without one give the same address.
    std::string url = base + (base.back() == '/' ? "" : "/") + "velun/awardinfo.php";
    // Names and ids are percent-encoded because an "&" or "=" in them would otherwise start or
    // split a parameter. The server id is a plain number and needs none.
    url += "?account=" + percentEncode(textOf(platform->getPlayerLoginName()));
    url += "&uid=" + percentEncode(textOf(platform->getPlayerLoginID()));
    url += "&mac=&imei=&os=" + percentEncode(getOSVersion());
    url += "&serverid=" + std::to_string(platform->getServerID());
    url += "&mixflag=" + percentEncode(kChannelTag);
    return url;
}

void sendWarMapAwardLookup(ClientProtocol* requester)
{
    // The site's setting, read as every activity script reads it (an unusable one is logged there).
    const std::string site = activitySiteBase();
    const std::string url = site.empty() ? site : warMapAwardURL(site);
    if (url.empty()) {
        // No lookup can go out: the tutorial goes on as after a failed one.
        runFallbackScript();
        return;
    }
    // Stays raised while the request is under way. handleWarMapAwardAnswer lowers it when an
    // answer or an error comes in.
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    client()->sendRequest(url, requester, false, kWarMapAwardTag);
}

// Returns true only when another lookup was sent and the caller has to go on waiting. `tryTime`
// must be the same variable from answer to answer, since it is what ends the retries.
bool handleWarMapAwardAnswer(ClientProtocol* requester, const char* tag, const std::string& text, const char* error,
                             int& tryTime)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Lowered before the tag is checked, so an answer with another tag lowers it too. A retry
    // below raises it again through sendWarMapAwardLookup.
    guide->setIsGuideRun(false);
    if (!tag || std::string(tag) != kWarMapAwardTag) return false;
    if (!text.empty()) {
        engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
        // An answer with a gift gets the reward panel and its own guide and ends here, so the
        // fallback script does not run on top of it.
        if (hasGift(answer)) {
            if (WKOldPlayerRewardPanel* panel = WKOldPlayerRewardPanel::create("ui/laowanjialibao", answer)) {
                // The close button is hidden, so the panel can't be dismissed with it while the
                // reward guide leads the player.
                if (WKButton* close = panel->getCloseButton()) close->setVisible(false);
                panel->show();
            }
            if (guide->loadGuideFile("oldPlayerReward")) guide->runCurGuide();
            // Retries apply only to an empty answer with the connection error. With `tryTime` at 4
            // a fifth retry goes out and makes it 5; the next such failure falls through to the
            // script.
            return false;
        }
    } else if (error && std::string(error).find(kConnectionFailed) != std::string::npos && tryTime < kLookupRetries) {
        sendWarMapAwardLookup(requester);
        ++tryTime;
        return true;
    }
    // Reached by an answer without a gift, by an empty one with another error or none, and when
    // the retries are used up. In these cases the tutorial goes on as it does without a site.
    runFallbackScript();
    return false;
}
