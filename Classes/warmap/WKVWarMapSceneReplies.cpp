// The conquest war map's requests and replies: loading a power, the failure help, the reward
// box, the stage walk to the chooser, the campaign entry and the map's tutorial start.
#include "warmap/WKVWarMapScene.h"

#include "campaign/WKCampaignTeamPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/serverSettings.h"
#include "core/textHelpers.h"
#include "core/urlParameters.h"
#include "events/WKOldPlayerRewardPanel.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKLegionTeamPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapNewChooseView.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kCannotEnter = "不能征战该副本";
constexpr const char* kNotInCampaign = "不在战役中";
constexpr const char* kRecoverQuestion = "战斗时间还未冷却，您是否要花费&金币继续？";
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kBoxSound = "music/kaibaoxiang.mp3";
constexpr int kButtonZ = 2;

struct HelpTab {
    int index;
    const char* key;
};
constexpr HelpTab kHelpTabs[] = {
    {10, "science.kejimokuai"},
    {11, "general.wujiangxunlian"},
    {12, "item.qianghua"},
    {13, "general.wujiangbuzhen"},
};

engine::Dictionary* powerParameter(int powerId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(powerId)), "powerId");
    return parameters;
}

WKWebServiceClient* client()
{
    return WKWebServiceClient::sharedInstance();
}

WKPlayerDataManager* store()
{
    return WKPlayerDataManager::sharedInstance();
}

int currentPowerId()
{
    WKWarMapInfo* map = store()->getWarMapInfo();
    return map ? map->getCurPower()->getPowerId() : 0;
}

engine::ControlSelector action(void (WKVWarMapScene::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}

engine::LabelTTF* entryLabel(const std::string& text)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "", 14, engine::Size(100, 26), engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0.5f, 0));
    label->setPosition(engine::Point(50, 25));
    return label;
}

}  // namespace

// --- Loading a power ---

void WKVWarMapScene::loadUnits(int id, bool showBusy)
{
    if (id == 0) {
        client()->sendGameCommandRequest(this, "", "battle", nullptr, "enter", true);
    } else {
        client()->sendGameCommandRequest(this, "battle", "getPowerInfo", powerParameter(id), "enter", showBusy);
    }
}

void WKVWarMapScene::requestDidFinish(const char* tagText, engine::Dictionary* reply, const char* errorText)
{
    const std::string tag = tagText ? tagText : "";
    if (errorText) {
        const std::string error = errorText;
        // The walk showed the busy sign once more than its requests did.
        if (tag == "powerList" && walking_) {
            WKActivityIndicator::sharedIndicator()->hide();
            walking_ = false;
        }
        if (error.find(kCannotEnter) != std::string::npos) {
            if (WKAlertPanel* alert = WKAlertPanel::create(WKAlertPanelStyleDefault, error, false, this,
                                                           action(&WKVWarMapScene::canotEnter)))
                alert->show();
        } else if (tag == "getCampaignNewInfo" && error == kNotInCampaign) {
            setNewCampaignInfo(nullptr);
            client()->sendGameCommandRequest(this, "campaign", "getCampaignList", nullptr, "getCampaignList", true);
        } else if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) {
            alert->show();
        }
        return;
    }
    if (tag == "enter") {
        loadMapData(reply);
        loadBg();
        loadArmys();
        loadGuide();
        loadFailHelpPanel();
        refeshRewardsButton(reply);
    } else if (tag == "powerList") {
        loadPowerListData(reply);
    } else if (tag == "cdRecover") {
        const int cost = integerForKey(reply, "cost");
        if (cost < 1) return;
        std::string text = kRecoverQuestion;
        replaceNextFormat(text, std::to_string(cost));
        if (WKAlertPanel* question = WKAlertPanel::create(WKAlertPanelStyleOther, text, true, this,
                                                          action(&WKVWarMapScene::clearTokenCD)))
            question->show();
    } else if (tag == "cdRecoverConfirm") {
        // Only the older design's army panel attacks after a cleared cooldown; this scene has none.
    } else if (tag == "getRewards") {
        if (rewardsButton_) rewardsButton_->setVisible(false);
        if (WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance()) {
            engine::String* message = reply ? reply->valueForKey("message") : nullptr;
            messages->showFloatingMessagesWithString(message ? message->getCString() : "", engine::Color3B(255, 255, 255));
        }
    } else if (tag == "getCampaignNewInfo") {
        setNewCampaignInfo(reply);
        client()->sendGameCommandRequest(this, "campaign", "getCampaignList", nullptr, "getCampaignList", true);
    } else if (tag == "getCampaignList") {
        if (newCampaignInfo_) {
            const int wanted = integerForKey(newCampaignInfo_, "id");
            engine::Array* campaigns = arrayForKey(reply, "campaignnew");
            engine::Dictionary* match = nullptr;
            if (campaigns) {
                for (engine::Object* element : *campaigns) {
                    auto* campaign = dynamic_cast<engine::Dictionary*>(element);
                    if (campaign && integerForKey(campaign, "id") == wanted) {
                        match = campaign;
                        break;
                    }
                }
            }
            if (match) {
                engine::Ref<engine::Dictionary> keep(match);
                match->setObject(engine::String::create("1"), "already_start");
                if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showNewWarMap(match);
                match->removeObjectForKey("already_start");
            }
        } else if (WKWarMapNewChooseView* chooser = WKWarMapNewChooseView::create(reply)) {
            chooser->loadResource();
            TarvoMainScene* main = TarvoMainScene::currentMainScene();
            if (WKPanelLayer* panels = main ? main->getPanelLayer() : nullptr) {
                const engine::Size size = panels->getContentSize();
                chooser->setPosition(engine::Point(size.width / 2, size.height / 2));
                panels->addChild(chooser);
            }
        }
        WKGuideManager::sharedInstance()->processNode(chooseBtn_);
    }
}

