/*
 * Runs the login award panel against two scripts of the login site, one that checks the award and
 * one that takes it. Creating the panel already sends the check; tapping today's button sends the
 * take. Both replies come back as text through requestDidFinishWithString, which parses them and
 * picks the handler by tag. The handlers write the picture name and, after a take, the new award
 * state into the reply itself, then reload the page's controls from it, so the reply serves as the
 * page's data.
 */
#include "login/WKLoginAwardPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/loginScreenParts.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kGoldPicture = "ui/ccbResources/huodong/denglujiangli_pic_jinrilibao4000.png";
constexpr const char* kTodayPicture = "denglujiangli_pic_jinrilibao%s.png";
constexpr const char* kTomorrowPicture = "denglujiangli_pic_mingrilibao%s.png";
constexpr const char* kTakenPicture = "denglujiangli_pic_yilingqu.png";
constexpr const char* kGoldIcon = "tongyong_pic_piaojinbi.png";
constexpr const char* kTakenText = "成功领取%d金币！";

// A missing key reads as empty text, which the callers treat as no value.
std::string textOf(engine::Dictionary* reply, const char* key)
{
    engine::String* value = valueForKeyPath(reply, key);
    return value ? value->getCString() : std::string();
}

// Gold amounts become part of a picture path, so only plain digits are taken.
bool isDigits(const std::string& text)
{
    // Nine digits at most keeps the amount within a 32-bit int (999999999), so the later atoi
    // cannot overflow. "4000" passes; "", "-5" and "40.5" do not.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The picture name with the amount, or "" when the amount is not plain digits.
std::string giftPicture(const char* format, const std::string& amount)
{
    if (!isDigits(amount)) {
        engine::log("login award: gift picture not made, the amount is not digits (%s)", amount.c_str());
        return std::string();
    }
    char name[96];
    // The format must hold exactly one %s. Today's format with "4000" gives
    // "denglujiangli_pic_jinrilibao4000.png", and nine digits still fit the buffer easily.
    std::snprintf(name, sizeof name, format, amount.c_str());
    return name;
}

void setText(engine::Dictionary* dict, const char* key, const std::string& value)
{
    // An empty value leaves the key as it was, so a picture name that could not be made never
    // overwrites what the reply holds.
    if (!value.empty()) dict->setObject(engine::String::create(value), key);
}

void runGuide(const char* name)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // A guide that does not load is skipped, so the current guide is not started in its place.
    if (guide->loadGuideFile(name)) guide->runCurGuide();
}

WKButton* awardButton(const char* picture, const engine::Size& size, engine::Object* target,
                      void (engine::Object::*action)(engine::Object*, unsigned))
{
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return nullptr;
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Each state gets a sprite of its own from the same picture; a picture that does not load
    // leaves that state's background unchanged.
    if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(picture)) {
        button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    }
    if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(picture)) {
        button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    }
    button->setPreferredSize(size);
    button->setPosition(engine::Point(275, 36));
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    return button;
}

}  // namespace

WKLoginAwardPanel* WKLoginAwardPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKLoginAwardPanel();
    if (!panel->init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKLoginAwardPanel::getClassName() const
{
    return "WKLoginAwardPanel";
}

bool WKLoginAwardPanel::init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile)
{
    // The base init comes first because the close button and the page that later replies reload
    // belong to what it builds.
    if (!WKInfoPanel::init(layoutFile, data, spriteSheetFile)) return false;
    if (getCloseButton()) getCloseButton()->setVisible(false);
    // Kept in the fields only: what the player sees and taps comes from the layout.
    engine::Sprite* gold = engine::Sprite::create(kGoldPicture);
    // When the picture is missing, an empty sprite stands in for it.
    if (!gold) gold = engine::Sprite::create();
    if (gold) gold->setPosition(engine::Point(310, 85));
    setGoldPic(gold);
    setgetButton(awardButton("ui/ccbResources/huodong/denglujiangli_btn_lingqu.png", engine::Size(202, 75), this,
                             engine::selector<engine::ControlSelector>(&WKLoginAwardPanel::getButtonFuc)));
    setNextGetButton(awardButton("ui/ccbResources/huodong/denglujiangli_btn_mingrilingqu.png", engine::Size(242, 75),
                                 this, engine::selector<engine::ControlSelector>(&WKLoginAwardPanel::nextGetButtonFuc)));
    // The check goes out during init, before the panel is shown, and its result arrives later
    // through requestDidFinishWithString.
    DTSeverCheckAward();
    return true;
}

engine::Sprite* WKLoginAwardPanel::getGoldPic() const { return goldPic_.get(); }
void WKLoginAwardPanel::setGoldPic(engine::Sprite* picture) { goldPic_ = picture; }
WKButton* WKLoginAwardPanel::getgetButton() const { return getButton_.get(); }
void WKLoginAwardPanel::setgetButton(WKButton* button) { getButton_ = button; }
WKButton* WKLoginAwardPanel::getNextGetButton() const { return nextGetButton_.get(); }
void WKLoginAwardPanel::setNextGetButton(WKButton* button) { nextGetButton_ = button; }

