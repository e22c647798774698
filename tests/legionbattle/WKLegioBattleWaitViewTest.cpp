/*
 * Checks the waiting room: its panel, buttons and countdowns, and what its buttons send or start.
 * Tests of pure display store a status and build() the room alone; tests that need the battle view
 * behind it use openWar(), which lets the view build the room from a scripted first status.
 * Buttons are pressed by real taps, most of them found by position. Costly or final steps, such as
 * gold, retreat and battle, pass through an alert first, while leaving does not. answered_ carries
 * the number of replies received, so a test scripts the next reply, presses, then delivers
 * ++answered_.
 */
#include "legionbattle/WKLegioBattleWaitView.h"

#include "app/loaderRegistration.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "generals/WKDraughtView.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleWaitTroop.h"
#include "legionbattle/legionTestSupport.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/base/Array.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// The window is 960x640 at the harness's density, so the battle scale is 1.
class WKLegioBattleWaitViewTest : public coretest::MainScenePageTest {
protected:
    WKLegioBattleWaitViewTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        // VIP 5 is the lowest level that shows the gold inspiration, and 3000 is the upper figure
        // in the panel's forces line.
        player_->setVip(5);
        player_->setMaxForces(3000);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    // Puts a status straight into the player data, with no request. The room is handed no status,
    // so this has to come before build().
    void storeStatus(const std::string& xml)
    {
        WKPlayerDataManager::sharedInstance()->setLegioBattleTeamXmlInfo(
            WKLegioBattleTeamXmlInfo::create(legiontest::replyText(xml)));
    }

    // A room built as the view builds it, on the top layer.
    WKLegioBattleWaitView* build(int mode)
    {
        room_ = WKLegioBattleWaitView::create();
        // The mode decides which corner buttons are made, together with the leader flag of the
        // stored status.
        room_->loadUI(mode);
        room_->refreshAbility();
        room_->refreshInspire();
        main_->getTopLayer()->addChild(room_);
        return room_.get();
    }

    // A resource war's view whose first status (the leader's) built its waiting room.
    WKLegioBattleWaitView* openWar(LegioBattleType mode, const char* status = "teamStatus.xml")
    {
        // Removing an empty string leaves the reply as it is, so this is the whole fixture.
        return openWarWith(mode, legiontest::readReplyWithout(status, ""));
    }
    // The same for a member who leads no team.
    WKLegioBattleWaitView* openMemberWar(LegioBattleType mode)
    {
        return openWarWith(mode, legiontest::readReplyWithout("teamStatus.xml", "<isjtz>1</isjtz>"));
    }
    // Takes the status text itself, so a test can alter a fixture before the view sees it.
    WKLegioBattleWaitView* openWarWith(LegioBattleType mode, const std::string& status)
    {
        // The fragment fits the status action of each mode, the jade mine war's included.
        answerWith("TeamsInfo", status);
        view_ = WKLegioBattleView::create(engine::Size(960, 640), engine::Size(1024, 768), mode);
        main_->getTopLayer()->addChild(view_);
        // The room exists only once the first status has arrived; getWaitView() asked any earlier
        // would have nothing to give.
        deliver(++answered_);
        room_ = view_->getWaitView();
        return room_.get();
    }

    // "x,y" of each corner button (the room's own buttons other than the inspiration ones).
    std::vector<std::string> cornerButtons() const
    {
        std::vector<std::string> places;
        for (engine::Node* child : room_->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            // Leaves out the three named buttons, so a new button placed directly on the room
            // shows up in the layout tests until it is excluded here or expected there.
            if (!button || button == room_->getNormalInspire() || button == room_->getGoldInspire() ||
                button == room_->getPopulation())
                continue;
            places.push_back(std::to_string(static_cast<int>(button->getPositionX())) + "," +
                             std::to_string(static_cast<int>(button->getPositionY())));
        }
        return places;
    }

