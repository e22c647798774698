// The login award panel.
#include "events/WKJWLoginAwardPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/serverSettings.h"
#include "events/activitySite.h"
#include "events/eventPanelHelpers.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKFloatingMessageManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kClaimPicture = "zhuui/zhuui_pic_meirijiangli.png";

long long wholeOr0(engine::Dictionary* reply, const char* key)
{
    long long value = 0;
    return eventWholeNumber(reply, key, &value) ? value : 0;
}

}  // namespace

WKJWLoginAwardPanel* WKJWLoginAwardPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKJWLoginAwardPanel>(layoutFile, dictionary);
}

WKJWLoginAwardPanel::WKJWLoginAwardPanel() = default;
WKJWLoginAwardPanel::~WKJWLoginAwardPanel() = default;

const char* WKJWLoginAwardPanel::getClassName() const
{
    return "WKJWLoginAwardPanel";
}

bool WKJWLoginAwardPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    if (WKButton* closeButton = getCloseButton()) closeButton->setVisible(false);
    if (WKButton* claim = WKButton::create()) {
        claim->setAnchorPoint(engine::Point(0.5f, 0.5f));
        claim->setPreferredSize(engine::Size(202, 75));
        claim->setContentSize(engine::Size(202, 75));
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kClaimPicture)) {
                claim->setBackgroundSpriteForState(background, state);
            }
        }
        claim->setPosition(275, 36);
        claim->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKJWLoginAwardPanel::DTSeverGetAward),
            engine::kControlEventTouchUpInside);
        addChild(claim, 2, kClaimButtonTag);
    }
    DTSeverCheckAward();
    return true;
}

engine::Sprite* WKJWLoginAwardPanel::getGoldPic() const { return goldPic_; }
void WKJWLoginAwardPanel::setGoldPic(engine::Sprite* sprite) { goldPic_ = sprite; }
WKButton* WKJWLoginAwardPanel::getgetButton() const { return getButton_; }
void WKJWLoginAwardPanel::setgetButton(WKButton* button) { getButton_ = button; }
WKButton* WKJWLoginAwardPanel::getNextGetButton() const { return nextGetButton_; }
void WKJWLoginAwardPanel::setNextGetButton(WKButton* button) { nextGetButton_ = button; }

std::string WKJWLoginAwardPanel::awardUrl(const char* type) const
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const std::string playerId = std::to_string(player ? player->getPlayerid() : 0);
    const std::string server = std::to_string(WKThirdPartyUtilityManager::sharedInstance()->getServerID());
    return activitySiteUrl("activity_20141112.php", {{"type", type},
                                                     {"userid", playerId},
                                                     {"mixflag", kChannelTag},
                                                     {"gsid", server},
                                                     {"playerid", playerId}});
}

void WKJWLoginAwardPanel::setClaimControlsEnabled(bool enabled)
{
    if (auto* claim = dynamic_cast<engine::Control*>(getChildByTag(kClaimButtonTag))) claim->setEnabled(enabled);
    if (auto* named = dynamic_cast<engine::Control*>(getChildByName("jinrilingqu_btn", -1))) named->setEnabled(enabled);
}

void WKJWLoginAwardPanel::DTSeverCheckAward()
{
    const std::string url = awardUrl("check");
    if (!url.empty()) WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kCheckTag);
}

void WKJWLoginAwardPanel::DTSeverGetAward(engine::Object*, unsigned)
{
    if (claiming_) return;
    const std::string url = awardUrl("get");
    if (url.empty()) return;
    claiming_ = true;
    setClaimControlsEnabled(false);
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kClaimTag);
}

void WKJWLoginAwardPanel::controlAction(engine::Object* control)
{
    if (eventControlName(control) == "jinrilingqu_btn") DTSeverGetAward();
}

void WKJWLoginAwardPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    showEventError(error);
}

void WKJWLoginAwardPanel::customDict() {}

void WKJWLoginAwardPanel::show()
{
    WKPanel::show(nullptr);
}

void WKJWLoginAwardPanel::getButtonFuc(engine::Object*) {}
void WKJWLoginAwardPanel::nextGetButtonFuc(engine::Object*) {}

void WKJWLoginAwardPanel::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    const bool claim = eventTagIs(tag, kClaimTag);
    if (claim) {
        claiming_ = false;
        setClaimControlsEnabled(true);
    }
    if (text.empty() || !(claim || eventTagIs(tag, kCheckTag))) return;
    engine::Dictionary* reply = siteReply(text);
    if (!reply) {
        engine::log("login award: the site's reply is no JSON object");
        return;
    }
    long long result = -1;
    if (!eventWholeNumber(reply, "result", &result)) result = -1;
    engine::log("login award: %s result %lld", claim ? "claim" : "check", result);
    if (!claim) {
        if (result == 1) show();
        else if (result == 0 || result == 2) close();
        return;
    }
    const engine::Color3B white(255, 255, 255);
    if (result == 2) {
        char message[256];
        std::snprintf(message, sizeof message, "成功领取%lld金币！%lld银币！%lld军功！%lld威望！%lld军令！",
                      wholeOr0(reply, "gold"), wholeOr0(reply, "copper"), wholeOr0(reply, "jungong"),
                      wholeOr0(reply, "prestige"), wholeOr0(reply, "token"));
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message, white);
    } else if (result == 0) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("领取失败！", white);
    }
    close();
}