void WKVWarMapScene::loadMapData(engine::Dictionary* reply)
{
    store()->setWarMapInfo(WKWarMapInfo::create(reply));
    engine::Array* armies = engine::Array::create();
    // A lone army arrives as a dictionary: a list of one, as in the record.
    if (engine::Array* listed = arrayForKey(reply, "army")) {
        for (engine::Object* element : *listed) {
            if (dynamic_cast<engine::Dictionary*>(element)) armies->addObject(element);
        }
    }
    const int id = currentPowerId();
    std::vector<std::pair<int, engine::Ref<engine::Object>>> keyed;
    for (engine::Object* army : *armies)
        keyed.emplace_back(WKStaticDataManager::sharedInstance()->getArmyOrder(
                               id, integerForKey(static_cast<engine::Dictionary*>(army), "armyid")),
                           army);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    armies->removeAllObjects();
    for (auto& entry : keyed) armies->addObject(entry.second.get());
    setArmyInfos(armies);
}

void WKVWarMapScene::loadFailHelpPanel()
{
    engine::Dictionary* temp = store()->getTempInfo();
    auto* index = temp ? dynamic_cast<engine::String*>(temp->objectForKey("failHelpIndex")) : nullptr;
    if (!index) return;
    const int value = index->intValue();
    temp->setObject(engine::String::create("-1"), "failHelpIndex");
    for (const HelpTab& tab : kHelpTabs) {
        if (tab.index != value) continue;
        if (WKTabPanel* panel = WKTabPanel::create(std::string(tab.key))) panel->show();
        break;
    }
}

void WKVWarMapScene::refeshRewardsButton(engine::Dictionary* reply)
{
    if (!rewardsButton_) return;
    rewardsButton_->setVisible(false);
    engine::Dictionary* power = dictForKey(reply, "power");
    if (power && power->objectForKey("ratio") && power->objectForKey("rewardstate") &&
        integerForKey(power, "ratio") == 100 && power->valueForKey("rewardstate")->getString() == "0")
        rewardsButton_->setVisible(true);
    if (getCurInstance() && currentPowerId() == 1) rewardsButton_->setVisible(false);
}

void WKVWarMapScene::rewardsButtonAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kBoxSound);
    client()->sendGameCommandRequest(this, "battle", "getRewards", powerParameter(currentPowerId()), "getRewards", true);
}

void WKVWarMapScene::clearTokenCD(engine::Object*, unsigned)
{
    client()->sendGameCommandRequest(this, "battle", "cdRecoverConfirm", nullptr, "cdRecoverConfirm", true);
}

void WKVWarMapScene::canotEnter(engine::Object*, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
}

void WKVWarMapScene::loadTokenCD() {}
void WKVWarMapScene::refreshTokenCD() {}

void WKVWarMapScene::cdCallback(engine::Object* sender, engine::Object* dictionary)
{
    if (!sender || !dictionary) return;
    if (WKPlayerInfo* player = store()->getPlayerInfo()) {
        player->setTechcdflag(0);
        player->setTokencd(0);
    }
}

void WKVWarMapScene::stopTimerCallBack(engine::Object*, engine::Object*)
{
    // No countdown of this scene is ever made.
}

// --- Stage queue ---

void WKVWarMapScene::chooseBtnPress(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    store()->setCurCantGoStageID(0);
    store()->setQueueStageID(1);
    askedStages_.clear();
    walking_ = true;
    queueMaps();
    // Shown once more than the walk's requests: the chooser's opening (or an error) hides it.
    if (walking_) WKActivityIndicator::sharedIndicator()->show(true);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (WKMainUIView* hud = main ? main->getMainUIView() : nullptr) hud->closeBtnView();
}