    // The corner button at that place (its top-left corner), or null.
    engine::ControlButton* cornerButton(int x, int y) const
    {
        // The first button whose position, cut to whole points, matches. The tests depend on the
        // layout here: moving a corner button means changing these coordinates.
        for (engine::Node* child : room_->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && static_cast<int>(button->getPositionX()) == x && static_cast<int>(button->getPositionY()) == y)
                return button;
        }
        return nullptr;
    }
    // Null unless the player leads a resource or jade mine war; the same holds for the retreat
    // button.
    engine::ControlButton* battleButton() const { return cornerButton(730, 183); }
    engine::ControlButton* retreatButton() const { return cornerButton(733, 93); }
    // The leader's leave button, or everyone else's one point to the right.
    engine::ControlButton* leaveButton() const
    {
        // The one-point difference tells the layouts apart: 837 beside a retreat button, 838 where
        // leaving is the sole choice. A leader in an area war also has the one at 838.
        engine::ControlButton* leader = cornerButton(837, 93);
        return leader ? leader : cornerButton(838, 93);
    }

    // A player's tap on the control's drawn mark, through the window.
    void press(engine::Node* control)
    {
        // A failed ASSERT returns from this helper only. The calling test runs on, so a missing
        // button usually shows up as a second failure further down.
        ASSERT_NE(control, nullptr);
        tap(control);
    }
    void acceptAlert()
    {
        ASSERT_NE(lastAlert(), nullptr);
        press(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    }

    engine::Ref<WKPlayerInfo> player_;
    engine::Ref<WKLegioBattleWaitView> room_;
    engine::Ref<WKLegioBattleView> view_;
    // Replies delivered so far. It starts at 0, openWarWith() counts the first status, and tests
    // that use openWar() continue from there.
    size_t answered_ = 0;
};

// One combination of mode and leader flag with the corner buttons expected, in the order in which
// the room adds them.
struct LayoutCase {
    const char* name;
    int mode;
    bool leader;
    std::vector<std::string> buttons;
};

// Battle and retreat appear for leaders of the resource and jade mine wars alone; in the other two
// rows the list shrinks to the leave button.
const LayoutCase kLayoutCases[] = {
    {"ResourceWarLeader", LegioBattleTypeResWar, true, {"730,183", "837,93", "733,93"}},
    {"JadeMineWarLeader", LegioBattleTypeBowlderResWar, true, {"730,183", "837,93", "733,93"}},
    {"AreaWarLeaderOnlyLeaves", LegioBattleTypeAreaWar, true, {"838,93"}},
    {"ResourceWarMember", LegioBattleTypeResWar, false, {"838,93"}},
};

