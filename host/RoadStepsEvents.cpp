// The events road's steps: the activity centre list from the HUD's activity button (the stand-in
// site offers the double recharge), the first-recharge offer it opens with the site's answer, a
// recharge from the offer's button that the stand-in server credits, back to the list by the
// result's close button, the newbie tasks and the claim of a finished card, and the gold gift cards dealt
// and one of them drawn (a four-fold gift).
#include "host/Road.h"

#include "host/HostTransport.h"
#include "host/roadHelpers.h"

#include "core/TarvoMainScene.h"
#include "events/WKActivityCell.h"
#include "events/WKActivityPanel.h"
#include "events/WKGoldGiftEventPanel.h"
#include "events/WKXinshouActionCell.h"
#include "events/WKXinshouActivityPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKLabel.h"
#include "framework/WKPanelLayer.h"
#include "hud/WKMainUIView.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <string>

namespace host {

using namespace roadHelpers;

namespace {

engine::Array* shownPanels()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
}

WKActivityPanel* shownList()
{
    engine::Array* panels = shownPanels();
    if (!panels) return nullptr;
    WKActivityPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        if (auto* list = dynamic_cast<WKActivityPanel*>(object)) found = list;
    }
    return found;
}

// The list's entries, "25,26,..."; empty without a list.
std::string listed()
{
    WKActivityPanel* list = shownList();
    std::string text;
    engine::Array* entries = list ? list->getActivitysArray() : nullptr;
    if (!entries) return text;
    for (engine::Object* entry : *entries) {
        auto* type = dynamic_cast<engine::String*>(entry);
        text += (text.empty() ? "" : ",") + (type ? type->getString() : std::string());
    }
    return text;
}

// The list's cell of that type among its built rows; null while there is none.
WKActivityCell* listCell(int type)
{
    WKActivityPanel* list = shownList();
    engine::TableView* table = list ? list->getTable() : nullptr;
    if (!table) return nullptr;
    for (unsigned index = 0; index < list->numberOfCellsInTableView(table); ++index) {
        engine::TableViewCell* row = table->cellAtIndex(index);
        for (int place = 0; row && place < WKActivityPanel::kPlacesPerRow; ++place) {
            auto* cell = dynamic_cast<WKActivityCell*>(row->getChildByTag(place));
            if (cell && cell->isVisible() && cell->getActivityType() == type) return cell;
        }
    }
    return nullptr;
}

// The newest info panel above the list that shows a "gold" label, and a "money" one when
// `withMoney` (the recharge result) or none (the offers, showing the site's gold).
WKInfoPanel* shownGoldPanel(bool withMoney)
{
    engine::Array* panels = shownPanels();
    if (!panels) return nullptr;
    WKInfoPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        auto* panel = dynamic_cast<WKInfoPanel*>(object);
        if (!panel || dynamic_cast<WKActivityPanel*>(object) || !panel->getChildByName("gold", -1)) continue;
        if ((panel->getChildByName("money", -1) != nullptr) == withMoney) found = panel;
    }
    return found;
}

WKInfoPanel* shownOffer()
{
    return shownGoldPanel(false);
}

WKInfoPanel* shownRechargeResult()
{
    return shownGoldPanel(true);
}

// The offer's recharge button, as its page holds it; null without an offer.
engine::Node* offerRechargeButton()
{
    WKInfoPanel* offer = shownOffer();
    WKInfoPanelPage* page = offer ? offer->getContentView() : nullptr;
    return page ? page->getChildByTag(WKActivityCell::kOfferRechargeTag) : nullptr;
}

std::string goldShown(WKInfoPanel* panel)
{
    auto* label = panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByName("gold", -1)) : nullptr;
    return label ? label->getString() : std::string();
}

// A finger on the cell's picture, low in the cell where its row shows it.
void tapCell(WKActivityCell* cell)
{
    if (!cell) return;
    const engine::Point at = cell->convertToWorldSpace(engine::Point(75, 40));
    tapAt(at.x, at.y);
}

bool standsStill(engine::Node* panel)
{
    return panel && panel->getNumberOfRunningActions() == 0;
}

template <class Panel>
Panel* shownPanel()
{
    engine::Array* panels = shownPanels();
    if (!panels) return nullptr;
    Panel* found = nullptr;
    for (engine::Object* object : *panels) {
        if (auto* panel = dynamic_cast<Panel*>(object)) found = panel;
    }
    return found;
}

WKXinshouActionCell* taskCard(int taskId)
{
    auto* panel = shownPanel<WKXinshouActivityPanel>();
    engine::Array* cards = panel ? panel->getCellArray() : nullptr;
    if (!cards || taskId < 1 || static_cast<unsigned>(taskId) > cards->count()) return nullptr;
    return dynamic_cast<WKXinshouActionCell*>(cards->objectAtIndex(static_cast<unsigned>(taskId - 1)));
}

