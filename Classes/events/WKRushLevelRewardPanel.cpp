// The level-rush reward panel.
#include "events/WKRushLevelRewardPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "events/activitySite.h"
#include "events/eventPanelHelpers.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

namespace {

// Claims the level rewards, with the table below tying together a control's name, its key in the
// reply and its announcement. A tap sends the control's name as the request tag, and the reply
// comes back under that tag, which shows whose claim it answers. claiming_ is shared by the two
// ends: controlAction sets it, the reply handler clears it. A successful reply is boiled down to a
// small dictionary of states, which goes to the player's temporary info and to the page.
struct Reward {
    const char* tag;
    const char* key;
    const char* message;
};

const Reward kRewards[] = {
    {"get_level_100", "gold100", "恭喜您成功领取30级奖励50金币。"},
    {"get_level_500", "gold500", "恭喜您成功领取50级奖励250金币。"},
    {"get_level_1000", "gold1000", "恭喜您成功领取80级奖励500金币。"},
};

// A missing key or a value that is not a string reads as empty text. The reply itself must not be
// null.
std::string stringAt(engine::Dictionary* reply, const char* key)
{
    auto* text = dynamic_cast<engine::String*>(reply->objectForKey(key));
    return text ? text->getString() : std::string();
}

}  // namespace

WKRushLevelRewardPanel* WKRushLevelRewardPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKRushLevelRewardPanel>(layoutFile, dictionary);
}

const char* WKRushLevelRewardPanel::getClassName() const
{
    return "WKRushLevelRewardPanel";
}

bool WKRushLevelRewardPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return WKInfoPanel::init(layoutFile, dictionary, nullptr);
}

void WKRushLevelRewardPanel::show()
{
    WKPanel::show(nullptr);
}

void WKRushLevelRewardPanel::setClaimButtonsEnabled(bool enabled)
{
    // The request tag is also the button's name in the layout; a button the layout lacks is
    // skipped.
    for (const Reward& reward : kRewards) {
        if (auto* button = dynamic_cast<engine::Control*>(getChildByName(reward.tag, -1))) button->setEnabled(enabled);
    }
}

void WKRushLevelRewardPanel::controlAction(engine::Object* control)
{
    const std::string name = eventControlName(control);
    if (name.empty() || claiming_) return;
    const std::string url = rushLevelUrl("get");
    if (url.empty()) return;
    // Set only once there is a URL, so a failed URL leaves the buttons usable, and set before
    // sending, so the reply handler's reset cannot be overwritten.
    claiming_ = true;
    setClaimButtonsEnabled(false);
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, name.c_str());
}

void WKRushLevelRewardPanel::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    if (!tag || std::string(tag).find("get_level") == std::string::npos) return;
    // Let go before the reply is examined, so a refused or unreadable claim can be tried again.
    claiming_ = false;
    setClaimButtonsEnabled(true);
    engine::Dictionary* reply = siteReply(text);
    auto* result = dynamic_cast<engine::String*>(reply ? reply->objectForKey("result") : nullptr);
    if (!result || result->intValue() != 1) return;
    engine::Dictionary* states = engine::Dictionary::create();
    // A key absent from the reply is stored as empty text, so the new dictionary holds every
    // reward's key.
    for (const Reward& reward : kRewards) states->setObject(engine::String::create(stringAt(reply, reward.key)), reward.key);
    if (engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo()) {
        temp->setObject(states, "rush_level_activity");
    }
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(states);
    // With tag "get_level_500", "gold500" at "2" shows the second message; any other value there
    // leaves the states updated but shows none.
    for (const Reward& reward : kRewards) {
        // A reply that does not show the asked reward claimed announces nothing.
        if (!eventTagIs(tag, reward.tag) || stringAt(states, reward.key) != "2") continue;
        engine::Array* messages = engine::Array::create();
        messages->addObject(WKFloatingMessageInfo::create(reward.message));
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showFloatingMessages(messages);
    }
}