class WKLegioBattleWaitViewLayoutTest : public WKLegioBattleWaitViewTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(WKLegioBattleWaitViewLayoutTest, CornerButtonsFollowTheModeAndTheLeaderFlag)
{
    // Leadership is taken away by cutting the isjtz element out of the reply.
    const std::string status = legiontest::readReplyWithout("teamStatus.xml", GetParam().leader ? "" : "<isjtz>1</isjtz>");
    storeStatus(status);
    build(GetParam().mode);
    EXPECT_EQ(cornerButtons(), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Modes, WKLegioBattleWaitViewLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleWaitViewTest, PanelShowsTheSiteBothSidesAndThePlayersForces)
{
    openWar(LegioBattleTypeResWar);
    ASSERT_NE(room_, nullptr);
    std::vector<std::string> texts;
    for (engine::Node* child : room_->getHudView()->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
    // Site, the two sides, their team counts, the player's attack and defence levels, then the
    // forces. 1200 comes from the status and 3000 from the player info set up in the fixture.
    EXPECT_THAT(texts, ElementsAre("铁矿", "魏国军团", "黄巾军", "2/5部队", "1/5部队", "2", "1", "1200/3000"));
    // The panel picture is 270x246: the attackers' count sits at (270/4 + 16, 246 - 115).
    EXPECT_EQ(room_->getAttPercent()->getPosition(), engine::Point(83, 131));
    EXPECT_EQ(room_->getDefPercent()->getPosition(), engine::Point(198, 131));
    EXPECT_EQ(room_->getForces()->getPosition(), engine::Point(161, 27));
    EXPECT_EQ(room_->getAbilitys()->count(), 4u);
}

TEST_F(WKLegioBattleWaitViewTest, GoldInspirationIsForVipAboveFour)
{
    // The two values on either side of the limit: 4 still hides the button and 5 shows it.
    for (int vip : {4, 5}) {
        SCOPED_TRACE(vip);
        player_->setVip(vip);
        storeStatus(legiontest::readReplyWithout("teamStatus.xml", ""));
        build(LegioBattleTypeResWar);
        EXPECT_EQ(room_->getGoldInspire()->isVisible(), vip == 5);
    }
}

TEST_F(WKLegioBattleWaitViewTest, BuffsHeldAreColouredAndTheOthersGrey)
{
    struct Row {
        const char* ability;
        std::vector<bool> coloured;
    };
    // Buff number n stands at index n - 1, so "1,3" colours the first and third. An empty list
    // greys all four.
    const Row rows[] = {{"1,3", {true, false, true, false}}, {"", {false, false, false, false}}, {"4", {false, false, false, true}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ability);
        std::string status = legiontest::readReplyWithout("teamStatus.xml", "<ability>1,3</ability>");
        // The new element goes in just before the closing tag of the status block, after the
        // fixture's own has been removed, so it is not there twice.
        status.replace(status.find("</resstatedto>"), 0, std::string("<ability>") + row.ability + "</ability>");
        storeStatus(status);
        build(LegioBattleTypeResWar);
        std::vector<bool> coloured;
        for (engine::Object* item : *room_->getAbilitys()) {
            auto* buff = static_cast<engine::ControlButton*>(item);
            // The coloured pictures are 25x25, the grey ones 25x26.
            coloured.push_back(buff->getBackgroundSpriteForState(engine::kControlStateNormal)->getOriginalSize().height == 25);
        }
        EXPECT_EQ(coloured, row.coloured);
    }
}

TEST_F(WKLegioBattleWaitViewTest, CooldownUnderASecondKeepsItsBackgroundHidden)
{
    // Milliseconds: 999 is short of a second and stays hidden, while 30000.5 shows. The values of
    // 1e40 lie far outside every integer type and still have to fall on the right side.
    const std::pair<const char*, bool> rows[] = {{"999", false}, {"30000.5", true}, {"-1e40", false}, {"1e40", true}};
    for (const auto& [cooldown, shown] : rows) {
        SCOPED_TRACE(cooldown);
        std::string status = legiontest::readReplyWithout("teamStatus.xml", "<inspirecd>30000.5</inspirecd>");
        status.replace(status.find("</resstatedto>"), 0, std::string("<inspirecd>") + cooldown + "</inspirecd>");
        storeStatus(status);
        build(LegioBattleTypeResWar);
        EXPECT_EQ(room_->getInspireCDBg()->isVisible(), shown);
    }
}

TEST_F(WKLegioBattleWaitViewTest, StartCountdownShowsWholeSeconds)
{
    std::string status = legiontest::readReplyWithout("teamStatus.xml", "<time>65000</time>");
    // 125999 ms holds 125 whole seconds, so the label reads 02:05; rounding up would give 02:06.
    status.replace(status.find("</resstatedto>"), 0, "<time>125999</time>");
    storeStatus(status);
    build(LegioBattleTypeResWar);
    // The start countdown comes before the inspiration cooldown.
    WKBattleTimerLabel* countdown = nullptr;
    // The timer labels sit one level down, inside children of the room, and the first one found is
    // kept.
    for (engine::Node* child : room_->getChildren())
        for (engine::Node* inner : child->getChildren())
            if (auto* label = dynamic_cast<WKBattleTimerLabel*>(inner); label && !countdown) countdown = label;
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "02:05 后开始");
}

TEST_F(WKLegioBattleWaitViewTest, MeritInspirationShowsItsPriceAndAsksForTheStatusAgain)
{
    openWar(LegioBattleTypeResWar);
    ASSERT_NE(room_, nullptr);
    // Scripted before the press, because the press sends the request at once.
    answerWith("inspire.action", "<results><state>1</state><succ>1</succ><attlv>3</attlv><deflv>2</deflv></results>");
    press(room_->getNormalInspire());
    deliver(++answered_);
    EXPECT_EQ(sent().at(1), "inspire?inspireType=1&#normalInspire");
    // The levels come straight from the reply to the inspiration, before the status that follows
    // has been answered.
    EXPECT_EQ(room_->getAttLv()->getString(), "3");
    EXPECT_EQ(room_->getDefLv()->getString(), "2");
    bool shown = false;
    for (engine::Node* child : room_->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) shown |= label->getString() == "您已花费50军功，鼓舞成功。";
    EXPECT_TRUE(shown);
    // Request one was the status, two the inspiration and three the fresh status, which the room
    // asks for without waiting for its timer.
    requestUrls(3);
    EXPECT_EQ(sent().at(2), "resWar!getTeamsInfo?time=1703725200123&#getTeamsInfo");
}

TEST_F(WKLegioBattleWaitViewTest, FailedInspirationShowsTheServersMessage)
{
    openWar(LegioBattleTypeResWar);
    // The request itself succeeds (state 1) but the inspiration does not (succ 0). That case shows
    // the server's message as a label on the room, not as an alert, and leaves the levels alone.
    answerWith("inspire.action", "<results><state>1</state><succ>0</succ><message>鼓舞冷却中</message></results>");
    press(room_->getNormalInspire());
    deliver(++answered_);
    bool shown = false;
    for (engine::Node* child : room_->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) shown |= label->getString() == "鼓舞冷却中";
    EXPECT_TRUE(shown);
    EXPECT_EQ(room_->getAttLv()->getString(), "2");
}

TEST_F(WKLegioBattleWaitViewTest, TappedBuffShowsItsTipOnTheButton)
{
    openWar(LegioBattleTypeResWar);
    ASSERT_EQ(room_->getAbilitys()->count(), 4u);
    // Index 2 is the third buff. The tip becomes a child of the tapped button, so it is looked for
    // there and not on the room.
    auto* buff = static_cast<engine::Node*>(room_->getAbilitys()->objectAtIndex(2));
    press(buff);
    std::vector<std::string> tips;
    for (engine::Node* child : buff->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) tips.push_back(label->getString());
    EXPECT_THAT(tips, testing::Contains("连战:增加连胜数。"));
}

TEST_F(WKLegioBattleWaitViewTest, GoldInspirationWaitsForTheConfirmationNamingTheGold)
{
    openWar(LegioBattleTypeResWar);
    press(room_->getGoldInspire());
    harness_.stepFrame();
    // The tap has brought up the alert only; the count is still the one status request. The
    // inspiration goes out after the alert is accepted, with type 2 where merit uses type 1.
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费20金币鼓舞士气吗？"));
    answerWith("inspire.action", "<results><state>1</state><succ>1</succ><attlv>3</attlv><deflv>2</deflv></results>");
    acceptAlert();
    deliver(++answered_);
    EXPECT_EQ(sent().at(1), "inspire?inspireType=2&#goldInspire");
}

TEST_F(WKLegioBattleWaitViewTest, LeaveSendsAtOnceByMode)
{
    const std::pair<LegioBattleType, const char*> rows[] = {
        {LegioBattleTypeResWar, "resWar!quit?#quitResWar"},
        {LegioBattleTypeAreaWar, "areaWar!quit?#quitAreaWar"},
        {LegioBattleTypeBowlderResWar, "resWar!quitBowlderResWar?#quitBowlderResWar"}};
    for (const auto& [mode, command] : rows) {
        SCOPED_TRACE(command);
        storeStatus(legiontest::readReplyWithout("teamStatus.xml", ""));
        // The room is built without a battle view, so this covers the request and not the closing;
        // the refused and accepted leaves further down cover that.
        build(mode);
        // The request log grows through the loop, so each round waits for one more than it found.
        const size_t before = sent().size();
        answer("quit", "done.xml");  // the busy indicator stays over the next room until then
        press(leaveButton());
        deliver(before + 1);
        EXPECT_EQ(sent().back(), command);
    }
}

TEST_F(WKLegioBattleWaitViewTest, RetreatAsksFirstAndItsReplyClosesTheView)
{
    openWar(LegioBattleTypeBowlderResWar);
    ASSERT_NE(room_, nullptr);
    press(retreatButton());
    harness_.stepFrame();
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要终止此次战斗吗？"));
    EXPECT_TRUE(noRequestBeyond(1));
    // Set between the alert and its acceptance, since accepting is what sends the command. The
    // reply then closes the view, whatever state the war was in.
    answer("cancelBowlderResWar", "teamPoll.xml");
    acceptAlert();
    deliver(++answered_);
    EXPECT_EQ(sent().at(1), "resWar!cancelBowlderResWar?#cancelWar");
    EXPECT_EQ(view_->getParent(), nullptr);
}

TEST_F(WKLegioBattleWaitViewTest, QuitReplyClosesTheView)
{
    openWar(LegioBattleTypeAreaWar);
    answer("quit", "teamPoll.xml");
    press(leaveButton());
    deliver(++answered_);
    EXPECT_EQ(view_->getParent(), nullptr);
}

TEST_F(WKLegioBattleWaitViewTest, BattleAsksFirstThenStartsTheEntranceAndLeaves)
{
    openWar(LegioBattleTypeResWar);
    press(battleButton());
    harness_.stepFrame();
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要立刻开战吗？"));
    EXPECT_EQ(view_->getStartWord(), nullptr);
    // No frame is stepped after this: the start word and the removal of the room both have to
    // happen within the tap. No reply is awaited either, as the start is sent later by the
    // entrance.
    acceptAlert();
    EXPECT_NE(view_->getStartWord(), nullptr);
    EXPECT_EQ(room_->getParent(), nullptr);
}

TEST_F(WKLegioBattleWaitViewTest, RecruitShowsTheConscriptionPageAndItsCloseAsksForTheStatus)
{
    registerLayoutLoaders();
    engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // the close button's picture
    // The conscription page is built from a layout file, so the loaders must be registered and the
    // layout written before the button is pressed.
    ASSERT_TRUE(layouts_.write("ui/zhengbing",
                               support::readFile(support::Harness::fixtureRoot() + "/generals/draught/zhengbing.json")));
    openWar(LegioBattleTypeResWar);
    const std::string page = support::readFile(support::Harness::fixtureRoot() + "/generals/draught/data.xml");
    answerWith("getRecruitInfo", page);
    press(room_->getPopulation());
    deliver(++answered_);
    // Holding a reference keeps the closed page alive. Its parent can still be checked, and its
    // address cannot be reused, so the later comparison with the second page means something.
    engine::Ref<WKDraughtView> first = room_->getDraughtView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), room_.get());
    // The middle of the 960x640 window.
    EXPECT_EQ(first->getPosition(), engine::Point(480, 320));
    const size_t before = sent().size();
    // The room's own close button, in the page's top right corner.
    engine::ControlButton* close = nullptr;
    for (engine::Node* child : first->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        // Found by position among the page's children, where the room has put it.
        if (button && button->getPosition() == engine::Point(696, 446)) close = button;
    }
    answer("getTeamsInfo", "teamPoll.xml");
    press(close);
    EXPECT_EQ(first->getParent(), nullptr);
    deliver(++answered_);
    // Closing the page asks for the status again, with the stamp of the last one, so the room
    // catches up with changes made on the page.
    EXPECT_EQ(sent().at(before), "resWar!getTeamsInfo?time=1703725200123&#getTeamsInfo");
    answerWith("getRecruitInfo", page);
    press(room_->getPopulation());
    ASSERT_NE(room_->getDraughtView(), nullptr);
    EXPECT_NE(room_->getDraughtView(), first.get());
    EXPECT_EQ(room_->getDraughtView()->getParent(), room_.get());
}

