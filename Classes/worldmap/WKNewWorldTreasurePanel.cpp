// The nation treasure chest: draws, their messages and the chest's state.
#include "worldmap/WKNewWorldTreasurePanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKFloatingMessageManager.h"
#include "worldmap/worldMapData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {
// Sends the chest's draw commands and turns their replies into floating messages. A tap becomes a
// world command whose name is also the request tag, and the reply handler picks its branch by that
// tag. A finished draw shows its rewards and asks for the chest's state; that reply fills the
// panel's info and reloads the page without a further request, so the chain ends there. Reward
// names come from a table filled at creation, which must be in place before the first draw reply.
const char kChestSound[] = "music/kaibaoxiang.mp3";
}  // namespace

WKNewWorldTreasurePanel* WKNewWorldTreasurePanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldTreasurePanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    engine::Dictionary* table = engine::Dictionary::create();
    const char* const kNames[] = {"银币", "攻击令", "军令", "玉石", "威望"};
    // Keys are the reply's "rewardtype" as text, counted from 1: i = 0 gives "1" for 银币, i = 2
    // gives "3" for 军令.
    for (int i = 0; i < 5; ++i) setMapText(table, std::to_string(i + 1).c_str(), kNames[i]);
    panel->setRewardType(table);
    panel->autorelease();
    return panel;
}

WKNewWorldTreasurePanel::WKNewWorldTreasurePanel() = default;
WKNewWorldTreasurePanel::~WKNewWorldTreasurePanel() = default;

const char* WKNewWorldTreasurePanel::getClassName() const
{
    return "WKNewWorldTreasurePanel";
}

engine::Dictionary* WKNewWorldTreasurePanel::getRewardType() const { return rewardType_; }
void WKNewWorldTreasurePanel::setRewardType(engine::Dictionary* table) { rewardType_ = table; }

engine::Node* WKNewWorldTreasurePanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKNewWorldTreasurePanel::customDict() {}

void WKNewWorldTreasurePanel::show()
{
    WKPanel::show(nullptr);
}

void WKNewWorldTreasurePanel::updateInfo() {}

void WKNewWorldTreasurePanel::reloadWebData()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "getNewAreaTreasureInfo", nullptr,
                                                                 "getNewAreaTreasureInfo", true);
}

void WKNewWorldTreasurePanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    const std::string name = config ? config->getName() : std::string();
    const char* command = name == "kaiqi_btn" ? "drawNewAreaTreasure" : (name == "kaiqi5_btn" ? "draw5NewAreaTreasure" : nullptr);
    // Controls with other names, or that are no WKControlConfig, stop here, before the sound and
    // the request.
    if (!command) return;
    engine::AudioEngine::sharedEngine()->playEffect(kChestSound);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", command, nullptr, command, true);
}

// Builds one message from a reward entry: type "3" with value 20 reads "获得20 军令". The icon is
// looked up from the whole text or from the bare name, as the flag says; when none is found the
// message is text alone.
engine::Object* WKNewWorldTreasurePanel::rewardMessage(engine::Dictionary* reward, bool iconFromText)
{
    const std::string kind = mapText(reward, "rewardtype");
    const std::string rewardName = kind.empty() ? std::string() : mapText(rewardType_.get(), kind.c_str());
    const std::string text = formatMapText("获得%d %s", mapInt(reward, "rewardvalue"), rewardName.c_str());
    const std::string icon = WKFloatingMessageManager::convertStringToIcon(iconFromText ? text.c_str() : rewardName.c_str());
    return icon.empty() ? WKFloatingMessageInfo::create(text.c_str()) : WKFloatingMessageInfo::create(icon.c_str(), text.c_str());
}

void WKNewWorldTreasurePanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // A non-null error means failure even when empty; an empty one just shows no alert.
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    const std::string name = tag ? tag : "";
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (name == "drawNewAreaTreasure" || name == "draw5NewAreaTreasure") {
        engine::Array* messages = engine::Array::create();
        // In a single draw the reply itself is the reward entry; five draws carry a "reward"
        // array, whose non-dictionary items are skipped.
        if (name == "drawNewAreaTreasure") {
            if (engine::Object* message = rewardMessage(data, false)) messages->addObject(message);
        } else {
            engine::Array* rewards = arrayForKey(data, "reward");
            if (!rewards) return;
            for (engine::Object* object : *rewards) {
                if (auto* reward = dynamic_cast<engine::Dictionary*>(object)) {
                    if (engine::Object* message = rewardMessage(reward, true)) messages->addObject(message);
                }
            }
        }
        // The treasure is counted on the reply, not on a reward, so it adds one message after the
        // rewards for either kind of draw.
        if (mapInt(data, "baowu") > 0) {
            if (engine::Object* message = WKFloatingMessageInfo::create("恭喜您获得宝物")) messages->addObject(message);
        }
        // Without a main scene the messages are dropped, but the chest is still asked for again.
        if (main) main->showFloatingMessages(messages);
        reloadWebData();
    } else if (name == "getNewAreaTreasureInfo") {
        engine::Dictionary* chest = data ? data : engine::Dictionary::create();
        // The title goes into the dictionary before setInfo and the page load, so the page is
        // built with it.
        addNationOfficerTitle(chest);
        setInfo(chest);
        if (getContentView()) getContentView()->loadPageData();
    }
}
