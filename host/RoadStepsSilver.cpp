#include "host/Road.h"

#include "host/roadHelpers.h"

#include "city/WKCityScene.h"
#include "framework/WKButton.h"
#include "legionbattle/WKBattleManager.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "resources/WKMineScene.h"
#include "resources/WKSilverUnit.h"

#include "engine/ui/ScrollView.h"

namespace host {

using namespace roadHelpers;

namespace {

WKSilverBattleView* silverView()
{
    return onScreen<WKSilverBattleView>();
}

WKSilverUnit* silverCell(int row, int column)
{
    WKSilverBattleView* view = silverView();
    engine::Array* cells = view ? view->getSilverUnits() : nullptr;
    for (unsigned i = 0; cells && i < cells->count(); ++i) {
        auto* cell = dynamic_cast<WKSilverUnit*>(cells->objectAtIndex(i));
        if (cell && cell->row() == row && cell->column() == column) return cell;
    }
    return nullptr;
}

// The army stands on (row, column) by the battle state, its marker no longer gliding.
bool silverArmyAt(int row, int column)
{
    WKSilverBattleView* view = silverView();
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    WKSilverBattleSelfInfo* own = battle ? battle->getSelfInfo() : nullptr;
    engine::Node* army = view ? view->getArmyView() : nullptr;
    return own && army && own->getX() == row && own->getY() == column && army->getNumberOfRunningActions() == 0;
}

// The city's outer-city button, once the city stands still and a finger on the button touches
// the city's map rather than the HUD over it; null before.
WKButton* outcityButtonInReach()
{
    WKCityScene* city = currentScene<WKCityScene>();
    WKButton* button = city ? city->getGotoOutcityBtn() : nullptr;
    engine::ScrollView* view = city ? city->getScaledContentView() : nullptr;
    if (!button || !button->isVisible() || !view || !view->getContainer() ||
        view->getContainer()->getNumberOfRunningActions() > 0)
        return nullptr;
    const engine::Size size = button->getContentSize();
    const engine::Point middle = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    return nodeHitAt(middle.x, middle.y) == view ? button : nullptr;
}

// A label among the node's children that says `text`.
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

std::vector<Road::Step> Road::silverSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The old world map, whose mine button enters the battle, has no such button yet: the
        // road asks the team-battle manager as that button would.
        {"silver battle", 30, none,
         [] {
             std::printf("the old world map has no mine button yet: the road calls WKBattleManager::enterMiner\n");
             WKBattleManager::sharedInstance()->enterMiner();
         },
         [this, settled] {
             WKSilverBattleView* view = silverView();
             if (!view || !view->isFilled()) return false;
             if (!toldSilverHelp_) {
                 // The first fill offers help topic 13; the topic has no question to answer, so
                 // its script runs at once and the player goes on without it.
                 std::printf("help topic 13 offered by the first fill: no question to answer, its script ran "
                             "(topic answered: %s)\n",
                             guide()->isActionGuideSet(13) ? "yes" : "no");
                 toldSilverHelp_ = true;
             }
             return view->getSilverUnits()->count() > 0 && view->getArmyView() && settled();
         }},
        {"mine", 10, none, [] { tapMiddleOf(silverView() ? silverView()->getMineBtn() : nullptr); },
         [this, settled] {
             return sentTo(transport_, "miner!mining.action") && showsText(silverView(), "获得180银币") && settled();
         }},
        // A free cell next to the army: it walks there.
        {"move", 10, none, [] { tapMiddleOf(silverCell(2, 3)); },
         [this, settled] { return sentTo(transport_, "miner!move.action") && silverArmyAt(2, 3) && settled(); }},
        // The raid token, then an enemy cell two columns away: the fight is replayed; its result
        // screen's back returns to the battle, the army on the cell it won.
        {"back from the raid", 90, none,
         [] {
             WKSilverBattleView* view = silverView();
             engine::Array* tokens = view ? view->getTokenArray() : nullptr;
             // Tokens of all four kinds are held: the raid token's button is the last.
             if (tokens && tokens->count() == 4) tapMiddleOf(dynamic_cast<engine::Node*>(tokens->lastObject()));
             if (view && view->getDidAttackToken()) tapMiddleOf(silverCell(1, 5));
         },
         [this] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             if (back && back->isVisible() && result->getNumberOfRunningActions() == 0) tapMiddleOf(back);
             return sentTo(transport_, "miner!attack.action") && !onScreen<WKSingleBattleView>() && silverView() &&
                    silverArmyAt(1, 5);
         }},
        // The detection's price is confirmed as its alert asks; the counts show around the army.
        {"detect", 15, none, [] { tapMiddleOf(silverView() ? silverView()->getDetectBtn() : nullptr); },
         [this, settled] {
             WKSilverBattleView* view = silverView();
             return sentTo(transport_, "miner!detect.action") && view && showsText(view->getContentView(), "5人") &&
                    settled();
         }},
        // The next refresh ends the battle: its alert's button leaves, and the city shows.
        {"end", 30, none, nothing,
         [this, settled] {
             return sentTo(transport_, "miner!quit.action") && !silverView() && currentScene<WKCityScene>() &&
                    hudShown() && settled();
         }},
        // Back in the city, outside the new world area: its outer-city button opens the mine map.
        {"mine map", 15, none, nothing,
         [this, settled] {
             if (WKButton* button = outcityButtonInReach(); button && settled()) tapMiddleOf(button);
             return currentScene<WKMineScene>() && sentTo(transport_, "area!getYKResource") && settled();
         }},
    };
}

}  // namespace host