TEST_F(WKLegioBattleWaitViewTest, WaitTroopHidesTheLevelsThatAreZero)
{
    WKLegioBattleWaitTroop* troop = WKLegioBattleWaitTroop::create();
    // Attack level 0 and defence level 3: the picture and label of the zero level are hidden
    // together, and the other pair stays visible.
    troop->setValue(TroopType::Defender, "张角", 0, 3);
    EXPECT_EQ(troop->getNameLabel()->getString(), "张角");
    EXPECT_FALSE(troop->getAttImg()->isVisible());
    EXPECT_FALSE(troop->getAttLvLabel()->isVisible());
    EXPECT_TRUE(troop->getDefImg()->isVisible());
    EXPECT_EQ(troop->getDefLvLabel()->getString(), "3");
    EXPECT_EQ(troop->getContentSize(), engine::Size(200, 200));
}

// Runs the tests below once per failure form, on top of the same room and helpers.
class WKLegioBattleWaitViewFailureTest : public support::EachFailureForm<WKLegioBattleWaitViewTest> {};

TEST_P(WKLegioBattleWaitViewFailureTest, RefusedInspirationShowsTheAlertAndKeepsTheRoom)
{
    openWar(LegioBattleTypeResWar);
    failWith("inspire.action", form(), "军功不足");
    press(room_->getNormalInspire());
    deliver(++answered_);
    // A refused request raises an alert, unlike an inspiration that merely failed, and the room
    // stays under its view with its level unchanged.
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("军功不足")));
    EXPECT_EQ(room_->getParent(), view_.get());
    EXPECT_EQ(room_->getAttLv()->getString(), "2");
}

