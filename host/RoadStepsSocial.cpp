// The social road's steps past the city: the chat opened by its pull tab, a message typed and
// sent until the reply lists it; the mail box from the HUD's mail button (two pages, one mail
// unread), the unread mail opened, a mail written and sent; the legion list from the military
// menu and its second badge tapped.
#include "host/Road.h"

#include "host/roadHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "hud/WKMilitaryView.h"
#include "framework/WKDetailPanel.h"
#include "social/WKChatPanel.h"
#include "social/WKLegionList.h"
#include "social/WKLegionListPage.h"
#include "social/WKLegionPool.h"
#include "social/WKMailPage.h"
#include "social/WKMailWritePanel.h"
#include "framework/CursorTextField.h"
#include "framework/WKEditBox.h"
#include "widgets/WKListContainer.h"
#include "framework/WKTextField.h"
#include "core/TarvoMainScene.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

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

// --- Mail and legion ---

constexpr char kRoadRecipient[] = "曹操";
constexpr char kRoadMailText[] = "明日出兵";
// The legion button of the military menu: its seventh.
constexpr unsigned kLegionButtonIndex = 6;
constexpr int kMailWriteButtonTag = 102;

// Standing still: no zoom or slide running on it.
bool still(engine::Node* node)
{
    return node && node->getParent() && node->getNumberOfRunningActions() == 0;
}

WKMailPage* mailPage()
{
    auto* page = onScreen<WKMailPage>();
    return page && still(page->getParent()) ? page : nullptr;
}

size_t listedMails(WKMailPage* page)
{
    auto* list = page ? dynamic_cast<WKListContainer*>(page->controlByName("mail", -1)) : nullptr;
    return list && list->getItems() ? list->getItems()->count() : 0;
}

WKMailWritePanel* writePanel()
{
    return onScreen<WKMailWritePanel>();
}

WKLegionListPage* legionPage()
{
    auto* page = onScreen<WKLegionListPage>();
    return page && still(page->getParent()) ? page : nullptr;
}

WKLegionPool* badgeTile(unsigned index)
{
    WKLegionListPage* page = legionPage();
    auto* list = page ? dynamic_cast<WKLegionList*>(page->controlByName("badges", -1)) : nullptr;
    engine::TableViewCell* row = list && list->getTable() ? list->getTable()->cellAtIndex(0) : nullptr;
    return row ? dynamic_cast<WKLegionPool*>(row->getChildByTag(static_cast<int>(index))) : nullptr;
}

// The name in the selected legion's detail, "" before its reply.
std::string selectedLegionName()
{
    WKLegionListPage* page = legionPage();
    auto* list = page ? dynamic_cast<WKLegionList*>(page->controlByName("badges", -1)) : nullptr;
    engine::Dictionary* selected = list ? list->getDictValue() : nullptr;
    auto* detail = selected ? dynamic_cast<engine::Dictionary*>(selected->objectForKey("legiondto")) : nullptr;
    return detail ? detail->valueForKey("legionname")->getString() : std::string();
}

