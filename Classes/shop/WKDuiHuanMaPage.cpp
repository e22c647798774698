/*
 * Redeems a typed gift code by one of two routes. Page data builds the field and connects the
 * button; a tap trims the code and sends it either to the game server as the "gift" command or to
 * the web site, whose accepted answer supplies the code for that same command. The gift reply
 * comes back to __requestDidFinish, which tells replies apart by their tag. Hints and refusals
 * appear on the page's message line, while the server's own message floats and empties the field.
 */
#include "shop/WKDuiHuanMaPage.h"

#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "core/urlParameters.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/activitySiteAddress.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKEditBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"

#include <cstring>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kFieldPicture = "ui/ccbResources/chongzhi/chongzhi_pic_duihuanmakuang1.png";
constexpr const char* kNoCode = "请输入礼品码";
constexpr const char* kWrongCode = "您输入的礼品码有误";
constexpr size_t kLongestSiteCode = 10;  // bytes; a longer code goes to the game server itself
constexpr int kFieldZ = 99;

bool isTag(const char* tag, const char* name)
{
    // The null check comes first because strcmp must not be given a null pointer.
    return tag && std::strcmp(tag, name) == 0;
}

// A member of the site's answer as the text it must be: a JSON number or anything else is none.
std::string answerText(engine::Dictionary* answer, const char* key)
{
    auto* text = answer ? dynamic_cast<engine::String*>(answer->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

WKDuiHuanMaPage* WKDuiHuanMaPage::create()
{
    return engine::createAutoreleased<WKDuiHuanMaPage>();
}

const char* WKDuiHuanMaPage::getClassName() const { return "WKDuiHuanMaPage"; }

std::string WKDuiHuanMaPage::codeSiteURL(const std::string& loginId, int serverId, const std::string& code)
{
    const std::string site = activitySiteBase();
    // An empty result tells btnTapped to send nothing.
    if (site.empty()) return site;
    // Encoding keeps a typed "&" or "=" inside its value: "a&b" goes out as "a%26b", where the
    // bare text would end the code at "a" and start another parameter.
    return site + "code6_jw.php?userid=" + percentEncode(loginId) +
           "&serverid=" + std::to_string(serverId) + "&code=" + percentEncode(code);
}

// --- The code field ---

void WKDuiHuanMaPage::buildCodeField()
{
    engine::Node* placeholder = getChildByTag(kPlaceholderTag);
    if (!placeholder) {
        engine::log("exchange codes: no placeholder for the code field");
        return;
    }
    // A page that reloads keeps the field it built: the typed code stays.
    if (getChildByTag(kCodeFieldTag)) return;
    WKEditBox* field = WKEditBox::create();
    if (!field) return;
    field->setContentSize(placeholder->getContentSize());
    // A field that fails here is not added to the page, so the next page-data reply tries to build
    // it again.
    if (!field->initWithFile(kFieldPicture, getPanelWinScaleSize())) return;
    // The position refers to the anchor point, so both are copied; with a different anchor the
    // field would sit beside the placeholder's area.
    field->setAnchorPoint(placeholder->getAnchorPoint());
    field->setPosition(placeholder->getPosition());
    if (field->getEditBox()) field->getEditBox()->setEnabled(true);
    // Under this tag btnTapped finds the field, and a later reload sees that it already exists.
    addChild(field, kFieldZ, kCodeFieldTag);
}

void WKDuiHuanMaPage::showMessage(const std::string& text)
{
    auto* line = dynamic_cast<engine::LabelTTF*>(getChildByTag(kMessageLineTag));
    if (!line) return;
    line->setString(text);
    // An accepted site answer hides the line, so setting the text alone would not bring it back.
    line->setVisible(true);
}

void WKDuiHuanMaPage::sendGift(const std::string& code)
{
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "key");
    // The reply comes back under the gift tag, whichever route the code took to get here.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, nullptr, "gift", params, kGiftTag, true);
}

// --- Redeeming ---

void WKDuiHuanMaPage::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getTag() != kRedeemButtonTag) return;
    auto* field = dynamic_cast<WKEditBox*>(getChildByTag(kCodeFieldTag));
    // A missing field or edit box reads as an empty code and ends in the hint below. Past that
    // check the code is not empty, so the field is known to exist.
    const std::string code = trim(field && field->getEditBox() ? field->getEditBox()->getText() : std::string());
    if (code.empty()) {
        showMessage(kNoCode);
        return;
    }
    // The field then shows the trimmed code, the same text that is sent.
    field->setStringValue(engine::String::create(code));
    // The length is in bytes after trimming: 10 bytes still go to the site, 11 go straight to the
    // game server.
    if (code.size() > kLongestSiteCode) {
        sendGift(code);
        return;
    }
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    engine::String* login = bridge->getPlayerLoginID();
    const std::string url = codeSiteURL(login ? login->getString() : std::string(), bridge->getServerID(), code);
    if (!url.empty()) WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kWebCodeTag);
}

void WKDuiHuanMaPage::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    // Replies under another tag and empty answers are dropped without a message.
    if (!isTag(tag, kWebCodeTag) || text.empty()) return;
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    const std::string result = answerText(answer, "result");
    // Acceptance is a text that reads as 1: {"result": "1", "code": "K7"} sends "K7" on, while "0"
    // or a missing result shows the "error" text instead.
    if (!result.empty() && engine::String::create(result)->intValue() == 1) {
        if (auto* line = dynamic_cast<engine::LabelTTF*>(getChildByTag(kMessageLineTag))) {
            line->setVisible(false);
            line->setString("");
        }
        sendGift(answerText(answer, "code"));
        return;
    }
    showMessage(answerText(answer, "error"));
}

void WKDuiHuanMaPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = error && error[0] != '\0';
    // Page data that came with an error skips this branch and is left to the base class at the
    // end.
    if (isTag(tag, kPageDataTag) && !failed) {
        buildCodeField();
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kRedeemButtonTag))) {
            const auto action = engine::selector<engine::ControlSelector>(&WKDuiHuanMaPage::btnTapped);
            button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        }
        return;
    }
    // Gift replies are dealt with entirely here and do not reach the base class.
    if (isTag(tag, kGiftTag)) {
        if (failed) {
            showMessage(kWrongCode);
            return;
        }
        engine::String* message = data ? dynamic_cast<engine::String*>(data->objectForKey("message")) : nullptr;
        // Without a message nothing is shown and the typed code stays in the field.
        if (!message || message->getString().empty()) return;
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message->getCString(),
                                                                                    engine::Color3B(255, 255, 255));
        if (auto* field = dynamic_cast<WKEditBox*>(getChildByTag(kCodeFieldTag))) {
            if (field->getEditBox()) field->getEditBox()->setText("");
        }
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    if (tag) setCurrentControlEnabled(true);
}