void WKLoginAwardPanel::show()
{
    WKInfoPanel::show(nullptr);
}

void WKLoginAwardPanel::customDict() {}

void WKLoginAwardPanel::getButtonFuc(engine::Object*, unsigned) {}

void WKLoginAwardPanel::nextGetButtonFuc(engine::Object*, unsigned) {}

void WKLoginAwardPanel::sendAwardRequest(const char* script, const char* tag)
{
    engine::String* uid = WKThirdPartyUtilityManager::sharedInstance()->getPlayerLoginID();
    // The id is percent-encoded so that a character such as "&" cannot split the query: "a&b" is
    // sent as "a%26b". Without a login id the request still goes out, with an empty uid.
    std::string url = std::string(kLoginSiteURL) + script + "?uid=" + percentEncode(uid ? uid->getCString() : "");
    // The tag is what tells the two replies apart when they return to this panel.
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, tag);
}

void WKLoginAwardPanel::DTSeverCheckAward()
{
    sendAwardRequest("checkaward.php", kCheckTag);
}

void WKLoginAwardPanel::DTSeverGetAward()
{
    sendAwardRequest("award.php", kGetTag);
}

// Only today's button asks the server for the award; tomorrow's button just runs a guide. Other
// controls are ignored, since the base class is not called.
void WKLoginAwardPanel::controlAction(engine::Object* sender)
{
    if (isControlNamed(sender, "jinrilingqu_btn")) {
        DTSeverGetAward();
    } else if (isControlNamed(sender, "mingrilingqu_btn")) {
        runGuide("denglujiangli_mingrianniu");
    }
}

void WKLoginAwardPanel::requestDidFinishWithString(const char* tag, const std::string& body, const char*)
{
    // A null tag has to stop here because strcmp below cannot take one. The error argument is not
    // read, so a failure without a body ends here silently.
    if (body.empty() || !tag) return;
    engine::Dictionary* reply = engine::JsonConverter::sharedConverter()->dictionaryFrom(body);
    // Logged before the handlers run, because onGetAward overwrites "allowaward" and the log would
    // otherwise lose the server's value.
    engine::log("login award: %s reply (allowaward %s, havenext %s, gold %s, nextgold %s)", tag,
                textOf(reply, "allowaward").c_str(), textOf(reply, "havenext").c_str(), textOf(reply, "gold").c_str(),
                textOf(reply, "nextgold").c_str());
    if (std::strcmp(tag, kCheckTag) == 0) {
        onCheckAward(reply);
    } else if (std::strcmp(tag, kGetTag) == 0) {
        onGetAward(reply);
    }
}

void WKLoginAwardPanel::onCheckAward(engine::Dictionary* reply)
{
    // A body that is no JSON object changes nothing.
    if (reply->count() == 0) return;
    // State 0 shows tomorrow's gift, 1 today's and 2 the taken picture. With state 1 and gold
    // "4000" the page gets today's picture for 4000; another state reloads the page without
    // setting a picture.
    const int allow = integerForKey(reply, "allowaward");
    if (allow == 0) {
        setText(reply, "goldPic", giftPicture(kTomorrowPicture, textOf(reply, "gold")));
    } else if (allow == 1) {
        setText(reply, "goldPic", giftPicture(kTodayPicture, textOf(reply, "gold")));
    } else if (allow == 2) {
        setText(reply, "goldPic", kTakenPicture);
        runGuide("denglujiangli_lingquwan");
    }
    // The reload comes last so that the page receives the reply with "goldPic" already in it.
    if (getContentView()) getContentView()->reloadControls(reply);
}

void WKLoginAwardPanel::onGetAward(engine::Dictionary* reply)
{
    // Only a reply that names the gold it gave is a taken award; anything else announces nothing.
    const std::string gold = textOf(reply, "gold");
    if (!isDigits(gold)) {
        engine::log("login award: award not confirmed by the reply (gold \"%s\")", gold.c_str());
        return;
    }
    // The reply is turned into the same states the check uses: 0 when another gift follows, 2 when
    // none does. Gold "4000" with havenext 1 and nextgold "5000" shows tomorrow's picture for
    // 5000, while the message below still announces 4000.
    if (integerForKey(reply, "havenext") == 1) {
        setText(reply, "goldPic", giftPicture(kTomorrowPicture, textOf(reply, "nextgold")));
        setText(reply, "allowaward", "0");
    } else {
        setText(reply, "goldPic", kTakenPicture);
        setText(reply, "allowaward", "2");
    }
    if (getContentView()) getContentView()->reloadControls(reply);
    char text[96];
    // isDigits has already passed this amount, so atoi reads a whole, non-negative number. The
    // text needs about 30 bytes of UTF-8 at nine digits, well inside the buffer.
    std::snprintf(text, sizeof text, kTakenText, std::atoi(gold.c_str()));
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon(kGoldIcon, text,
                                                                             engine::Color3B(255, 255, 255));
    // This guide runs after every confirmed take, whether or not another gift follows.
    runGuide("denglujiangli_jinrianniu");
}

void WKLoginAwardPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // Only an error is shown here; award replies are handled in requestDidFinishWithString.
    if (error) showPlainAlert(error);
}
