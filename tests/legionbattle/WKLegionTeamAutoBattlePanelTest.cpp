/*
 * Drives the automatic-battle panel in a main scene with scripted server replies, and checks its
 * order state, the start, stop and elite-time controls, the results table and closing. The tests
 * share one dictionary, data_, with the panel: they fill it before opening, and the panel writes
 * state and isauto back into it. Results reach the table through the autoBattleInfo entry of the
 * player's temporary data, which therefore has to be set before the panel opens. Taps go through
 * the window, and requests are compared as query strings.
 */
#include "legionbattle/WKLegionTeamAutoBattlePanel.h"

#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RichLabel.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One battle result with its values as text. Without a drop the key is missing altogether, which
// is what gives the row its lower height.
engine::Dictionary* row(const char* win, const char* winnum, const char* jg, const char* drop = nullptr)
{
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(win), "win");
    d->setObject(engine::String::create(winnum), "winnum");
    d->setObject(engine::String::create(jg), "jg");
    if (drop) d->setObject(engine::String::create(drop), "drop");
    return d;
}

class WKLegionTeamAutoBattlePanelTest : public coretest::MainScenePageTest {
protected:
    WKLegionTeamAutoBattlePanelTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        registerLayoutLoaders();
        EXPECT_TRUE(installLayout("juntuankaifang_zidong"));
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // Five orders and no cooling give state "0", the normal starting point. The state tests
        // overwrite both values before opening the panel.
        player->setToken(5);
        player->setTokencdflag(0);
        data_ = engine::Dictionary::create();
        // The cost reappears in the confirmation text as 50金币. isauto "0" means automatic battle
        // is off.
        setData("autocost", "50");
        setData("isauto", "0");
    }

    // The player's switch for the gold of id 206, loaded and then turned off.
    static void switchConfirmationOff()
    {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create("206"), "id");
        entry->setObject(engine::String::create("0"), "state");
        engine::Dictionary* shown = engine::Dictionary::create();
        shown->setObject(entry, "gc");
        engine::Dictionary* extra = engine::Dictionary::create();
        extra->setObject(shown, "goldconfirmshow");
        WKGoldConfirmManager::sharedInstance()->loadData(extra);
        WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(206, false);
        // An ASSERT in a helper ends only the helper, not the calling test. The same goes for
        // tapControl, tick and accept below.
        ASSERT_FALSE(WKGoldConfirmManager::sharedInstance()->needsConfirm(206));
    }

    void setData(const char* key, const char* value) { data_->setObject(engine::String::create(value), key); }

    WKLegionTeamAutoBattlePanel* openPanel()
    {
        // The legion id set below comes back as armiesId=10001 in the start request. A failed
        // create is reported with EXPECT and a null return, since ASSERT can't be used in a
        // function that returns a value; callers assert on the result themselves.
        WKLegionTeamAutoBattlePanel* panel = WKLegionTeamAutoBattlePanel::create("ui/juntuankaifang_zidong", data_.get());
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        panel->setLegionID(10001);
        panel->show();
        return panel;
    }

    // A player's tap on the layout control's drawn mark, through the window.
    void tapControl(WKLegionTeamAutoBattlePanel* panel, const char* name)
    {
        // The cast gives null for a missing control as well as for one of another type, so one
        // check covers both.
        auto* control = dynamic_cast<engine::Control*>(panel->getContentView()->controlByName(name, -1));
        ASSERT_NE(control, nullptr) << name;
        tap(control);
    }

    // The box is looked up among the panel's direct children by its type, not by a layout name.
    // The first match is returned, or null if there is none.
    static WKCheckBox* checkBox(WKLegionTeamAutoBattlePanel* panel)
    {
        for (engine::Node* child : panel->getChildren()) {
            if (auto* box = dynamic_cast<WKCheckBox*>(child)) return box;
        }
        return nullptr;
    }

    // A player's tap on the box's drawn mark, through the window.
    void tick(WKCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        tap(box->getCheckButton());
    }

    void accept()
    {
        ASSERT_NE(lastAlert(), nullptr);
        tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    }

    void setResults(engine::Array* rows)
    {
        // This is the entry the panel reads its rows from, so call it before openPanel.
        WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(rows, "autoBattleInfo");
    }

    // Held for the whole test, so changes made by the panel can be read back after a reply.
    engine::Ref<engine::Dictionary> data_;
};

// --- State ------------------------------------------------------------------------------------

struct StateCase {
    const char* name;
    int orders;
    int cooling;
    const char* state;
};

