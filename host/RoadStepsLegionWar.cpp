// The legion-war road: the city's re-entry joins the resource war the player leads, the
// waiting room, inspiration, the leader's start, the replay, the end view, the result table and
// back to the HUD with the record brought up to date.
#include "host/Road.h"

#include "host/roadHelpers.h"

#include "legionbattle/WKLegioBattleEndView.h"
#include "legionbattle/WKLegioBattleResultView.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleWaitView.h"

namespace host {

using namespace roadHelpers;

namespace {

// The city's re-entry into the player's resource war.
constexpr char kReEntryRoute[] = "root/resWar.action";

WKLegioBattleView* legionView()
{
    return onScreen<WKLegioBattleView>();
}

WKLegioBattleWaitView* waitingRoom()
{
    WKLegioBattleView* view = legionView();
    WKLegioBattleWaitView* room = view ? view->getWaitView() : nullptr;
    return room && room->getParent() ? room : nullptr;
}

// The n-th control button among the node's children, in the order they were added.
engine::ControlButton* nthButton(engine::Node* node, int n)
{
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (button && n-- == 0) return button;
    }
    return nullptr;
}

bool showsText(engine::Node* node, const std::string& text)
{
    if (!node) return false;
    for (engine::Node* child : node->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == text) return true;
    }
    return false;
}

}  // namespace

void Road::playLegionWarRoad()
{
    legionWarRoad_ = true;
    transport_.holdOnce(kReEntryRoute);
}

std::vector<Road::Step> Road::legionWarSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The city's re-entry asks for the resource war the record says the player is in; its
        // answer, held while the city was pictured, comes now. The war view opens on its map
        // alone: the step waits for its waiting room.
        {"war joined", 20, none, [this] { transport_.releaseHeld(); },
         [this] { return sentTo(transport_, "resWar.action") && waitingRoom() != nullptr; }},
        {"waiting room", 20, none, nothing,
         [this, settled] {
             WKLegioBattleView* view = legionView();
             return waitingRoom() && view->getAttWaitTroops()->count() > 0 && settled();
         }},
        {"inspired", 15, none, [] { tapMiddleOf(waitingRoom() ? waitingRoom()->getNormalInspire() : nullptr); },
         [this, settled] {
             return sentTo(transport_, "inspire.action") && showsText(waitingRoom(), "您已花费50军功，鼓舞成功。") &&
                    settled();
         }},
        // The leader's battle button (the room's first), its question accepted; the entrance
        // runs, the start is sent and the end query brings the report.
        {"battle started", 30, none, [] { tapMiddleOf(nthButton(waitingRoom(), 0)); },
         [this] {
             WKLegioBattleView* view = legionView();
             return sentTo(transport_, "resWar!starWar.action") && view && view->getBattleFronts()->count() > 0;
         }},
        // The lanes play until the first of them has finished.
        {"replay", 120, none, nothing,
         [] {
             WKLegioBattleView* view = legionView();
             engine::Node* result = view ? view->getResultBtn() : nullptr;
             return onScreen<WKLegioBattleEndView>() || (result && result->isVisible() && view->getFrontEnd() >= 1);
         }},
        // The result button ends the replay (unless it ended by itself) and shows the end view.
        {"end view", 15, none,
         [] {
             if (!onScreen<WKLegioBattleEndView>()) tapMiddleOf(legionView() ? legionView()->getResultBtn() : nullptr);
         },
         [] { return onScreen<WKLegioBattleEndView>() != nullptr; }},
        // The end view's buttons: replay, result table, back.
        {"result table", 15, none, [] { tapMiddleOf(nthButton(onScreen<WKLegioBattleEndView>(), 1)); },
         [] { return onScreen<WKLegioBattleResultView>() != nullptr; }},
        {"back", 20, none,
         [] {
             // The table's close button, then the end view's back.
             if (WKLegioBattleResultView* table = onScreen<WKLegioBattleResultView>()) tapMiddleOf(nthButton(table, 0));
             tapMiddleOf(nthButton(onScreen<WKLegioBattleEndView>(), 2));
         },
         [settled] {
             // The report's values after the battle (its prestige 40) are the record's now.
             WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
             return !legionView() && !onScreen<WKLegioBattleEndView>() && hudShown() && player &&
                    player->getPrestige() == 40 && settled();
         }},
    };
}

}  // namespace host
