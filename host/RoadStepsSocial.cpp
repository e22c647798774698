// The social road's steps past the city: the chat opened by its pull tab, a message typed and
// sent until the reply lists it.
#include "host/Road.h"

#include "host/roadHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"
#include "framework/WKButton.h"
#include "social/WKChatPanel.h"

#include <cstdio>
#include <string>

namespace host {

using namespace roadHelpers;

namespace {

constexpr char kRoadMessage[] = "大家好";

WKChatPanel* chatPanel()
{
    WKChatPanel* panel = WKChatPanel::currentChatPanel();
    return panel && panel->getParent() ? panel : nullptr;
}

// Open and standing still at the left edge.
bool chatOpen()
{
    WKChatPanel* panel = chatPanel();
    return panel && panel->getToggleButton()->isSelected() && panel->getNumberOfRunningActions() == 0 &&
           panel->getPositionX() == 0;
}

// The panel's send button: its button at the message box's right.
engine::Node* sendButton(WKChatPanel* panel)
{
    engine::Node* box = panel->getChildByTag(WKChatPanel::kMessageBoxTag);
    for (engine::Node* child : panel->getChildren()) {
        if (child != panel->getToggleButton() && dynamic_cast<WKButton*>(child) && child->isVisible() && box &&
            child->getPositionX() > box->getPositionX() + box->getContentSize().width) {
            return child;
        }
    }
    return nullptr;
}

bool chatLists(const std::string& content)
{
    WKChatPanel* panel = chatPanel();
    engine::Array* rows = panel ? panel->getChatLogs() : nullptr;
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        engine::String* text = row ? row->valueForKey("content") : nullptr;
        if (text && text->getString() == content) return true;
    }
    return false;
}

}  // namespace

std::vector<Road::Step> Road::socialSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        {"chat opened", 10, none,
         [] {
             if (WKChatPanel* panel = chatPanel()) tapMiddleOf(panel->getToggleButton());
         },
         [] { return chatOpen(); }},
        // The message typed as the keyboard would hand it over, then the send button tapped.
        {"chat message sent", 20, none,
         [] {
             WKChatPanel* panel = chatPanel();
             auto* box = panel ? dynamic_cast<engine::EditBox*>(panel->getChildByTag(WKChatPanel::kMessageBoxTag)) : nullptr;
             if (!box || !box->beginEditing() || !box->typeText(kRoadMessage)) return;
             std::printf("typed \"%s\" into the chat's message box\n", kRoadMessage);
             tapMiddleOf(sendButton(panel));
         },
         [this, settled] { return sentTo(transport_, "chat!send") && chatLists(kRoadMessage) && settled(); }},
    };
}

}  // namespace host
