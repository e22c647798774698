/*
 * Drives WKSilverBattleView on a main scene against scripted replies, and checks which requests it
 * sends, what it shows and what it leaves in the player's data. A test queues its replies, opens
 * the view, calls deliver(n) to let replies arrive, and steps frames so that the poll and the
 * animations run. The numbers given to deliver(), queriesAfter() and noRequestBeyond() are running
 * totals since the start of the test, and the first refresh counts as 1. The view and the tests
 * share the silver battle record in WKPlayerDataManager: tests change it after the first fill and
 * then call the matching update method. Some tests skip the network and hand a reply straight to
 * requestDidFinish() with the tag of the request it belongs to.
 */
#include "resources/WKSilverBattleView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "city/WKCityScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "app/loaderRegistration.h"
#include "generals/WKDraughtView.h"
#include "core/TarvoMainScene.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/failureForms.h"
#include "widgets/WKBattleTimerLabel.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "resources/WKSilverUnit.h"
#include "resources/silverBattleTestSupport.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"
#include "tutorial/WKGuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Cell = std::pair<int, int>;

// Wraps the body of a reply for the tests that call requestDidFinish(), loadData() or fetchData()
// themselves, so no request has to be queued or delivered first.
engine::Dictionary* silverReply(const std::string& body)
{
    return silvertest::reply(body);
}

// Looks only at the direct children of `parent` and wants the whole text to match. Messages about
// an order hang on the view itself, while the head counts of a detection hang on its content view,
// so the caller has to pass the right one.
bool showsLabel(engine::Node* parent, const std::string& text)
{
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == text) return true;
    }
    return false;
}

// The view opened as its openers open it, on the main scene's top layer.
class WKSilverBattleViewTest : public coretest::MainScenePageTest {
protected:
    // The main scene has to exist before a test body runs, because open() adds the view to its top
    // layer and battlePlayerShows() searches that layer.
    WKSilverBattleViewTest() : MainScenePageTest("resources/silverbattle/") { enterMainScene(); }

    WKSilverBattleView* open()
    {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // view_ is assigned even when create() gives null, so a failed opening comes back to the
        // caller as null and the ASSERT_NE around open() stops the test there.
        view_ = WKSilverBattleView::create(window, engine::Size(WKSilverBattleView::kDesignWidth,
                                                                WKSilverBattleView::kDesignHeight));
        if (view_) main_->getTopLayer()->addChild(view_);
        return view_;
    }

    // Opens the view and lets its first refresh be answered with `fixture`.
    WKSilverBattleView* openWith(const std::string& fixture)
    {
        // The reply has to be queued before open(), since opening the view is what sends the first
        // refresh.
        answer("miner!refresh.action", fixture);
        if (!open()) return nullptr;
        // Uses up delivery number 1. After openWith() the next reply a test waits for is therefore
        // deliver(2), and "nothing more was sent" is noRequestBeyond(1).
        deliver(1);
        return view_;
    }

    // Takes the row first and the column second, the order used by Cell and by the x and y of the
    // requests. Gives null for a place without a cell; the view has to be open already.
    WKSilverUnit* cellAt(int row, int column) const
    {
        for (engine::Object* entry : *view_->getSilverUnits()) {
            auto* cell = static_cast<WKSilverUnit*>(entry);
            if (cell->row() == row && cell->column() == column) return cell;
        }
        return nullptr;
    }

    // Reads the footprints from the cells themselves, through getBoot(). Swords, flags and the
    // decoy are separate sprites in arrays of the view, which is why cellsOf() is needed for
    // those.
    std::set<Cell> cellsWithFootprints() const
    {
        std::set<Cell> cells;
        for (engine::Object* entry : *view_->getSilverUnits()) {
            auto* cell = static_cast<WKSilverUnit*>(entry);
            if (cell->getBoot()) cells.insert({cell->row(), cell->column()});
        }
        return cells;
    }

    // The cells under the sprites of `marks`, from their top-left corners.
    std::set<Cell> cellsOf(engine::Array* marks, float dx, float dy) const
    {
        // Works backwards from a sprite's position by trying each cell. A sprite that fits no cell
        // adds nothing, and two sprites on one cell count once, so the size of the set is not the
        // number of sprites.
        std::set<Cell> cells;
        for (engine::Object* entry : *marks) {
            const engine::Point at = static_cast<engine::Sprite*>(entry)->getPosition();
            for (engine::Object* unit : *view_->getSilverUnits()) {
                auto* cell = static_cast<WKSilverUnit*>(unit);
                // The y from getPosY() runs downwards and the scene's y upwards, hence 636 - y.
                // Cell (3, 3) has px 586 and py 278, so with dx = dy = 36 its mark is sought at
                // (622, 322). The comparison is exact; the offsets must be the very ones the view
                // draws with.
                if (WKSilverBattleView::getPosX(cell->column()) + dx == at.x &&
                    636 - WKSilverBattleView::getPosY(cell->row(), cell->column()) - dy == at.y) {
                    cells.insert({cell->row(), cell->column()});
                }
            }
        }
        return cells;
    }

    // A running fight is a WKSingleBattleView directly on the main scene's top layer, beside the
    // silver battle view and not inside it.
    bool battlePlayerShows() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (dynamic_cast<WKSingleBattleView*>(child)) return true;
        return false;
    }

    // Held through a Ref because the tests on leaving still ask the view for its parent after it
    // has been taken off the top layer.
    engine::Ref<WKSilverBattleView> view_;
};

TEST_F(WKSilverBattleViewTest, OpeningAsksForTheBattle)
{
    ASSERT_NE(open(), nullptr);
    queriesAfter(1);
    // An entry of sent() is the action, its query and, after the #, the tag under which the reply
    // comes back to requestDidFinish().
    EXPECT_THAT(sent(), ElementsAre("miner!refresh?#silver_init"));
    EXPECT_TRUE(WKPlayerDataManager::sharedInstance()->getTempInfo()->valueForKey("hasSilverBattle")->getString() ==
                "false");
}

// Recoveries run once for each form in which the request can fail.
using WKSilverBattleViewTestFailureForms = support::EachFailureForm<WKSilverBattleViewTest>;

// A failed first refresh leaves the view unfilled, so the poll repeats the request under
// silver_init. Under silver_update it would count as a refresh of a battle already on show.
TEST_P(WKSilverBattleViewTestFailureForms, PollBeforeTheFirstFillAsksForItAgain)
{
    support::queueFailure(harness_.http(), "miner!refresh.action", form(), "服务器忙");
    ASSERT_NE(open(), nullptr);
    deliver(1);
    // Six steps of one second are enough for one poll and too short for a second, which is why two
    // requests are expected in total.
    harness_.stepFrames(6, 1.0f);
    queriesAfter(2);
    EXPECT_THAT(sent(), ElementsAre("miner!refresh?#silver_init", "miner!refresh?#silver_init"));
}