std::string taskState(int taskId)
{
    WKXinshouActionCell* card = taskCard(taskId);
    return card && card->getStateLabel() ? card->getStateLabel()->getString() : std::string();
}

engine::Node* giftCard(int index)
{
    auto* panel = shownPanel<WKGoldGiftEventPanel>();
    engine::Array* cards = panel ? panel->getCards() : nullptr;
    if (!cards || index < 0 || static_cast<unsigned>(index) >= cards->count()) return nullptr;
    return dynamic_cast<engine::Node*>(cards->objectAtIndex(static_cast<unsigned>(index)));
}

// True once a floating message of the main scene's batch holds the text.
bool floated(const std::string& text)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* batch = main ? main->getMessageArr() : nullptr;
    if (!batch) return false;
    for (engine::Object* object : *batch) {
        auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
        if (message && message->getMessage() && message->getMessage()->getString().find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

std::vector<Road::Step> Road::eventsSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The site offers the double recharge; the player's record flags the gold gift cards and
        // the newbie tasks, the city's reply the weapon, generals and archaeology events.
        {"activity list", 20, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* view = main ? main->getMainUIView() : nullptr;
             if (view) tapMiddleOf(view->getHuodongButton());
         },
         [this, settled] {
             return sentTo(transport_, "site/jw_activity/info_0123.php") && listed() == "25,26,1,2,5,6,8" &&
                    standsStill(shownList()) && settled();
         }},
        {"first-recharge offer", 10, none, [] { tapCell(listCell(25)); },
         [settled] {
             WKInfoPanel* offer = shownOffer();
             return offer && goldShown(offer) == "100" && standsStill(offer) && settled();
         }},
        // The platform stand-in keeps the order note, the stand-in server credits it and the
        // platform reports it paid: the result panel, in the offer's place, shows the gold the
        // server's record gained.
        {"recharge from the offer", 20, none, [] { tapMiddleOf(offerRechargeButton()); },
         [this, settled] {
             WKInfoPanel* result = shownRechargeResult();
             return platform_.purchasesReported() == 1 && result && goldShown(result) == "100" &&
                    standsStill(result) && settled();
         }},
        // The result took the offer's place; its close button leaves the list.
        {"back to the list", 10, none,
         [] {
             if (WKInfoPanel* result = shownRechargeResult()) tapMiddleOf(result->getCloseButton());
         },
         [settled] { return !shownRechargeResult() && !shownOffer() && shownList() && listCell(26) && settled(); }},
        // The fifth task is finished: its card claims it and the list comes again.
        {"newbie tasks", 10, none, [] { tapCell(listCell(2)); },
         [this, settled] {
             auto* panel = shownPanel<WKXinshouActivityPanel>();
             return sentTo(transport_, "root/task!getXinshouTaskList") && panel && taskCard(5) &&
                    taskCard(5)->isVisible() && standsStill(panel) && settled();
         }},
        {"finished card claimed", 10, none, [] { tapMiddleOf(taskCard(5)); },
         [this, settled] {
             return sentTo(transport_, "root/task!getXinshouTaskReward") &&
                    sentCount(transport_, "root/task!getXinshouTaskList") >= 2 && taskState(5) == "已领取" &&
                    !taskCard(5)->isVisible() && settled();
         }},
        {"newbie tasks closed", 10, none,
         [] {
             if (auto* panel = shownPanel<WKXinshouActivityPanel>()) tapMiddleOf(panel->getCloseButton());
         },
         [settled] { return !shownPanel<WKXinshouActivityPanel>() && shownList() && settled(); }},
        {"gold gift cards", 10, none, [] { tapCell(listCell(1)); },
         [this, settled] {
             auto* panel = shownPanel<WKGoldGiftEventPanel>();
             return sentTo(transport_, "root/goldGift!getGoldGiftInfo") && panel && giftCard(5) &&
                    panel->getCardState() == CardState::Stacked && standsStill(panel) && settled();
         }},
        {"cards dealt", 10, none, [] { tapMiddleOf(giftCard(5)); },
         [settled] {
             auto* panel = shownPanel<WKGoldGiftEventPanel>();
             return panel && panel->getCardState() == CardState::Dealt && panel->getCanPress() && giftCard(2) &&
                    giftCard(2)->getNumberOfRunningActions() == 0 && settled();
         }},
        {"card drawn four times over", 10, none, [] { tapMiddleOf(giftCard(2)); },
         [this, settled] {
             auto* panel = shownPanel<WKGoldGiftEventPanel>();
             return sentTo(transport_, "root/goldGift!drawGoldGift") && panel &&
                    panel->getCardState() == CardState::FaceUp && panel->getCanPress() && floated("4倍暴击") &&
                    settled();
         }},
    };
}

}  // namespace host