// The number of orders is judged first: zero or fewer gives "1" whatever the flag. With orders
// left, flag 1 gives "2", and any other flag, such as 2, gives "0".
const StateCase kStateCases[] = {
    {"OrdersReady", 5, 0, "0"},
    {"NoOrdersWhateverTheFlag", 0, 1, "1"},
    {"NegativeOrders", -1, 0, "1"},
    {"OrdersCooling", 5, 1, "2"},
    {"OtherFlag", 5, 2, "0"},
};

// Adds the parameter through WithParamInterface, because TestWithParam would bring in
// testing::Test a second time next to the one the base fixture already has.
class WKLegionTeamAutoBattlePanelStateTest : public WKLegionTeamAutoBattlePanelTest,
                                             public testing::WithParamInterface<StateCase> {};

TEST_P(WKLegionTeamAutoBattlePanelStateTest, StateFromTheMilitaryOrders)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    player->setToken(GetParam().orders);
    player->setTokencdflag(GetParam().cooling);
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The state is checked twice: in the shared dictionary and in the label the layout fills from
    // it.
    EXPECT_EQ(valueForKeyPath(data_.get(), "state")->getString(), GetParam().state);
    auto* shown = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->controlByName("state", -1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Orders, WKLegionTeamAutoBattlePanelStateTest, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Start, stop and the elite-time box -------------------------------------------------------

TEST_F(WKLegionTeamAutoBattlePanelTest, StartAsksForTheGoldThenSwitchesOnWithTheEliteTimeFromTheData)
{
    // battlestate "1" opens the panel with the elite-time box ticked. Where it is not set, as in
    // the next test, the box starts unticked.
    setData("battlestate", "1");
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(checkBox(panel)->isChecked());
    EXPECT_TRUE(panel->getIsCheck());
    tapControl(panel, "start");
    auto* confirm = dynamic_cast<WKConsumptionConfirmPanel*>(lastAlert());
    ASSERT_NE(confirm, nullptr);
    // The same id that switchConfirmationOff turns off, so the two tests cover both sides of one
    // switch.
    EXPECT_EQ(confirm->getGcID(), 206);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"您确定要花费50金币开启自动参战？"}));
    // Opening the confirmation must not send anything yet; the request goes out only after
    // accept().
    EXPECT_TRUE(noRequestBeyond(0));
    answer("addAutoBattlePlayer", "done.xml");
    accept();
    deliver(1);
    // autoBattleState carries the elite-time box, not whether automatic battle is on. Switching on
    // is the action addAutoBattlePlayer itself.
    EXPECT_THAT(queries(), ElementsAre("multiBattle!addAutoBattlePlayer.action?autoBattleState=1&armiesId=10001&"));
    EXPECT_EQ(valueForKeyPath(data_.get(), "isauto")->getString(), "1");
    auto* shown = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->controlByName("isauto", -1));
    EXPECT_EQ(shown->getString(), "1");
}

TEST_F(WKLegionTeamAutoBattlePanelTest, WithTheConfirmationSwitchedOffStartSendsAtOnce)
{
    // With id 206 switched off, the tap on start sends its request without an alert.
    switchConfirmationOff();
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(checkBox(panel)->isChecked());
    answer("addAutoBattlePlayer", "done.xml");
    tapControl(panel, "start");
    EXPECT_TRUE(alertTexts().empty());
    // The box was never ticked, so the start goes out with 0.
    EXPECT_THAT(queriesAfter(1), ElementsAre("multiBattle!addAutoBattlePlayer.action?autoBattleState=0&armiesId=10001&"));
}

TEST_F(WKLegionTeamAutoBattlePanelTest, ATickWhileSwitchedOffWaitsForTheNextStart)
{
    switchConfirmationOff();
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tick(checkBox(panel));
    EXPECT_TRUE(panel->getIsCheck());
    // While automatic battle is off, the tick changes only the panel's own value. It reaches the
    // server with the next start, as the 1 in the query below shows.
    EXPECT_TRUE(noRequestBeyond(0));
    answer("addAutoBattlePlayer", "done.xml");
    tapControl(panel, "start");
    EXPECT_THAT(queriesAfter(1), ElementsAre(HasSubstr("autoBattleState=1&")));
}

TEST_F(WKLegionTeamAutoBattlePanelTest, ATickWhileSwitchedOnIsSentAtOnce)
{
    // With automatic battle already on, no later start would carry the tick, so it is sent by a
    // request of its own, without the legion id.
    setData("isauto", "1");
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    answer("changeAutoBattleState", "done.xml");
    tick(checkBox(panel));
    deliver(1);
    EXPECT_THAT(queries(), ElementsAre("multiBattle!changeAutoBattleState.action?autoBattleState=1&"));
    EXPECT_TRUE(checkBox(panel)->isChecked());
}