TEST_F(WKSilverBattleViewTest, FirstFillPlacesTheCellsAndTheArmy)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    ASSERT_EQ(view_->getSilverUnits()->count(), 14u);
    WKSilverUnit* capital = cellAt(6, 6);
    ASSERT_NE(capital, nullptr);
    // A cell stands 22 to the right of and 25 below the corner that getPosX() and getPosY() give.
    // For (6, 6) that corner is px = 79 * 6 + 349 = 823 and py = 80 * 6 - 40 * 6 + 158 = 398,
    // which makes 845 and 423.
    EXPECT_EQ(capital->getPosition(), engine::Point(845, 636 - 423));
    EXPECT_EQ(capital->getParent(), view_->getContentView());
    // The cell reports back to the view as its delegate although its parent is the content view,
    // so parent and delegate are checked apart.
    EXPECT_EQ(capital->getDelegate(), view_.get());
    ASSERT_NE(view_->getArmyView(), nullptr);
    // The army at (3, 3): px = 79 * 3 + 349 = 586, py = 40 * 3 + 158 = 278.
    EXPECT_EQ(view_->getArmyView()->getPosition(), engine::Point(586 + 34, 636 - 278 - 3));
}

// The first fill changes the tag of later polls from silver_init to silver_update; the request
// itself stays the same.
TEST_F(WKSilverBattleViewTest, PollAfterTheFirstFillGoesWithoutTheBusySign)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    harness_.stepFrames(6, 1.0f);
    queriesAfter(2);
    EXPECT_THAT(sent(), ElementsAre("miner!refresh?#silver_init", "miner!refresh?#silver_update"));
}

TEST_F(WKSilverBattleViewTest, FootprintsOnFriendlyNeighboursAndSwordsOnHostileOnes)
{
    // The field is a hexagonal grid: a cell touches the next ones in its row and in its column,
    // and the two diagonal ones where row and column change in the same direction. From (3, 3)
    // this gives (2, 2) and (4, 4) but leaves out (2, 4) and (4, 2).
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // Around (3, 3): (2, 3) and (4, 4) nobody's, (3, 4) the ally's; (4, 3), (3, 2), (2, 2) Shu's.
    // (4, 2) and (2, 4) are no neighbours of (3, 3).
    EXPECT_EQ(cellsWithFootprints(), (std::set<Cell>{{2, 3}, {3, 4}, {4, 4}}));
    // Swords are drawn 43 right of and 43 below the corner of their cell. For (4, 3), px is 586
    // and py is 358, so the sword stands at (629, 235).
    EXPECT_EQ(cellsOf(view_->getSwordArray(), 43, 43), (std::set<Cell>{{4, 3}, {3, 2}, {2, 2}}));
    // There are 11 flags on 14 cells, so a cell does not get a flag merely by being on the field.
    EXPECT_EQ(view_->getFlagArray()->count(), 11u);
}

TEST_F(WKSilverBattleViewTest, CooldownLeavesNoFootprints)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // Set after the fill, because the test needs the footprints of the first refresh to be there.
    // showBoots() then has to take them away as well as add no new ones.
    WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo()->setActioncd(3000);
    view_->showBoots();
    EXPECT_TRUE(cellsWithFootprints().empty());
}

TEST_F(WKSilverBattleViewTest, ArmyGlidesToANewCellInHalfASecond)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::Sprite* army = view_->getArmyView();
    view_->moveArmyView(2, 3);
    // The tag finds the action only while the glide is running, so this has to be checked before
    // any frame is stepped.
    ASSERT_NE(army->getActionByTag(WKSilverBattleView::kArmyMoveTag), nullptr);
    // 16 frames of 1/30 s are about 0.53 s, just past the half second of the glide, so the army
    // has reached its final place.
    harness_.stepFrames(16, 1.0f / 30);
    // (2, 3): px 586, py 40 * 1 + 158 = 198.
    EXPECT_EQ(army->getPosition(), engine::Point(586 + 34, 636 - 198 - 3));
}

// The army already stands on (3, 3), so there is nothing to animate, and the footprints around it
// have to survive the call.
TEST_F(WKSilverBattleViewTest, MoveToTheSameCellStartsNoGlide)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    view_->moveArmyView(3, 3);
    EXPECT_EQ(view_->getArmyView()->getActionByTag(WKSilverBattleView::kArmyMoveTag), nullptr);
    EXPECT_EQ(cellsWithFootprints(), (std::set<Cell>{{2, 3}, {3, 4}, {4, 4}}));
}

TEST_F(WKSilverBattleViewTest, EndOfTheBattleStopsThePollAndAsksToQuit)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // Queued after the first fill, so the poll and not the opening brings the news that the battle
    // is over.
    answer("miner!refresh.action", "refreshEnded.xml");
    harness_.stepFrames(6, 1.0f);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre("银矿战已经结束"));
    // Eleven seconds are longer than the time in which a running poll would have asked again, so
    // silence here means the poll has stopped.
    harness_.stepFrames(11, 1.0f);
    EXPECT_TRUE(noRequestBeyond(2));

    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    // Only the player's consent sends the quit, and sending it does not yet remove the view: with
    // no reply to the quit, the view stays on the top layer.
    EXPECT_THAT(queriesAfter(3), ElementsAre(HasSubstr("refresh"), HasSubstr("refresh"), HasSubstr("miner!quit.action")));
    EXPECT_EQ(view_->getParent(), main_->getTopLayer());
}

TEST_F(WKSilverBattleViewTest, QuitReplyRemovesTheViewAndShowsTheCity)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!quit.action", "<results><state>1</state><msg></msg></results>");
    // Calls the sender directly, without the question that the back button puts first. Removal
    // depends on the reply, so the answer is queued beforehand.
    view_->sendCmdQuit();
    deliver(2);
    // The third request comes from the city that has taken over, not from this view, so only two
    // replies are delivered while three requests are expected.
    queriesAfter(3);
    EXPECT_EQ(view_->getParent(), nullptr);
    // The city asks for itself.
    EXPECT_THAT(sent(), ElementsAre("miner!refresh?#silver_init", "miner!quit?#quit", "mainCity?#mainCity"));
}

