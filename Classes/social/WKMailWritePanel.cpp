// The write-mail panel: its checks before sending and its two successful replies.
#include "social/WKMailWritePanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTextField.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "social/placeNames.h"
#include "framework/WKEditBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
const engine::Color3B kWhite(255, 255, 255);

void alert(const char* text)
{
    // A panel that could not be created is skipped, so the message is lost but the caller carries
    // on.
    if (WKAlertPanel* panel = WKAlertPanel::create(text, false)) panel->show();
}

std::string editBoxText(engine::Node* node)
{
    auto* box = dynamic_cast<WKEditBox*>(node);
    // A node that is missing, of another type or without its inner edit box reads as empty text,
    // which the checks in xieTapped then report as a missing input.
    return box && box->getEditBox() ? box->getEditBox()->getText() : std::string();
}

std::string textFieldText(engine::Node* node)
{
    auto* field = dynamic_cast<WKTextField*>(node);
    if (!field) return std::string();
    engine::String* typed = field->getStringValue();
    return typed ? typed->getString() : std::string();
}

// The trimmed text becomes the control's string value; false (with the alert) when it is empty.
bool checked(engine::Node* node, const std::string& text, const char* missing)
{
    // Text of nothing but white space counts as empty. For " Bob " the control afterwards holds
    // "Bob", so the request carries the trimmed name.
    const std::string trimmed = trim(text);
    if (trimmed.empty()) {
        alert(missing);
        return false;
    }
    // The caller passes title and text already masked, so writing them back also replaces what was
    // typed with the masked form before the request reads the control.
    if (auto* config = dynamic_cast<WKControlConfig*>(node)) config->setStringValue(engine::String::create(trimmed));
    return true;
}

}  // namespace

WKMailWritePanel* WKMailWritePanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = engine::createAutoreleased<WKMailWritePanel>(std::string(layout ? layout : ""), data);
    if (!panel) return nullptr;
    // The recipient is an address: a name that holds a banned word is sent as typed, or the mail
    // would go to another name.
    if (auto* recipient = dynamic_cast<WKEditBox*>(panel->getChildByName("fromname", -1))) {
        recipient->setMasksBannedWords(false);
    }
    if (auto* title = dynamic_cast<WKEditBox*>(panel->getChildByName("retitle", -1))) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // Without player info or a name this stays empty, and the title becomes "来自的邮件", which
        // still passes the check for an empty title.
        const std::string own = player && player->getPlayername() ? player->getPlayername()->getString() : std::string();
        // Replaces whatever the data bound to the box; a player named Bob gets "来自Bob的邮件". Hiding
        // the box does not matter to xieTapped, which still finds it by name and reads this text.
        if (title->getEditBox()) title->getEditBox()->setText("来自" + own + "的邮件");
        title->setVisible(false);
    }
    return panel;
}

WKMailWritePanel::WKMailWritePanel() = default;

WKMailWritePanel::~WKMailWritePanel() = default;

const char* WKMailWritePanel::getClassName() const
{
    return "WKMailWritePanel";
}

void WKMailWritePanel::show(engine::Node* parent)
{
    // The base class shows the panel before the content page is asked for; without a page there
    // are no buttons to wire.
    WKDetailPanel::show(parent);
    WKInfoPanelPage* page = getContentView();
    if (!page) return;
    const auto action = engine::selector<engine::ControlSelector>(&WKMailWritePanel::xieTapped);
    for (int tag : {kWriteButtonTag, kLegionButtonTag}) {
        auto* button = dynamic_cast<WKButton*>(page->getChildByTag(tag));
        if (!button) continue;
        // Showing the panel again would add the handler again, so it is removed first and one tap
        // stays one check and one request. A layout with only one of the two buttons works as
        // well.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

void WKMailWritePanel::xieTapped(engine::Object* button, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Node* recipientBox = getChildByName("fromname", -1);
    engine::Node* titleBox = getChildByName("retitle", -1);
    engine::Node* textField = getChildByName("recontent", -1);
    // The recipient is deliberately read without maskPlaceNames: a changed name would address
    // another player. Title and text are masked before they are checked.
    const std::string recipient = editBoxText(recipientBox);
    const std::string title = maskPlaceNames(editBoxText(titleBox));
    const std::string text = maskPlaceNames(textFieldText(textField));

    // Each check returns at once, so one tap raises at most one alert. Inputs that passed before
    // the failing one already hold their trimmed text.
    if (!checked(recipientBox, recipient, "请输入收件人。")) return;
    if (!checked(titleBox, title, "请输入邮件标题。")) return;
    if (!checked(textField, text, "请输入邮件内容。")) return;
    // The event goes to the button that was tapped, so the same checks serve both buttons and each
    // sends its own request.
    if (auto* control = dynamic_cast<engine::Control*>(button)) {
        control->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}

void WKMailWritePanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Tested before the tag, so an error without a tag is shown too, and what was typed stays in
    // the open panel for another try.
    if (error && *error) {
        alert(error);
        return;
    }
    if (!tag) return;
    // The close may let go of the last hold on the panel; it must outlive this handler.
    engine::Ref<WKMailWritePanel> keep(this);
    if (std::strcmp(tag, "write") == 0) {
        close();
        // The text comes from the server here, and without one the panel just closes; the legion
        // reply below shows a fixed text instead.
        engine::String* message = data ? data->valueForKey("message") : nullptr;
        if (message && !message->getString().empty()) {
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message, kWhite);
        }
    } else if (std::strcmp(tag, "sendLegionMail") == 0) {
        close();
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功发送军团邮件", kWhite);
    }
}