void WKVWarMapScene::queueMaps()
{
    const int queued = store()->getQueueStageID();
    if (store()->getCurCantGoStageID() == 0 && queued != 0 && !askedStages_.count(queued)) {
        askedStages_.insert(queued);
        client()->sendGameCommandRequest(this, "battle", "getPowerList", powerParameter(queued), "powerList", true);
        return;
    }
    if (walking_) WKActivityIndicator::sharedIndicator()->hide();
    walking_ = false;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKWarMapChooseView* chooser =
        WKWarMapChooseView::create(engine::Director::getInstance()->getWinSize(), engine::Size(2048, 768));
    if (chooser) chooser->loadResource();
    if (chooser && main && main->getTopLayer()) main->getTopLayer()->addChild(chooser);
    WKGuideManager::sharedInstance()->processNode(chooseBtn_);
}

void WKVWarMapScene::loadPowerListData(engine::Dictionary* reply)
{
    if (!store()->getPowerLists()) store()->setPowerLists(engine::Dictionary::create());
    engine::Dictionary* lists = store()->getPowerLists();
    bool closed = false;
    if (engine::Array* powers = arrayForKey(reply, "power")) {
        for (engine::Object* element : *powers) {
            auto* power = dynamic_cast<engine::Dictionary*>(element);
            if (!power) continue;
            const std::string id = power->valueForKey("powerid")->getString();
            lists->setObject(power, id);
            if (power->valueForKey("attackable")->getString() == "0") {
                store()->setCurCantGoStageID(integerForKey(power, "powerid"));
                closed = true;
                break;
            }
            if (WKWarMapInfo::isMainStage(integerForKey(power, "powerid")))
                store()->setMaxStageID(integerForKey(power, "powerid"));
        }
    }
    if (reply && reply->objectForKey("nextid")) {
        store()->setQueueStageID(integerForKey(reply, "nextid"));
    } else if (!closed) {
        // Without a way on the walk would ask the same list forever: it ends here.
        store()->setQueueStageID(0);
    }
    queueMaps();
}

// --- Campaign entry ---

void WKVWarMapScene::newCampaignBtnPress(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    client()->sendGameCommandRequest(this, "campaign", "getCampaignNewInfo", nullptr, "getCampaignNewInfo", true);
}

void WKVWarMapScene::campaignBtnPress(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getTag() == 0) return;
    if (WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(button->getTag())) room->show();
}

void WKVWarMapScene::loadCampaignBtns()
{
    for (engine::Object* button : *campaignBtns_) static_cast<engine::Node*>(button)->removeFromParent();
    campaignBtns_->removeAllObjects();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getMinWinScaleSize();
    const float top = window.height / 2 + 100 * s;
    if (currentPowerId() > 22) {
        engine::ControlButton* button = createButton("battle/newbattle/newbattle_rukou1.png", engine::Size(100, 94));
        if (!button) return;
        button->setScale(s);
        button->setAnchorPoint(engine::Point(1, 1));
        button->setPosition(engine::Point(window.width, top));
        button->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::newCampaignBtnPress),
                                                    engine::kControlEventTouchUpInside);
        if (engine::LabelTTF* label = entryLabel("新战役")) button->addChild(label);
        addChild(button, kButtonZ);
        campaignBtns_->addObject(button);
        return;
    }
    WKWarMapInfo* map = store()->getWarMapInfo();
    engine::String* links = map ? map->getCampaign() : nullptr;
    if (!links) return;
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
                button->setTag(std::atoi(entry.substr(0, colon).c_str()));
                button->setScale(s);
                button->setAnchorPoint(engine::Point(1, 1));
                button->setPosition(engine::Point(window.width, top - 94 * j * s));
                button->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::campaignBtnPress),
                                                            engine::kControlEventTouchUpInside);
                if (engine::LabelTTF* label = entryLabel(entry.substr(colon + 1))) button->addChild(label);
                addChild(button, kButtonZ);
                campaignBtns_->addObject(button);
            }
        }
        ++j;
    }
}

void WKVWarMapScene::loadCampaignPanel()
{
    WKPlayerInfo* player = store()->getPlayerInfo();
    if (!player || player->getCampaignstate() != 1 || player->getCampaignid() == 0) return;
    if (WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(player->getCampaignid())) room->show();
}

void WKVWarMapScene::loadLegioPanel()
{
    WKPlayerInfo* player = store()->getPlayerInfo();
    if (!player || !armyInfos_) return;
    const int group = player->getArmiesid();
    for (engine::Object* element : *armyInfos_) {
        auto* army = dynamic_cast<engine::Dictionary*>(element);
        if (!army || integerForKey(army, "armyid") != group) continue;
        if (WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(group)) {
            lobby->setArmyInfo(army);
            lobby->show();
        }
    }
}

// --- Tutorial start ---