// A fight found in a poll's reply starts the battle player and also leaves its message, its
// winning side and the battle type in the shared data, where they can be read while it plays.
TEST_F(WKSilverBattleViewTest, FightOfARefreshPlaysOnceOverTheView)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answer("miner!refresh.action", "refreshFight.xml");
    harness_.stepFrames(6, 1.0f);
    deliver(2);
    EXPECT_TRUE(battlePlayerShows());
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    EXPECT_EQ(battle->getMessage()->getString(), "获得铜钱100");
    EXPECT_EQ(battle->getWinSide(), 1);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getTempInfo()->valueForKey("battleType")->getString(),
              "singleBattle_s");
}

TEST_P(WKSilverBattleViewTestFailureForms, RefusedFirstFillIsToldOnceAndAskedForAgainQuietly)
{
    // One failure is queued for each of the three requests: the first refresh and two polls. The
    // last has another text, so an alert raised for it could not be mistaken for the first one.
    support::queueFailure(harness_.http(), "miner!refresh.action", form(), "服务器忙");
    support::queueFailure(harness_.http(), "miner!refresh.action", form(), "服务器忙");
    support::queueFailure(harness_.http(), "miner!refresh.action", form(), "服务器还忙");
    ASSERT_NE(open(), nullptr);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器忙")));
    // Keeps the first panel so that the later check compares the panel itself. A new alert with
    // the same text would pass a comparison of texts alone.
    engine::Ref<WKAlertPanel> first(lastAlert());
    // The poll asks for the first fill again and is refused again: the alert the player has not
    // closed yet stays, no other takes its place.
    harness_.stepFrames(6, 1.0f);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器忙")));
    EXPECT_EQ(lastAlert(), first.get());
    // As long as this is false, polls go on under silver_init and count as further tries of the
    // first fill.
    EXPECT_FALSE(view_->isFilled());

    // Closed, it does not come back with every later refusal.
    lastAlert()->acceptButtonTapped(nullptr);
    harness_.stepFrames(6, 1.0f);
    deliver(3);
    EXPECT_THAT(alertTexts(), testing::IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("miner!refresh?#silver_init", "miner!refresh?#silver_init",
                                    "miner!refresh?#silver_init"));
}

// Before the first fill the player has not entered the battle, so the back button leaves at once:
// no question, no quit request and no reply to wait for. After the fill the same button asks
// first.
TEST_F(WKSilverBattleViewTest, RefusedFirstFillStillLeavesTheWayBackToTheCity)
{
    refuseWith("miner!refresh.action", "服务器忙");
    ASSERT_NE(open(), nullptr);
    deliver(1);
    lastAlert()->acceptButtonTapped(nullptr);
    // The button has to exist even though no refresh was ever answered, so it cannot depend on the
    // data of a reply.
    ASSERT_NE(view_->backButton(), nullptr);
    EXPECT_EQ(view_->backButton()->getParent(), view_.get());
    view_->backButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Checked straight after the tap with no frames stepped, so the removal has to happen within
    // the button's own handler.
    EXPECT_EQ(view_->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr);
    for (const std::string& request : sent()) {
        EXPECT_EQ(request.find("miner!quit"), std::string::npos) << "no quit for a fight never entered";
    }
}

// Both fights use the one single-battle record of WKPlayerDataManager. If the poll's fight took it
// over while the raid is playing, the player would be running on another fight's data, so the
// second fight is kept until the first has left the top layer.
TEST_F(WKSilverBattleViewTest, AFightArrivingWhileAnotherPlaysWaitsForItsOwnTurn)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!attack.action",
               support::readFile(support::Harness::fixtureRoot() + "campaign/replies/attack-replay.xml"));
    view_->attackSilver(1, 5, 1);
    deliver(2);
    ASSERT_TRUE(battlePlayerShows());
    // Kept for comparing addresses: as long as the manager returns this very object, the raid's
    // record has not been replaced.
    WKSingleBattleXmlInfo* raid = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    ASSERT_NE(raid, nullptr);

    answer("miner!refresh.action", "refreshFight.xml");
    harness_.stepFrames(6, 1.0f);
    deliver(3);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo(), raid) << "the raid's record stays";

    // The raid's fight is over: the next poll plays the one kept.
    for (engine::Node* child : std::vector<engine::Node*>(main_->getTopLayer()->getChildren())) {
        // The loop runs over a copy of the child list, because removeFromParent() changes the
        // layer's own list and would upset an iteration over it.
        if (dynamic_cast<WKSingleBattleView*>(child)) child->removeFromParent();
    }
    // This reply holds no fight, so a battle that shows now can only be the one kept from the poll
    // before.
    answer("miner!refresh.action", "refresh.xml");
    harness_.stepFrames(6, 1.0f);
    // The test does not wait for this poll's reply: the kept fight is expected to start when the
    // poll comes round.
    EXPECT_TRUE(battlePlayerShows());
    WKSingleBattleXmlInfo* kept = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    ASSERT_NE(kept, raid);
    ASSERT_NE(kept->getReport(), nullptr);
    // The message is the one from refreshFight.xml, which shows that the kept fight is played and
    // not the raid a second time.
    EXPECT_EQ(kept->getReport()->getMessage(), "获得铜钱100");
}

// With an error text there is no data, so the dictionary is null and must not be read. The same
// error twice in a row leaves a single alert, and the 14 cells stay.
TEST_F(WKSilverBattleViewTest, ErrorShowsItsTextAndChangesNothing)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    view_->requestDidFinish("silver_update", nullptr, "网络错误");
    view_->requestDidFinish("silver_update", nullptr, "网络错误");
    EXPECT_THAT(alertTexts(), ElementsAre("网络错误"));
    EXPECT_EQ(view_->getSilverUnits()->count(), 14u);
}

// --- Orders ---