TEST_F(WKLegionTeamAutoBattlePanelTest, StopAsksFirstThenSwitchesOff)
{
    setData("isauto", "1");
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapControl(panel, "stop");
    // Stopping costs no gold but is confirmed all the same. The request has no parameters, and
    // isauto falls back to "0" after the reply.
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"您确定要中止自动参战？"}));
    answer("removeAutoBattlePlayer", "done.xml");
    accept();
    deliver(1);
    EXPECT_THAT(queries(), ElementsAre("multiBattle!removeAutoBattlePlayer.action?"));
    EXPECT_EQ(valueForKeyPath(data_.get(), "isauto")->getString(), "0");
}

using WKLegionTeamAutoBattlePanelFailureTest = support::EachFailureForm<WKLegionTeamAutoBattlePanelTest>;

TEST_P(WKLegionTeamAutoBattlePanelFailureTest, AFailedChangePutsTheBoxBack)
{
    // battlestate is not set, so the box opens unticked. The tick asks for 1, the refusal undoes
    // it, and both the box and getIsCheck must return to unticked.
    setData("isauto", "1");
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    failWith("changeAutoBattleState", form(), "操作失败");
    tick(checkBox(panel));
    deliver(1);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("操作失败")}));
    EXPECT_FALSE(checkBox(panel)->isChecked());
    EXPECT_FALSE(panel->getIsCheck());
}

// The start took the elite time with it: a refused change afterwards shows the server's
// setting, the start's, and the next start sends it again.
TEST_P(WKLegionTeamAutoBattlePanelFailureTest, AFailedChangeAfterAStartPutsBackWhatTheStartSent)
{
    switchConfirmationOff();
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The first tick makes the box 1 and the start sends that. The second tick asks for 0 and is
    // refused, so the box must return to 1, not to the unticked state the panel opened with.
    tick(checkBox(panel));
    answer("addAutoBattlePlayer", "done.xml");
    tapControl(panel, "start");
    deliver(1);
    ASSERT_EQ(valueForKeyPath(data_.get(), "isauto")->getString(), "1");
    failWith("changeAutoBattleState", form(), "操作失败");
    tick(checkBox(panel));
    // The count runs on through the test: the start was the first request and this change is the
    // second.
    deliver(2);
    EXPECT_TRUE(checkBox(panel)->isChecked());
    EXPECT_TRUE(panel->getIsCheck());
    // Closes the failure alert before start is tapped again.
    accept();
    answer("addAutoBattlePlayer", "done.xml");
    tapControl(panel, "start");
    // The sequence 1, 0, 1 shows that the refused 0 did not stay behind as the value for the next
    // start.
    EXPECT_THAT(queriesAfter(3), ElementsAre(HasSubstr("autoBattleState=1&"), HasSubstr("autoBattleState=0&"),
                                             HasSubstr("autoBattleState=1&")));
}

TEST_P(WKLegionTeamAutoBattlePanelFailureTest, AFailedStartLeavesItOff)
{
    switchConfirmationOff();
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    failWith("addAutoBattlePlayer", form(), "金币不足");
    tapControl(panel, "start");
    deliver(1);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("金币不足")}));
    // isauto is written only after a successful reply, so a refused start leaves the panel
    // switched off.
    EXPECT_EQ(valueForKeyPath(data_.get(), "isauto")->getString(), "0");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKLegionTeamAutoBattlePanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

// --- Results table ----------------------------------------------------------------------------