engine::Node* militaryLegionButton()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
    if (!menu || hud->getMilitaryViewMark() != 1 || !hud->getIsActDone() || !menu->getItemEnable()) return nullptr;
    engine::Array* buttons = menu->getButtonsArray();
    return buttons && buttons->count() > kLegionButtonIndex
               ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(kLegionButtonIndex))
               : nullptr;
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
             if (!box) return;
             // A send that failed leaves the line in the box: the player only taps send again.
             if (box->getText() != kRoadMessage) {
                 if (!box->beginEditing() || !box->typeText(kRoadMessage)) return;
                 std::printf("typed \"%s\" into the chat's message box\n", kRoadMessage);
             }
             tapMiddleOf(sendButton(panel));
         },
         [this, settled] { return sentTo(transport_, "chat!send") && chatLists(kRoadMessage) && settled(); }},
        // The chat slides back; the HUD's mail button opens the mail box, whose second page
        // follows the first before anything is listed.
        {"mail box", 20, none,
         [] {
             if (WKChatPanel* panel = chatPanel()) tapMiddleOf(panel->getToggleButton());
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             tapMiddleOf(hud ? hud->getMailButton() : nullptr);
         },
         [this, settled] {
             WKMailPage* page = mailPage();
             return page && listedMails(page) == 3 && sentCount(transport_, "mail!getMailList") == 2 && settled();
         }},
        {"unread mail opened", 10, none,
         [] {
             WKMailPage* page = mailPage();
             tapMiddleOf(page ? page->getChildByTag(WKMailPage::kFirstUnreadButtonTag) : nullptr);
         },
         [this, settled] {
             WKMailPage* page = mailPage();
             return page && still(page->getMailPanel()) && sentTo(transport_, "mail!readMail") && settled();
         }},
        {"mail read", 10, none,
         [] {
             WKMailPage* page = mailPage();
             WKDetailPanel* panel = page ? page->getMailPanel() : nullptr;
             tapMiddleOf(panel ? panel->getChildByName("close", -1) : nullptr);
         },
         [settled] {
             WKMailPage* page = mailPage();
             return page && page->getMailPanel() && !page->getMailPanel()->getParent() && settled();
         }},
        {"write-mail panel", 10, none,
         [] {
             WKMailPage* page = mailPage();
             tapMiddleOf(page ? page->getChildByTag(kMailWriteButtonTag) : nullptr);
         },
         [] { return still(writePanel()); }},
        // Recipient and text typed as the keyboards hand them over; the "write" reply closes it.
        {"mail sent", 20, none,
         [] {
             WKMailWritePanel* panel = writePanel();
             if (!panel) return;
             auto* recipient = dynamic_cast<WKEditBox*>(panel->getChildByName("fromname", -1));
             engine::EditBox* box = recipient ? recipient->getEditBox() : nullptr;
             if (!box || !box->beginEditing() || !box->typeText(kRoadRecipient) || !box->endEditing()) return;
             auto* text = dynamic_cast<WKTextField*>(panel->getChildByName("recontent", -1));
             if (!text || !text->getTextField()) return;
             text->getTextField()->openIME();
             engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(kRoadMailText);
             text->getTextField()->closeIME();
             std::printf("wrote \"%s\" to %s\n", kRoadMailText, kRoadRecipient);
             tapMiddleOf(panel->getContentView() ? panel->getContentView()->getChildByTag(WKMailWritePanel::kWriteButtonTag)
                                                 : nullptr);
         },
         [this, settled] { return sentTo(transport_, "mail!write") && !writePanel() && settled(); }},
        {"mail box closed", 10, none,
         [] {
             auto* tabs = onScreen<WKTabPanel>();
             tapMiddleOf(tabs ? tabs->getChildByName("close", -1) : nullptr);
         },
         [settled] { return !onScreen<WKTabPanel>() && settled(); }},
        {"military menu", 10, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             tapMiddleOf(hud ? hud->getMilitaryButtonBg() : nullptr);
         },
         [] { return militaryLegionButton() != nullptr; }},
        // The legion list with every badge; the first is selected and its detail asked for: the
        // stand-in answers each legion's own.
        {"legion list", 20, none, [] { tapMiddleOf(militaryLegionButton()); },
         [this, settled] {
             WKLegionPool* first = badgeTile(0);
             return first && first->isCellSelected() && sentTo(transport_, "legion!getLegionDetail") &&
                    selectedLegionName() == "曹魏" && settled();
         }},
        {"second badge", 10, none, [] { tapMiddleOf(badgeTile(1)); },
         [this, settled] {
             WKLegionPool* second = badgeTile(1);
             return second && second->isCellSelected() && sentCount(transport_, "legion!getLegionDetail") == 2 &&
                    selectedLegionName() == "蜀汉" && settled();
         }},
    };
}

}  // namespace host