TEST_F(WKSilverBattleViewTest, MoveReplyRedrawsTheMarksAndRestartsTheActionCountdown)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // Move-token mode is switched on first, so the end of the test can show that a move reply
    // leaves it on.
    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(0)));  // move-token mode
    ASSERT_TRUE(view_->getDidMoveToken());
    // Kept for its address and its count: if the reply made the view build a new token array, the
    // comparison at the end would fail.
    engine::Array* tokensBefore = view_->getTokenArray();
    const unsigned tokenCount = tokensBefore->count();
    // The army went to (2, 3), a cell now Wei's, and must wait 30 s; the decoy and the
    // double-mining mark moved with it.
    answerWith("miner!move.action",
               "<results><state>1</state>"
               "<silver><x>3</x><y>3</y><nation>1</nation><desc>矿33</desc></silver>"
               "<silver><x>2</x><y>3</y><nation>1</nation><desc>矿23</desc></silver>"
               "<silver><x>1</x><y>3</y><nation>2</nation><desc>矿13</desc></silver>"
               "<self><x>2</x><y>3</y><actioncd>30000</actioncd><miningcd>0</miningcd><mnation>3</mnation>"
               "<nation>1</nation><token1>1</token1><token2>1</token2><token3>1</token3><token4>3</token4></self>"
               "<shadow><x>3</x><y>3</y></shadow><buf><x>2</x><y>3</y></buf></results>");
    view_->moveSilver(2, 3, 1);
    deliver(2);
    // The row travels as x and the column as y, and the third argument of moveSilver() becomes
    // useToken.
    EXPECT_EQ(sent().back(), "miner!move?x=2&y=3&useToken=1&#silver_move");

    WKSilverUnit* target = cellAt(2, 3);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getNation(), 1);
    // The reply gives the cooldown in milliseconds and the timer counts seconds: 30000 becomes 30.
    EXPECT_EQ(view_->getActionTimer()->getNumberOfTime(), 30);
    // Flags of the three cells the reply lists; (1, 3) lies next to (2, 3) and is Shu's: a sword.
    EXPECT_EQ(view_->getFlagArray()->count(), 3u);
    // Marks are worked out around the army's new cell. (2, 3) and (3, 3) are the player's own
    // nation 1, so the only hostile neighbour in the reply is (1, 3).
    EXPECT_EQ(cellsOf(view_->getSwordArray(), 43, 43), (std::set<Cell>{{1, 3}}));
    EXPECT_EQ(cellsOf(view_->getShadowArray(), 36, 36), (std::set<Cell>{{3, 3}}));
    // cellsOf() takes an array, so the single double-mining sprite is wrapped in one. Its offsets
    // are 38 and 7: on (2, 3), with px 586 and py 198, it stands at (624, 431).
    engine::Array* mark = engine::Array::create();
    mark->addObject(view_->getDoubleBuffView());
    EXPECT_EQ(cellsOf(mark, 38, 7), (std::set<Cell>{{2, 3}}));
    ASSERT_NE(view_->getArmyView()->getActionByTag(WKSilverBattleView::kArmyMoveTag), nullptr);
    harness_.stepFrames(16, 1.0f / 30);
    EXPECT_EQ(view_->getArmyView()->getPosition(), engine::Point(586 + 34, 636 - 198 - 3));
    // The mode and the token buttons stay as they were until the next refresh.
    EXPECT_TRUE(view_->getDidMoveToken());
    EXPECT_EQ(view_->getTokenArray(), tokensBefore);
    EXPECT_EQ(view_->getTokenArray()->count(), tokenCount);
}

// One outcome of a raid: the winning side written into the reply, whether the battle player has to
// appear, and the cell, row first, on which the army has to end.
struct RaidCase {
    // Becomes part of the test's name through the generator below, so it has to be unique in the
    // table and made of letters, digits or underscores.
    const char* name;
    const char* winside;  // null: the reply holds no fight
    bool played;
    Cell army;
};

const RaidCase kRaidCases[] = {
    {"WonFightMovesTheArmyToTheCell", "1", true, {1, 5}},
    {"LostFightLeavesTheArmy", "2", true, {3, 3}},
    {"NoFightPlaysAndMovesNothing", nullptr, false, {3, 3}},
};

// Joins the ordinary fixture with a RaidCase parameter, so openWith() and the other helpers work
// in the parameterised test as well.
class WKSilverBattleViewRaidTest : public WKSilverBattleViewTest, public testing::WithParamInterface<RaidCase> {};

TEST_P(WKSilverBattleViewRaidTest, RaidReplyReplaysItsFightAndRestartsTheActionCountdown)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    WKSilverBattleSelfInfo* own = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo();
    // The raid reply brings no new cooldown of its own, so the restarted timer has to take this
    // value from the record: 45000 ms becomes 45 s.
    own->setActioncd(45000);
    // A timer that shows something else beforehand proves that the 45 at the end comes from a
    // restart and was not there already.
    view_->getActionTimer()->setNumberOfTime(3);
    std::string xml = "<results><state>1</state></results>";
    if (GetParam().winside) {
        xml = support::readFile(support::Harness::fixtureRoot() + "campaign/replies/attack-replay.xml");
        const std::string won = "<winside>1</winside>";
        // The shared fixture is a fight won by side 1; swapping this element turns it into a
        // defeat. If the element were not in the fixture, find() would give npos and replace()
        // would throw, so a changed fixture makes the test fail loudly.
        xml.replace(xml.find(won), won.size(), std::string("<winside>") + GetParam().winside + "</winside>");
    }
    answerWith("miner!attack.action", xml);
    view_->attackSilver(1, 5, 1);
    deliver(2);
    // The tag silver_attack,1,5 carries the target cell with it, so the cell is known again when
    // the reply arrives.
    EXPECT_EQ(sent().back(), "miner!attack?x=1&y=5&useToken=1&#silver_attack,1,5");
    EXPECT_EQ(battlePlayerShows(), GetParam().played);
    // x is the row and y the column here too. A win writes the target (1, 5) into the player's own
    // record; a defeat or a reply without a fight leaves (3, 3).
    EXPECT_EQ(Cell(own->getX(), own->getY()), GetParam().army);
    // A won raid makes the army glide, so the half second has to pass before its place is read.
    // For (1, 5), px is 744 and py is 38, which puts the army at (778, 595).
    harness_.stepFrames(16, 1.0f / 30);
    const int px = WKSilverBattleView::getPosX(GetParam().army.second);
    const int py = WKSilverBattleView::getPosY(GetParam().army.first, GetParam().army.second);
    EXPECT_EQ(view_->getArmyView()->getPosition(), engine::Point(px + 34, 636 - py - 3));
    EXPECT_EQ(view_->getActionTimer()->getNumberOfTime(), 45);
}