WKVWarMapArmyView* WKVWarMapScene::findCurNotCompleteArmyView() const
{
    WKVWarMapArmyView* fallback = nullptr;
    std::vector<WKVWarMapArmyView*> candidates;
    for (engine::Object* object : *armyViews_) {
        auto* marker = static_cast<WKVWarMapArmyView*>(object);
        WkWarMapArmyInfo* army = marker->getInfo();
        if (!army) continue;
        if (army->getType() == 5) fallback = marker;
        else if (army->getComplete() == 0) candidates.push_back(marker);
    }
    const int id = currentPowerId();
    std::stable_sort(candidates.begin(), candidates.end(), [id](WKVWarMapArmyView* left, WKVWarMapArmyView* right) {
        WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
        return data->getArmyOrder(id, left->getArmyId()) < data->getArmyOrder(id, right->getArmyId());
    });
    return candidates.empty() ? fallback : candidates.front();
}

void WKVWarMapScene::loadGuide()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (guide->isGuideRun() && !guide->isCurRunFunc("fightArmy")) return;
    const int id = currentPowerId();
    if (id > 2) return;
    bool started = false;
    if (WKVWarMapArmyView* marker = findCurNotCompleteArmyView()) {
        if (guide->loadGuideFile(std::to_string(marker->getArmyId()).c_str())) {
            guide->runCurGuide();
            started = true;
        }
    }
    WKPlayerInfo* player = store()->getPlayerInfo();
    if (!started && player && player->getAreaid() == 1) {
        guide->runScriptFile("1199");
    } else if (!started && player && player->getNation() == 0) {
        guide->runScriptFile(id == 1 ? "1199_a" : "1230_a");
    }
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->removeWaitFileView();
}

// --- Returning-player lookup ---

namespace {

constexpr const char* kConnectionFailed = "连接服务器失败，请检查网络后重试";
constexpr int kLookupRetries = 5;

// "http://" or "https://" followed by a host.
bool isWebAddress(const std::string& base)
{
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (base.compare(0, prefix.size(), prefix) != 0) continue;
        const size_t hostEnd = base.find_first_of("/?#", prefix.size());
        const std::string host = base.substr(prefix.size(), hostEnd == std::string::npos ? std::string::npos : hostEnd - prefix.size());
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
    engine::Object* result = answer ? answer->objectForKey("result") : nullptr;
    if (auto* text = dynamic_cast<engine::String*>(result)) return text->intValue() == 1;
    if (auto* number = dynamic_cast<engine::Double*>(result)) return number->getValue() == 1;
    if (auto* whole = dynamic_cast<engine::Integer*>(result)) return whole->getValue() == 1;
    return false;
}

void runFallbackScript()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (guide->loadGuideFile("1101")) guide->runCurGuide();
}

}  // namespace

std::string WKVWarMapScene::oldPlayerAwardURL(const std::string& base)
{
    if (!isWebAddress(base)) return "";
    WKThirdPartyUtilityManager* platform = WKThirdPartyUtilityManager::sharedInstance();
    std::string url = base + (base.back() == '/' ? "" : "/") + "velun/awardinfo.php";
    url += "?account=" + percentEncode(textOf(platform->getPlayerLoginName()));
    url += "&uid=" + percentEncode(textOf(platform->getPlayerLoginID()));
    url += "&mac=&imei=&os=" + percentEncode(getOSVersion());
    url += "&serverid=" + std::to_string(platform->getServerID());
    url += "&mixflag=" + percentEncode(kChannelTag);
    return url;
}

void WKVWarMapScene::getOldPlayerAwardInfo()
{
    const std::string url = oldPlayerAwardURL(kLoginSiteURL);
    if (url.empty()) {
        // No lookup can go out: the tutorial goes on as after a failed one.
        engine::log("war map: the activity site's address is not a web address");
        runFallbackScript();
        return;
    }
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    client()->sendRequest(url, this, false, "oldPlayerInfo");
}

void WKVWarMapScene::requestDidFinishWithString(const char* tag, const std::string& text, const char* error)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->setIsGuideRun(false);
    if (!tag || std::string(tag) != "oldPlayerInfo") return;
    if (!text.empty()) {
        engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
        if (hasGift(answer)) {
            if (WKOldPlayerRewardPanel* panel = WKOldPlayerRewardPanel::create("ui/laowanjialibao", answer)) {
                if (WKButton* close = panel->getCloseButton()) close->setVisible(false);
                panel->show();
            }
            if (guide->loadGuideFile("oldPlayerReward")) guide->runCurGuide();
            return;
        }
    } else if (error && std::string(error).find(kConnectionFailed) != std::string::npos && tryTime_ < kLookupRetries) {
        getOldPlayerAwardInfo();
        ++tryTime_;
        return;
    }
    runFallbackScript();
}
