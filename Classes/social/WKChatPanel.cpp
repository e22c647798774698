#include "social/WKChatPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "framework/WKButton.h"

#include <string>

namespace {

WKChatPanel* gInstance = nullptr;

const char kSystemSpeaker[] = "系统";
const char kDevelopmentZone[] = "开发区";

bool textContains(engine::Dictionary* row, const char* key, const char* part)
{
    auto* text = dynamic_cast<engine::String*>(row->objectForKey(key));
    return text && text->getString().find(part) != std::string::npos;
}

}  // namespace

WKChatPanel* WKChatPanel::currentChatPanel()
{
    if (!gInstance) {
        gInstance = new WKChatPanel();
        engine::registerSingleton(&WKChatPanel::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKChatPanel::killInstance()
{
    WKChatPanel* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKChatPanel::WKChatPanel() = default;

WKChatPanel::~WKChatPanel() = default;

bool WKChatPanel::init()
{
    if (!engine::Node::init()) return false;
    toggleButton_ = WKButton::create();
    if (toggleButton_) addChild(toggleButton_);
    return true;
}

engine::Array* WKChatPanel::getChatLogs() const
{
    return chatLogs_;
}

void WKChatPanel::setChatLogs(engine::Array* logs)
{
    chatLogs_ = logs;
}

WKButton* WKChatPanel::getToggleButton() const
{
    return toggleButton_;
}

void WKChatPanel::setToggleButton(WKButton* button)
{
    toggleButton_ = button;
}

void WKChatPanel::hidePanel()
{
    setPosition(-getContentSize().width * getScaleX(), getPositionY());
}

void WKChatPanel::startGettingChatLog()
{
    // NOTE: the poll request itself comes with the chat panel; here only its state.
    isScheduleChat_ = true;
}

void WKChatPanel::stopGettingChatLog()
{
    isScheduleChat_ = false;
    chatLogs_ = nullptr;
}

void WKChatPanel::appendLogs(engine::Array* rows)
{
    if (!rows) return;
    if (!chatLogs_) chatLogs_ = engine::Array::create();
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (row && textContains(row, "name", kSystemSpeaker) && textContains(row, "content", kDevelopmentZone)) continue;
        chatLogs_->addObject(object);
    }
    forbitChat();
}

void WKChatPanel::forbitChat()
{
    if (!chatLogs_) return;
    for (unsigned i = 0; i < chatLogs_->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(chatLogs_->objectAtIndex(i));
        if (row && textContains(row, "content", kDevelopmentZone)) {
            chatLogs_->removeObjectAtIndex(i);
            return;
        }
    }
}