INSTANTIATE_TEST_SUITE_P(Fights, WKSilverBattleViewRaidTest, testing::ValuesIn(kRaidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Buttons start at x = 10 with a step of 58, so the fourth stands at 10 + 3 * 58 = 184. The
// fixture holds all four kinds of token, and other tests pick a button by its index in this array.
TEST_F(WKSilverBattleViewTest, TokenButtonsStandFiftyEightApart)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::Array* tokens = view_->getTokenArray();
    ASSERT_EQ(tokens->count(), 4u);
    std::vector<engine::Point> places;
    for (engine::Object* entry : *tokens) places.push_back(static_cast<engine::Node*>(entry)->getPosition());
    EXPECT_THAT(places, ElementsAre(engine::Point(10, 10), engine::Point(68, 10), engine::Point(126, 10),
                                    engine::Point(184, 10)));
}

// The modes exclude each other: choosing the raid switches the move off together with its hint,
// and a second tap on the same button switches the raid off. Changing modes is local and sends
// nothing.
TEST_F(WKSilverBattleViewTest, ModeButtonsSwitchOverAndOff)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(0)));  // move
    EXPECT_TRUE(view_->getDidMoveToken());
    EXPECT_TRUE(view_->getMoveTip()->isVisible());
    // In move-token mode the ordinary footprints of the neighbouring cells are gone, so they do
    // not suggest the usual step to the player.
    EXPECT_TRUE(cellsWithFootprints().empty());

    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(3)));  // raid
    EXPECT_FALSE(view_->getDidMoveToken());
    EXPECT_TRUE(view_->getDidAttackToken());
    EXPECT_FALSE(view_->getMoveTip()->isVisible());
    EXPECT_TRUE(view_->getAttackTip()->isVisible());

    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(3)));
    EXPECT_FALSE(view_->getDidAttackToken());
    EXPECT_FALSE(view_->getAttackTip()->isVisible());
    EXPECT_TRUE(noRequestBeyond(1));
}

// The conscription button has two effects. With a mode switched on, the first tap only cancels
// that mode; with none on, the tap sends the request. This is why the same button is tapped twice
// and only the second tap adds a request.
TEST_F(WKSilverBattleViewTest, ConscriptionTokenCancelsAModeAndSendsNothing)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(2)));  // harassment
    ASSERT_TRUE(view_->getDidMolestToken());
    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(1)));
    EXPECT_FALSE(view_->getDidMolestToken());
    EXPECT_FALSE(view_->getMolestTip()->isVisible());
    EXPECT_TRUE(noRequestBeyond(1));

    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(1)));
    queriesAfter(2);
    EXPECT_EQ(sent().back(), "miner!repopulation?#token_repopulation");
}

// With the last move token gone its button disappears, so its mode has to end too, or the player
// would be left in a mode with no button to switch it off.
TEST_F(WKSilverBattleViewTest, TokenThatRunsOutTakesItsModeAndHint)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    tap(static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(0)));
    ASSERT_TRUE(view_->getDidMoveToken());
    WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo()->setToken1(0);
    view_->updateTokens();
    // The array is asked for again after the update. With three buttons left, an index no longer
    // has to mean the token it meant before.
    EXPECT_EQ(view_->getTokenArray()->count(), 3u);
    EXPECT_FALSE(view_->getDidMoveToken());
    EXPECT_FALSE(view_->getMoveTip()->isVisible());
}

// The tap sends the request, and the reply does two things: its cooldown goes into the shared
// record in milliseconds, and the copper gained appears in a label directly on the view.
TEST_F(WKSilverBattleViewTest, MiningReplyShowsTheGain)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!mining.action", "<results><state>1</state><miningcd>60000</miningcd><copper>180</copper></results>");
    tap(view_->getMineBtn());
    deliver(2);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo()->getMiningcd(), 60000);
    bool shown = false;
    for (engine::Node* child : view_->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == "获得180银币") shown = true;
    }
    EXPECT_TRUE(shown);
}

// Detection takes two requests. The first only asks for the price, the question quotes it, and the
// second, which spends the gold, goes out when the player accepts.
TEST_F(WKSilverBattleViewTest, DetectionSpendsGoldOnlyAfterConfirmation)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!getDetectInfo.action", "<results><state>1</state><cost>96</cost></results>");
    tap(view_->getDetectBtn());
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费96金币，侦查周围银矿人数吗？"));
    EXPECT_TRUE(noRequestBeyond(2));
    lastAlert()->acceptButtonTapped(nullptr);
    EXPECT_THAT(queriesAfter(3).back(), HasSubstr("miner!detect.action"));
}

// Follows the same two steps as detection but takes the other way out: after a refusal the price
// request stays the last one sent.
TEST_F(WKSilverBattleViewTest, DecoySpendsGoldOnlyAfterConfirmation)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!getShadowInfo.action", "<results><state>1</state><cost>92</cost></results>");
    tap(view_->getShadowBtn());
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费92金币，创建一个幻影吗？"));
    EXPECT_TRUE(noRequestBeyond(2));
    lastAlert()->cancelButtonTapped(nullptr);
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKSilverBattleViewTest, DetectionCountsShowAndFade)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // Two cells are reported, one with a count of 0. An empty cell gets its label as well, since
    // "nobody there" is a result the player has paid for.
    view_->requestDidFinish("silver_detect", silverReply("<cost>96</cost><silver><x>2</x><y>3</y><count>4</count></silver>"
                                                         "<silver><x>4</x><y>4</y><count>0</count></silver>"), nullptr);
    std::vector<std::string> counts;
    for (engine::Node* child : view_->getContentView()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) counts.push_back(label->getString());
    }
    EXPECT_THAT(counts, ElementsAre("4人", "0人"));
    // Nine seconds are more than the labels last. They have to be removed from the content view,
    // not just made invisible, for the second search to come back empty.
    harness_.stepFrames(9, 1.0f);
    counts.clear();
    for (engine::Node* child : view_->getContentView()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) counts.push_back(label->getString());
    }
    EXPECT_TRUE(counts.empty());
}

// The price in the question is already known from the refresh, so no request goes out before the
// player accepts; detection and the decoy have to ask for theirs first.
TEST_F(WKSilverBattleViewTest, GoldInspirationAsksWithItsPriceFirst)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    view_->cmdGoldInsprite(nullptr, 0);
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费20金币鼓舞士气吗？"));
    EXPECT_TRUE(noRequestBeyond(1));
    answerWith("inspire!silver.action", "<results><state>1</state><succ>1</succ><attlv>3</attlv><deflv>2</deflv>"
                                        "<ability>2</ability><gold>40</gold></results>");
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(2);
    EXPECT_THAT(sent().back(), "inspire!silver?inspireType=2&#goldInspire");
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    // The reply names 40 but the record keeps the 20 that the player agreed to, and the success
    // label quotes this 20 too.
    EXPECT_EQ(battle->getInspireInfo()->getGold(), 20);
    EXPECT_EQ(view_->getAttackLv()->getString(), "3");
    bool shown = false;
    for (engine::Node* child : view_->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == "您已花费20金币，鼓舞成功。") shown = true;
    }
    EXPECT_TRUE(shown);
}