TEST_F(WKLegionTeamAutoBattlePanelTest, RowsShowTheWinnerStreakMeritAndTheDropInItsColour)
{
    // The three rows cover a win of the attackers without a drop, a row with a drop, and a win
    // value of "2", which counts for the defenders like "0".
    engine::Array* rows = engine::Array::create();
    rows->addObject(row("1", "3", "120"));
    rows->addObject(row("0", "0", "40", "<font color='#44AB66'>青[龙]刀</font>x1"));
    rows->addObject(row("2", "1", "10"));
    setResults(rows);
    WKLegionTeamAutoBattlePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::TableView* table = panel->getBattleTabel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 3u);
    // A plain row is 35 high and a drop adds 30 for its own line. Index 9 lies beyond the three
    // rows and gets the plain height.
    EXPECT_EQ(panel->tableCellSizeForIndex(table, 0), engine::Size(370, 35));
    EXPECT_EQ(panel->tableCellSizeForIndex(table, 1), engine::Size(370, 65));
    EXPECT_EQ(panel->tableCellSizeForIndex(table, 9), engine::Size(370, 35));

    struct Expected {
        const char* winner;
        const char* streak;
        const char* merit;
        float rowY;
        engine::Point meritAt;
    };
    // In the row with a drop, winner and streak move up by 30, from 0 to 30, leaving room for the
    // drop below. The merit text moves from 30 to 60 and also 5 to the left.
    const Expected expected[] = {
        {"攻方胜利", "3连胜", "获得120军功", 0, {200, 30}},
        {"守方胜利", "0连胜", "获得40军功", 30, {195, 60}},
        {"守方胜利", "1连胜", "获得10军功", 0, {200, 30}},
    };
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::TableViewCell* cell = panel->tableCellAtIndex(table, i);
        ASSERT_NE(cell, nullptr);
        // Tags 1 to 3 are the winner, streak and merit labels and tag 4 is the drop. The test
        // finds the parts of a cell only by these tags.
        auto* winner = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(1));
        auto* streak = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(2));
        auto* merit = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(3));
        ASSERT_TRUE(winner && streak && merit);
        EXPECT_EQ(winner->getString(), expected[i].winner);
        EXPECT_EQ(streak->getString(), expected[i].streak);
        EXPECT_EQ(merit->getString(), expected[i].merit);
        EXPECT_EQ(winner->getPosition(), engine::Point(0, expected[i].rowY));
        EXPECT_EQ(streak->getPosition(), engine::Point(115, expected[i].rowY));
        EXPECT_EQ(merit->getPosition(), expected[i].meritAt);
    }
    engine::TableViewCell* dropped = panel->tableCellAtIndex(table, 1);
    auto* drop = dynamic_cast<engine::RichLabel*>(dropped->getChildByTag(4));
    ASSERT_NE(drop, nullptr);
    // The server's brackets stay text: one run, the name in the quality colour.
    ASSERT_EQ(drop->getRuns().size(), 1u);
    // Only the text inside the font element is shown; the x1 after it is dropped.
    EXPECT_EQ(drop->getRuns()[0].text, "青[龙]刀");
    EXPECT_EQ(drop->getPlainText(), "青[龙]刀");
    // A row without a drop still has the label with tag 4, with empty text, so code looking it up
    // finds it in either kind of row.
    EXPECT_EQ(dynamic_cast<engine::RichLabel*>(panel->tableCellAtIndex(table, 0)->getChildByTag(4))->getString(), "");
}

TEST_F(WKLegionTeamAutoBattlePanelTest, AMalformedResultListGivesAnEmptyTableAndClosingEmptiesIt)
{
    // A string stands where the list belongs. The panel must still open, with null battle info and
    // no rows.
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("x"), "autoBattleInfo");
    {
        // The reference keeps the panel valid while it closes. The scope then gives it up, and the
        // frame after it runs before the entry is checked, so work done when the panel goes away
        // has happened by then.
        engine::Ref<WKLegionTeamAutoBattlePanel> panel(openPanel());
        ASSERT_NE(panel.get(), nullptr);
        EXPECT_EQ(panel->getBattleInfo(), nullptr);
        EXPECT_EQ(panel->numberOfCellsInTableView(panel->getBattleTabel()), 0u);
        panel->close();
        harness_.stepFrame(1);
    }
    harness_.stepFrame();
    auto* left = dynamic_cast<engine::Array*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("autoBattleInfo"));
    // The entry is expected to be an empty array, not missing, and the string put there at the
    // start must be gone.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->count(), 0u);
}

TEST_F(WKLegionTeamAutoBattlePanelTest, ShowMovesTheCloseButtonTenRightAndTenDown)
{
    WKLegionTeamAutoBattlePanel* panel = WKLegionTeamAutoBattlePanel::create("ui/juntuankaifang_zidong", data_.get());
    ASSERT_NE(panel, nullptr);
    // The qualified call runs the base class's show, which gives the button's position before the
    // shift.
    panel->WKInfoPanel::show(nullptr);
    ASSERT_NE(panel->getCloseButton(), nullptr);
    const engine::Point before = panel->getCloseButton()->getPosition();
    // Takes the panel out of the scene again, so that its own show starts from a panel without a
    // parent.
    panel->removeFromParent();
    panel->show();
    // Down is negative because y grows upwards here.
    EXPECT_EQ(panel->getCloseButton()->getPosition(), before + engine::Point(10, -10));
}

TEST_F(WKLegionTeamAutoBattlePanelTest, TheMovedCloseButtonClosesThePanel)
{
    // The reference keeps the panel alive after it has left the scene, so getParent can still be
    // asked.
    engine::Ref<WKLegionTeamAutoBattlePanel> panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getParent(), nullptr);
    tap(panel->getCloseButton());
    // Ten steps of 0.1 make one second, time for the closing to finish before the parent is
    // checked.
    harness_.stepFrames(10, 0.1f);
    EXPECT_EQ(panel->getParent(), nullptr);
}

}  // namespace