// A member whose team the server has dropped has its leave refused: the room lets it out all
// the same, in every war.
TEST_P(WKLegioBattleWaitViewFailureTest, RefusedLeaveStillClosesTheView)
{
    for (LegioBattleType mode : {LegioBattleTypeResWar, LegioBattleTypeAreaWar, LegioBattleTypeBowlderResWar}) {
        SCOPED_TRACE(mode);
        openMemberWar(mode);
        failWith("quit", form(), "队伍不存在");
        press(leaveButton());
        deliver(++answered_);
        EXPECT_THAT(alertTexts(), ElementsAre(failureText("队伍不存在")));
        EXPECT_EQ(view_->getParent(), nullptr);
        // Dismisses the alert before the next round; otherwise it would still be listed there and
        // the comparison with a single text would fail.
        acceptAlert();
    }
}

// The team is gone: the 8-s poll is refused, and so is the leave; the player still gets out.
TEST_P(WKLegioBattleWaitViewFailureTest, DroppedMemberLeavesPastTheRefusedPoll)
{
    openMemberWar(LegioBattleTypeResWar);
    failWith("getTeamsInfo", form(), "队伍不存在");
    // Eight one-second frames bring the poll, which is refused. That alone does not close the
    // view.
    harness_.stepFrames(8, 1.0f);
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("队伍不存在")));
    // The alert of the refused poll is accepted first, so that the tap on the leave button reaches
    // the room.
    acceptAlert();
    failWith("quit", form(), "队伍不存在");
    press(leaveButton());
    deliver(++answered_);
    EXPECT_EQ(view_->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKLegioBattleWaitViewFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