// Paying with merit needs no question, so the tap sends inspireType=1 directly. The reply already
// names 150, while the label has to quote the 100 known before it. The abilities arrive as a list
// with commas, and 2 is among the new ones.
TEST_F(WKSilverBattleViewTest, MeritInspirationGoesAtOnceAndQuotesThePriceKnownBefore)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("inspire!silver.action", "<results><state>1</state><succ>1</succ><attlv>3</attlv><deflv>2</deflv>"
                                        "<ability>1,2,3</ability><jungong>150</jungong></results>");
    tap(view_->getNormalInspire());
    deliver(2);
    EXPECT_EQ(sent().back(), "inspire!silver?inspireType=1&#normalInspire");
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_TRUE(showsLabel(view_.get(), "您已花费100军功，鼓舞成功。"));
    EXPECT_EQ(view_->getDefendLv()->getString(), "2");
    EXPECT_TRUE(view_->isHaveAbility(2));
}

TEST_F(WKSilverBattleViewTest, DetectionWithItsConfirmationSwitchedOffGoesAtOnce)
{
    WKGoldConfirmManager* confirms = WKGoldConfirmManager::sharedInstance();
    // The settings are loaded before one of them is changed. Here 96 is the id under which
    // detection is confirmed; the cost of 96 in the price reply further down is a separate value.
    confirms->loadData(silverReply("<state>1</state><goldconfirmshow><gc><id>96</id><state>0</state></gc>"
                                   "<gc><id>92</id><state>0</state></gc></goldconfirmshow>"));
    confirms->setNeedsConfirm(96, false);
    ASSERT_FALSE(confirms->needsConfirm(96));
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    answerWith("miner!getDetectInfo.action", "<results><state>1</state><cost>96</cost></results>");
    answerWith("miner!detect.action", "<results><state>1</state><cost>120</cost>"
                                      "<silver><x>2</x><y>3</y><count>4</count></silver></results>");
    tap(view_->getDetectBtn());
    deliver(2);
    // With the question skipped, the price reply itself sets off the detection, so two replies
    // arrive with no tap between them. The detection's own reply says 120, which the label must
    // not quote.
    deliver(3);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("silver_init"), "miner!getDetectInfo?#getDetectInfo",
                                    "miner!detect?#silver_detect"));
    // The price as the view knew it before the detection's own reply.
    EXPECT_TRUE(showsLabel(view_.get(), "花费96金币，侦查周围银矿人数成功"));
    // Two different parents: the message about the gold is a child of the view, the head count a
    // child of the content view where the cells are.
    EXPECT_TRUE(showsLabel(view_->getContentView(), "4人"));
}

// With succ at 0 the other values of the reply must be ignored. It claims an attack level of 9,
// yet both the label and the record keep 2.
TEST_F(WKSilverBattleViewTest, RefusedInspirationShowsTheMessageAndKeepsTheLevels)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    view_->requestDidFinish("normalInspire", silverReply("<succ>0</succ><attlv>9</attlv><message>军功不足</message>"), nullptr);
    EXPECT_EQ(view_->getAttackLv()->getString(), "2");
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getInspireInfo()->getAttlv(), 2);
}

struct VipCase {
    const char* name;
    int vip;
    bool goldShown;
};

// Levels 4 and 5 stand on either side of the limit, so a comparison that is off by one shows up.
const VipCase kVipCases[] = {{"LevelZero", 0, false}, {"LevelFour", 4, false}, {"LevelFive", 5, true}};

class WKSilverBattleViewVipTest : public WKSilverBattleViewTest, public testing::WithParamInterface<VipCase> {};

TEST_P(WKSilverBattleViewVipTest, GoldInspirationFromVipFive)
{
    // Set before the view opens, so that the level is already in place when the view decides
    // whether to show the gold button.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setVip(GetParam().vip);
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    EXPECT_EQ(view_->getGoldInspire()->isVisible(), GetParam().goldShown);
    EXPECT_TRUE(view_->getNormalInspire()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Levels, WKSilverBattleViewVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Status panel ---

TEST_F(WKSilverBattleViewTest, PanelStandsOnItsBackgroundWithItsTitle)
{
    // The expected places follow from the size of the background picture. The title's x of 145 is
    // w / 2 + 10, shared by both timers, and its y of 207 is h - 39. The timers stand at h - 70 =
    // 176 and h - 98 = 148.
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::LayerColor* hud = view_->getHudView();
    ASSERT_NE(hud, nullptr);
    // front() on an empty list is undefined behaviour, so the test has to stop here if the panel
    // has no children.
    ASSERT_FALSE(hud->getChildren().empty());
    // The background picture is 270 x 246: w / 2 = 135, h = 246.
    auto* background = dynamic_cast<engine::Sprite*>(hud->getChildren().front());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(shows(background, "battle/legiobattle/campaign_lefttop_bg.png"));
    EXPECT_EQ(background->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(background->getPosition(), engine::Point(8, 232));
    // The title is found by its text among the panel's children. Should several labels carry that
    // text, the last one would be taken.
    engine::LabelTTF* title = nullptr;
    for (engine::Node* child : hud->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == "银矿战") title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Point(145, 207));
    EXPECT_EQ(title->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(title->getColor(), engine::Color3B(202, 207, 156));
    // The rest of the panel from the same w and h.
    EXPECT_EQ(view_->getSoldierNum()->getPosition(), engine::Point(161, 27));
    EXPECT_EQ(static_cast<engine::Node*>(view_->getAbilitys()->objectAtIndex(3))->getPosition(), engine::Point(204, 83));
    EXPECT_EQ(view_->getDefNum()->getPosition(), engine::Point(2, -12));
    EXPECT_EQ(view_->getAttackLv()->getPosition(), engine::Point(67 + 45, 101));
    EXPECT_EQ(view_->getDefendLv()->getPosition(), engine::Point(202 + 15, 101));
    EXPECT_EQ(view_->getActionTimer()->getPosition(), engine::Point(145, 176));
    EXPECT_EQ(view_->getMiningTimer()->getPosition(), engine::Point(145, 148));
}

TEST_F(WKSilverBattleViewTest, BackButtonAsksBeforeLeaving)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::ControlButton* back = view_->backButton();
    ASSERT_NE(back, nullptr);
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(back->getAnchorPoint(), engine::Point(0, 1));
    // With the anchor at (0, 1) this is the button's top left corner: it touches the top edge, 200
    // scaled units in from the right edge.
    EXPECT_EQ(back->getPosition(), engine::Point(window.width - 200 * s, window.height));

    tap(back);
    EXPECT_THAT(alertTexts(), ElementsAre("您正在银矿战中，返回主城后，再次进入银矿战会返回大本营。"));
    lastAlert()->cancelButtonTapped(nullptr);
    EXPECT_TRUE(noRequestBeyond(1));

    // The second tap shows that a cancelled question can be asked again. Only after accepting does
    // request number 2, the quit, go out.
    tap(back);
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    EXPECT_EQ(queriesAfter(2).size(), 2u);
    EXPECT_EQ(sent().back(), "miner!quit?#quit");
}

TEST_F(WKSilverBattleViewTest, InspirationCountdownStartsFromItsCooldownAndRestartsAfterAnInspiration)
{
    std::string fixture = fixtureText("replies/refresh.xml");
    const std::string zero = "<inspirecd>0</inspirecd>";
    // Changes only the cooldown in the ordinary fixture. 90500 ms is chosen between two whole
    // seconds: the countdown has to start at 90, so the remainder is cut off and not rounded up.
    fixture.replace(fixture.find(zero), zero.size(), "<inspirecd>90500</inspirecd>");
    answerWith("miner!refresh.action", fixture);
    ASSERT_NE(open(), nullptr);
    deliver(1);
    WKBattleTimerLabel* countdown = view_->getInspireTimer();
    ASSERT_NE(countdown, nullptr);
    // The countdown belongs to the view and not to the status panel, so its place is counted from
    // the window's top left corner: 273 to the right and 184 down, both scaled.
    EXPECT_EQ(countdown->getParent(), view_.get());
    EXPECT_EQ(countdown->getNumberOfTime(), 90);
    EXPECT_TRUE(countdown->getIsRunTimer());
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(countdown->getPosition(), engine::Point(273 * s, window.height - 184 * s));

    harness_.stepFrames(3, 1.0f);
    // Lets the countdown move first, so that the 120 below can only come from a restart.
    EXPECT_LT(countdown->getNumberOfTime(), 90);
    view_->requestDidFinish("normalInspire", silverReply("<succ>1</succ><attlv>3</attlv><inspirecd>120000</inspirecd>"),
                            nullptr);
    EXPECT_EQ(countdown->getNumberOfTime(), 120);
    // A refused inspiration restarts it from the cooldown as it was.
    view_->requestDidFinish("goldInspire", silverReply("<succ>0</succ><message>金币不足</message>"), nullptr);
    EXPECT_EQ(countdown->getNumberOfTime(), 120);
}

TEST_F(WKSilverBattleViewTest, OwnNationBonusShowsItsLevel)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // The fixture: Wei (the player's nation) at level 1.
    EXPECT_TRUE(view_->getNationBuffDesc()->isVisible());
    EXPECT_EQ(view_->getNationBuffDesc()->getString(), "国家加成：\n同仇敌忾\n攻防+10%");
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    // Gives the record a bonus for nation 2 alone. The player is of nation 1 and now has none, so
    // both the text and the picture have to disappear, although another nation's bonus is known.
    battle->fetchData(silverReply("<nations><nation>2</nation><effect>3</effect></nations>"));
    view_->updateNationBuff();
    EXPECT_FALSE(view_->getNationBuffDesc()->isVisible());
    EXPECT_FALSE(view_->getNationBuffPic()->isVisible());
}

TEST_F(WKSilverBattleViewTest, DefenceCountAndMiningLine)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    EXPECT_EQ(view_->getDefNum()->getString(), "成功防御了： 2次进攻");
    EXPECT_EQ(view_->getMiningInfo()->getString(), "采矿收益加倍");
    EXPECT_EQ(view_->getAttackLv()->getString(), "2");
    EXPECT_EQ(view_->getDefendLv()->getString(), "1");
}

TEST_F(WKSilverBattleViewTest, MineButtonOffWhileMiningCoolsDown)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    EXPECT_TRUE(view_->getMineBtn()->isEnabled());
    WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo()->setMiningcd(61000);
    // Changing the record does not touch the screen by itself; updateMiningCD() carries it over to
    // the button and to the timer, where 61000 ms becomes 61 s.
    view_->updateMiningCD();
    EXPECT_FALSE(view_->getMineBtn()->isEnabled());
    EXPECT_EQ(view_->getMiningTimer()->getNumberOfTime(), 61);
}

TEST_F(WKSilverBattleViewTest, HalfASecondOfMiningCooldownCountsAsNoneButKeepsTheButtonOff)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // The button looks at the milliseconds and the timer at whole seconds. 500 ms is not 0, so the
    // button stays off, while 500 / 1000 gives 0 s and the timer already says that mining is
    // possible.
    WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo()->setMiningcd(500);
    view_->updateMiningCD();
    harness_.stepFrames(2, 1.0f);
    EXPECT_EQ(view_->getMiningTimer()->getString(), "当前可以挖矿");
    EXPECT_FALSE(view_->getMineBtn()->isEnabled());
}

TEST_F(WKSilverBattleViewTest, AbilitiesHeldAreTheListedNumbers)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    // The fixture holds 1 and 3 but not 2, which shows that each number is looked up in the list
    // and is not treated as a level that includes the lower ones.
    EXPECT_TRUE(view_->isHaveAbility(1));
    EXPECT_FALSE(view_->isHaveAbility(2));
    EXPECT_TRUE(view_->isHaveAbility(3));
    WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getInspireInfo()->setAbility(engine::String::create(""));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(view_->isHaveAbility(k)) << k;
}

TEST_F(WKSilverBattleViewTest, TutorialFramesTheHomeCellsAndTheCountdown)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");  // its guide frame
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::Array* drawn = WKGuideManager::sharedInstance()->getCurDrawSprite();
    ASSERT_NE(drawn, nullptr);
    // The guide manager is shared and may already hold sprites, so the checks count from what was
    // there before.
    const unsigned before = drawn->count();
    // "home" adds three frames, one for each home cell, "cd" adds one on the status panel, and a
    // name it does not know adds nothing and raises no error.
    view_->markSilverBattle("home");
    ASSERT_EQ(drawn->count(), before + 3);
    // calPos of (0, 0), (3, 6) and (6, 3): (371, 183), (79 * 6 + 371, 80 * 3 - 40 * 6 + 183), (608, 543).
    EXPECT_EQ(static_cast<engine::Node*>(drawn->objectAtIndex(before))->getPosition(), engine::Point(371, 183));
    EXPECT_EQ(static_cast<engine::Node*>(drawn->objectAtIndex(before + 1))->getPosition(), engine::Point(845, 183));
    EXPECT_EQ(static_cast<engine::Node*>(drawn->objectAtIndex(before + 2))->getPosition(), engine::Point(608, 543));
    view_->markSilverBattle("cd");
    ASSERT_EQ(drawn->count(), before + 4);
    EXPECT_EQ(static_cast<engine::Node*>(drawn->lastObject())->getParent(), view_->getHudView());
    view_->markSilverBattle("other");
    EXPECT_EQ(drawn->count(), before + 4);
}

TEST_F(WKSilverBattleViewTest, ConscriptionShowsTheTroopsGained)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    ASSERT_NE(player, nullptr);
    player->setForces(500);
    player->setMaxForces(2000);
    // Shows 500 and also fixes it as the starting value. The gain is the difference from the
    // troops known to the view before the reply, 800 - 500 = 300, so this call has to come before
    // the new value is set.
    view_->updateForces();
    EXPECT_EQ(view_->getSoldierNum()->getString(), "500/2000");
    player->setForces(800);  // as the reply's player values leave it
    view_->requestDidFinish("token_repopulation", silverReply("<message></message>"), nullptr);
    EXPECT_EQ(view_->getSoldierNum()->getString(), "800/2000");
    bool shown = false;
    for (engine::Node* child : view_->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == "兵力+300") shown = true;
    }
    EXPECT_TRUE(shown);
}

TEST_F(WKSilverBattleViewTest, ConscriptionGainFromOneEndOfTheIntRangeToTheOtherIsExact)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    ASSERT_NE(player, nullptr);
    // 2147483648 does not fit a 32-bit int, so the literal has a wider type; after the minus sign
    // the value fits again and reaches setForces() exactly.
    player->setForces(-2147483648);
    player->setMaxForces(2000);
    view_->updateForces();
    player->setForces(2147483647);
    view_->requestDidFinish("token_repopulation", silverReply("<message></message>"), nullptr);
    bool shown = false;
    for (engine::Node* child : view_->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // 2147483647 - (-2147483648) = 4294967295 is more than an int can hold, so the gain has to
        // be calculated in a wider type. In int the subtraction would overflow, which is undefined
        // behaviour.
        if (label && label->getString() == "兵力+4294967295") shown = true;
    }
    EXPECT_TRUE(shown);
}

TEST_F(WKSilverBattleViewTest, ConscriptionPageOpensOverTheViewAndClosesWithTheNewTroops)
{
    // The conscription page and its close button as the generals' tests keep them.
    registerLayoutLoaders();
    // The layout file and the search paths have to be in place before the button is tapped,
    // because the page is built during that tap.
    ASSERT_TRUE(layouts_.write("ui/zhengbing", support::readFile(support::Harness::fixtureRoot() +
                                                                 "generals/draught/zhengbing.json")));
    engine::FileUtils::sharedFileUtils()->addSearchPath("generals/draught");
    engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    ASSERT_NE(view_->getPopulation(), nullptr);
    tap(view_->getPopulation());
    WKDraughtView* page = view_->getDraughtView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), view_.get());
    // Request number 2 is sent by the page for its own data as soon as it opens.
    EXPECT_THAT(queriesAfter(2).back(), HasSubstr("getRecruitInfo"));

    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setForces(1234);
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setMaxForces(5000);
    // Closing does more than take the page away: it also reads the troops again, so numbers
    // changed while the page was open appear in the panel.
    view_->closeDraughtView(nullptr, 0);
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(view_->getSoldierNum()->getString(), "1234/5000");
}

TEST_F(WKSilverBattleViewTest, OneAbilityTooltipAtATime)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    engine::Array* abilities = view_->getAbilitys();
    ASSERT_EQ(abilities->count(), 4u);
    view_->showAbilityTip(abilities->objectAtIndex(0), 0);
    // Kept so that the first tooltip can be asked for its parent after the second has replaced it.
    engine::Sprite* first = view_->getAbilityTip();
    ASSERT_NE(first, nullptr);
    view_->showAbilityTip(abilities->objectAtIndex(2), 0);
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(view_->getAbilityTip(), nullptr);
    auto* text = dynamic_cast<engine::LabelTTF*>(view_->getAbilityTip()->getChildren().front());
    ASSERT_NE(text, nullptr);
    // The text belongs to the ability handed in as the sender, here the third one, so the order of
    // the ability array decides which text appears.
    EXPECT_EQ(text->getString(), "连战:增加连胜数");
}

// A pair of nations and the picture it calls for. `ally` goes into the record as mnation and
// `nation` as the player's own; 1 is Wei, 2 Shu and 3 Wu.
struct AllianceCase {
    const char* name;
    int ally;
    int nation;
    int shown;  // 0 none, 1 Wei-Shu, 2 Wei-Wu, 3 Wu-Shu
};

// Each pair stands here in both orders, because the picture depends on the two nations and not on
// which of them is the player's. Both -1 and 0 mean that there is no ally.
const AllianceCase kAllianceCases[] = {
    {"WeiWithShu", 1, 2, 1}, {"WeiWithWu", 1, 3, 2}, {"ShuWithWei", 2, 1, 1}, {"ShuWithWu", 2, 3, 3},
    {"WuWithWei", 3, 1, 2},  {"WuWithShu", 3, 2, 3}, {"NoAlly", -1, 1, 0},   {"ZeroIsNoAlly", 0, 2, 0},
};

class WKSilverBattleViewAllianceTest : public WKSilverBattleViewTest,
                                       public testing::WithParamInterface<AllianceCase> {};

TEST_P(WKSilverBattleViewAllianceTest, AlliancePictureFollowsTheTwoNations)
{
    ASSERT_NE(openWith("refresh.xml"), nullptr);
    WKSilverBattleSelfInfo* own = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo()->getSelfInfo();
    own->setMnation(GetParam().ally);
    own->setNation(GetParam().nation);
    // The pictures follow the record only when this is called, so both nations are set first.
    view_->updateNationBuff();
    // All three pictures are checked in each case, so one left over from another alliance would be
    // noticed; at most one may be visible.
    EXPECT_EQ(view_->getWeiShuAlly()->isVisible(), GetParam().shown == 1);
    EXPECT_EQ(view_->getWeiWuAlly()->isVisible(), GetParam().shown == 2);
    EXPECT_EQ(view_->getWuShuAlly()->isVisible(), GetParam().shown == 3);
}

INSTANTIATE_TEST_SUITE_P(Nations, WKSilverBattleViewAllianceTest, testing::ValuesIn(kAllianceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs both TEST_P bodies of this suite, the early poll and the refused first fill, once for each
// failure form. Without an instantiation they would not run at all.
INSTANTIATE_TEST_SUITE_P(Forms, WKSilverBattleViewTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
