/*
 * Checks the strip of current events on the main scene: which units it lists for a player record,
 * what a unit shows, what a tap sends or opens, and how replies change the record and the list.
 * Tests either fill the player record and then place the strip, so that its own conditions choose
 * the units, or force a single type with stripWith(). A tap is then followed by deliver(), which
 * lets the prepared reply reach the strip. Replies and failures have to be registered before the
 * tap that sends the request.
 */
#include "events/WKActivityView.h"

#include "activityFixture.h"
#include "events/WKActivityUnit.h"
#include "events/WKPerDayRewardView.h"
#include "events/WKQijiActivity.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKLabel.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns the strip's list into one comparable text, such as "2,17", so order and content are
// checked together. A null list gives an empty text, and an entry that is not a string appears as
// "?" instead of being skipped.
std::string joined(engine::Array* entries)
{
    std::string text;
    if (!entries) return text;
    for (engine::Object* entry : *entries) {
        auto* value = dynamic_cast<engine::String*>(entry);
        text += (text.empty() ? "" : ",") + (value ? value->getString() : std::string("?"));
    }
    return text;
}

// The strip placed on the running scene, as a screen would place it.
class WKActivityViewTest : public eventstest::ActivityTest {
protected:
    // The list is read from the player record during this call, so a test has to fill the record
    // first or call loadInfo() afterwards. Returns null if the strip can't be created, which
    // callers check before going on.
    WKActivityView* placeStrip()
    {
        WKActivityView* strip = WKActivityView::create();
        if (!strip) return nullptr;
        strip->setPosition(engine::Point(300, 400));
        main_->addChild(strip, 50);
        strip_ = strip;
        return strip;
    }

    // Takes the strip off the scene when a test ends, also after a failed ASSERT. A test that
    // removes the strip itself sets strip_ to null, and then nothing is left to do here.
    ~WKActivityViewTest() override
    {
        if (strip_) strip_->removeFromParent();
    }

    // Finds the unit through its table cell, by the tag the strip gives it. The result is null
    // when there is no strip, no cell at that index, or no unit in the cell, so callers assert on
    // it before using it.
    WKActivityUnit* unitAt(unsigned index) const
    {
        engine::TableViewCell* cell = strip_ ? strip_->getActivityTableView()->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<WKActivityUnit*>(cell->getChildByTag(WKActivityView::kUnitTag)) : nullptr;
    }

    // A strip holding exactly this one unit.
    WKActivityUnit* stripWith(const char* type)
    {
        // The list is replaced after the strip has been placed, which bypasses the conditions on
        // the player record: any type can be tapped without its level or flag. The table has to
        // reload before unitAt(0) can find the new unit, and a later loadInfo() would list from
        // the record again.
        if (!placeStrip()) return nullptr;
        engine::Array* entries = engine::Array::create();
        entries->addObject(engine::String::create(type));
        strip_->setActivitysArray(entries);
        strip_->getActivityTableView()->reloadData();
        return unitAt(0);
    }

    void tapUnit(WKActivityUnit* unit) { tapAt(unit, 50, 50); }

    // A strong reference: the strip outlives its removal from the scene until this is cleared as
    // well.
    engine::Ref<WKActivityView> strip_;
};

// --- Which units ---

struct StripCase {
    const char* name;
    std::function<void(WKPlayerInfo*)> setUp;
    // The type numbers in the form joined() gives, separated by commas without spaces.
    const char* expected;
};

// Type 17 needs level 30 and gives way to 16 when feteevent is 1. In the long case the flags are
// set in a different order from the expected one, so the order checked is the strip's own: rewards
// 3, 11, 14 and 2 come first, then the events. The value of a flag can matter too: dumpevent 2
// lists type 21 at level 101, while dumpevent 1 in the long case does not.
const StripCase kStripCases[] = {
    {"Level29NoFlagsIsEmpty", [](WKPlayerInfo* p) { p->setPlayerlevel(29); }, ""},
    {"Level30HoldsTheSacrifice", [](WKPlayerInfo* p) { p->setPlayerlevel(30); }, "17"},
    {"Level30SacrificeEventInstead", [](WKPlayerInfo* p) { p->setPlayerlevel(30); p->setFeteevent(1); }, "16"},
    {"SacrificeEventNeedsLevel30", [](WKPlayerInfo* p) { p->setPlayerlevel(29); p->setFeteevent(1); }, ""},
    {"WorldGoodsOnlyInTheNewArea", [](WKPlayerInfo* p) { p->setWorldGoodsEvent(3); }, ""},
    {"WorldGoodsInTheNewArea", [](WKPlayerInfo* p) { p->setWorldGoodsEvent(3); p->setInnewarea(1); }, "9"},
    {"RewardsFirstThenEventsInOrder",
     [](WKPlayerInfo* p) {
         p->setPlayerlevel(130);
         p->setMiracleevent(1);
         p->setGifteventbaoshi4(1);
         p->setDumpevent(1);
         p->setInplayeranswer(1);
         p->setEventtime(1);
         p->setKaoGu(1);
         p->setGiftevent(1);
         p->setGifteventcopper(1);
         p->setWuJiang(1);
         p->setBingQi(1);
         p->setGoldgifteventtime(1);
         p->setXinshou(1);
         p->setNationtaskreward(1);
         p->setHasprestigereward(1);
         p->setPerdayreward(1);
     },
     "3,11,14,2,1,5,6,7,18,8,10,17,19,22,23,24"},
    {"JadeSaleFromLevel101", [](WKPlayerInfo* p) { p->setPlayerlevel(101); p->setDumpevent(2); }, "17,21"},
    {"QuizHiddenByRightmark",
     [](WKPlayerInfo* p) { p->setPlayerlevel(100); p->setInplayeranswer(1); p->setRightmark1(1); }, "17"},
};

class WKActivityViewEntriesTest : public WKActivityViewTest, public testing::WithParamInterface<StripCase> {};

TEST_P(WKActivityViewEntriesTest, ListsTheUnitsWhoseConditionsHoldInOrder)
{
    // Has to come before placeStrip(), as loadInfo() is not called here.
    GetParam().setUp(player());
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(joined(strip->getActivitysArray()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, WKActivityViewEntriesTest, testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 30 gives type 17 and the xinshou flag gives type 2. Rewards come first, so the list is
// "2,17": index 0 has the newbie pictures and index 1 the sacrifice picture.
TEST_F(WKActivityViewTest, UnitsShowTheirTypesPicturesAndReloadFollowsTheRecord)
{
    player()->setPlayerlevel(30);
    player()->setXinshou(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->numberOfCellsInTableView(strip->getActivityTableView()), 2u);
    WKActivityUnit* first = unitAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shows(first->getNamePic(), "ui/ccbResources/dangqianhuodong/hdzx_pic_xinshoutequan.png"));
    EXPECT_TRUE(shows(first->getIconPic(), "ui/ccbResources/dangqianhuodong/hdzx_pic_xinshoutequan1.png"));
    EXPECT_EQ(first->getRemindLabel()->getString(), "请主公领取奖励！");
    EXPECT_EQ(first->getRemindLabel()->getParent(), nullptr);  // made, never shown
    EXPECT_TRUE(shows(unitAt(1)->getNamePic(), "ui/ccbResources/dangqianhuodong/hdzx_pic_jisi.png"));

    player()->setXinshou(0);
    // Changing the record is followed by an explicit reload. The cell count must drop from 2 to 1
    // along with the list, because the table asks the strip for it.
    strip->loadInfo();
    EXPECT_EQ(joined(strip->getActivitysArray()), "17");
    EXPECT_EQ(strip->numberOfCellsInTableView(strip->getActivityTableView()), 1u);
}

// Type 23 is listed but has no picture of its own, so the unit keeps the picture and reminder it
// already had.
TEST_F(WKActivityViewTest, TypesWithoutPicturesKeepWhatTheUnitShows)
{
    WKActivityUnit* unit = stripWith("23");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(shows(unit->getNamePic(), "ui/ccbResources/dangqianhuodong/hdzx_pic_bafanggongbao.png"));
    EXPECT_EQ(unit->getRemindLabel()->getString(), "请主公前去供宝！");
}

// --- Taps ---

struct StripTapCase {
    const char* name;
    const char* type;
    const char* sent;
};

// A sent request reads as command, "?", parameters, "#" and name. These commands have no
// parameters, so "#" follows "?" directly. The name after "#" is the one that answer() and
// failWith() take in the other tests.
const StripTapCase kStripTapCases[] = {
    {"Opponents", "4", "battle!getComboList?#getComboList"},
    {"PrestigeAsksFirst", "11", "nation!getPrestigeRewardInfo?#getPrestigeRewardInfo"},
    {"FarmWar", "12", "resWar?#resWar"},
    {"AreaWar", "13", "areaWar?#areaWar"},
    {"NationalTask", "14", "nation!getNationTaskReward?#getNationTaskReward"},
    {"JadeMineWar", "15", "resWar!applyBowlderResWar?#applyBowlderResWar"},
    {"SilverMineWar", "20", "miner?#miner"},
    {"Miracle", "24", "miracleEvent!getMiracleInfo?#getMiracleInfo"},
    {"NewbieTasksAsInTheList", "2", "task!getXinshouTaskList?#getXinshouTaskList"},
};

class WKActivityViewTapTest : public WKActivityViewTest, public testing::WithParamInterface<StripTapCase> {};

// No reply is prepared, as the outgoing request is all that counts here. ElementsAre with one
// element also fails if the tap sends a second request.
TEST_P(WKActivityViewTapTest, TapSendsTheTypesCommand)
{
    WKActivityUnit* unit = stripWith(GetParam().type);
    ASSERT_NE(unit, nullptr);
    tapUnit(unit);
    EXPECT_THAT(sent(), ElementsAre(GetParam().sent));
}

INSTANTIATE_TEST_SUITE_P(Types, WKActivityViewTapTest, testing::ValuesIn(kStripTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKActivityViewTest, TapFirstClosesTheOpenInfoPanels)
{
    WKInfoPanel* open = WKInfoPanel::create("ui/huodongtishi", nullptr, nullptr);
    ASSERT_NE(open, nullptr);
    // Keeps the panel alive after the tap has closed it, so that the pointer can still be looked
    // up on the panel layer.
    engine::Ref<WKInfoPanel> keep(open);
    open->show(nullptr);
    WKActivityUnit* unit = stripWith("24");
    ASSERT_NE(unit, nullptr);
    tapUnit(unit);
    EXPECT_FALSE(onPanelLayer(open));
}

// The tab panel is expected straight after the tap, with no deliver() in between: opening it does
// not wait for a reply.
TEST_F(WKActivityViewTest, SacrificeOpensThePolicyTab)
{
    WKActivityUnit* unit = stripWith("17");
    ASSERT_NE(unit, nullptr);
    tapUnit(unit);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 1u);
    EXPECT_NE(dynamic_cast<WKTabPanel*>(panels->objectAtIndex(0)), nullptr);
}

// The day's flag is the machine's to clear, once the server has paid: a spin that fails leaves
// the unit for another try.
TEST_F(WKActivityViewTest, DailyMachineOpensAndLeavesItsFlagToTheMachine)
{
    const std::string machine = support::readFile(support::Harness::fixtureRoot() + "events/shouqi/shouqi.json");
    // The machine's layout must be in place under this name before the tap opens the view.
    EXPECT_TRUE(layouts_.write("ui/shouqi", machine));
    player()->setPerdayreward(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(joined(strip->getActivitysArray()), "3");
    tapUnit(unitAt(0));
    bool machineShown = false;
    // The machine goes on the top layer, not on the panel layer where the other tests look, so it
    // is searched for by type among that layer's children.
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        machineShown = machineShown || dynamic_cast<WKPerDayRewardView*>(child);
    EXPECT_TRUE(machineShown);
    EXPECT_EQ(player()->getPerdayreward(), 1);
    EXPECT_EQ(joined(strip->getActivitysArray()), "3");
    EXPECT_TRUE(noRequestBeyond(0));
}

// --- Replies ---

TEST_F(WKActivityViewTest, PrestigeAsksThenClaimsOnlyWhenConfirmed)
{
    player()->setHasprestigereward(1);
    // Below 30, so that type 17 does not remain on the strip once the prestige unit has gone.
    player()->setPlayerlevel(20);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    answer("getPrestigeRewardInfo", "getPrestigeRewardInfo.xml");
    tapUnit(unitAt(0));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("您今日的威望排名为12名，获得银币3000"));
    EXPECT_EQ(sent().size(), 1u);  // nothing claimed yet
    WKAlertPanel* question = lastAlert();
    ASSERT_NE(question, nullptr);
    answer("getPrestigeReward", "getPrestigeReward.xml");
    // The child with tag 1001 is the button that confirms. Tapping it sends the claim, which is
    // why the answer to getPrestigeReward is registered just before.
    tap(question->getChildByTag(1001));
    // sent() collects requests over the whole test, so the inquiry is still listed first, and the
    // second delivery is awaited as number 2.
    EXPECT_THAT(sent(), ElementsAre("nation!getPrestigeRewardInfo?#getPrestigeRewardInfo",
                                    "nation!getPrestigeReward?#getPrestigeReward"));
    deliver(2);
    EXPECT_EQ(player()->getHasprestigereward(), 0);
    EXPECT_EQ(joined(strip->getActivitysArray()), "");
    EXPECT_THAT(floating(), ElementsAre("成功领取威望排名奖励"));
}

// With no reward in the reply there is nothing to ask: no alert appears, and the flag stays at 1
// so that the unit can be tapped again.
TEST_F(WKActivityViewTest, PrestigeInformationWithoutTheRewardDoesNothing)
{
    player()->setHasprestigereward(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    answer("getPrestigeRewardInfo", "getPrestigeRewardInfoEmpty.xml");
    tapUnit(unitAt(0));
    deliver(1);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_EQ(player()->getHasprestigereward(), 1);
}

TEST_F(WKActivityViewTest, NationalTaskRewardNamesTheCopperAndLeavesTheStrip)
{
    player()->setNationtaskreward(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    answer("getNationTaskReward", "getNationTaskReward.xml");
    tapUnit(unitAt(0));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("恭喜你国策已完成。\n获得500银币。"));
    EXPECT_EQ(player()->getNationtaskreward(), 0);
    // loadInfo() is not called by the test: handling the reply has to clear the flag and also
    // refresh the list.
    EXPECT_EQ(joined(strip->getActivitysArray()), "");
}

class WKActivityViewFailureTest : public support::EachFailureForm<WKActivityViewTest> {};

// Runs once for each failure form. The flag must stay at 1 and type 14 on the strip, or the player
// would lose a reward that was not paid.
TEST_P(WKActivityViewFailureTest, AFailedClaimShowsTheErrorAndKeepsTheFlag)
{
    player()->setNationtaskreward(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    failWith("getNationTaskReward", form(), "已领取");
    tapUnit(unitAt(0));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("已领取")));
    EXPECT_EQ(player()->getNationtaskreward(), 1);
    EXPECT_EQ(joined(strip->getActivitysArray()), "14");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKActivityViewFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKActivityViewTest, GeneralsEventTakesTheRecordsTimesOverTheReplys)
{
    // Notes each opening of this panel as text with class, layout and data fields, so the test can
    // read what was handed over. It must be set before the tap.
    recordOpenings("WKWuJiangActivity");
    player()->setGeneraleventstarttime(engine::String::create("6月1日"));
    player()->setGeneraleventendtime(engine::String::create(""));
    WKActivityUnit* unit = stripWith("6");
    ASSERT_NE(unit, nullptr);
    answer("get51EventTime", "get51EventTime.xml");
    tapUnit(unit);
    deliver(1);
    // The two times are chosen separately: the start, 6月1日, comes from the record and the end,
    // 5月8日, from the reply.
    EXPECT_THAT(openings_, ElementsAre("WKWuJiangActivity ui/wujianghuodong state=1 generaleventstarttime=6月1日 "
                                       "generaleventendtime=5月8日"));
}

TEST_F(WKActivityViewTest, MiracleReplyOpensTheMiraclePanel)
{
    WKActivityUnit* unit = stripWith("24");
    ASSERT_NE(unit, nullptr);
    answer("getMiracleInfo", "getMiracleInfo.xml");
    tapUnit(unit);
    deliver(1);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 1u);
    EXPECT_NE(dynamic_cast<WKQijiActivity*>(panels->objectAtIndex(0)), nullptr);
}

TEST_F(WKActivityViewTest, OpponentsReplyOpensTheRecommendedOpponentPanel)
{
    WKActivityUnit* unit = stripWith("4");
    ASSERT_NE(unit, nullptr);
    answer("getComboList", "getComboList.xml");
    tapUnit(unit);
    deliver(1);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 1u);
    // Compared by class name, which needs no declaration of the panel's type here.
    EXPECT_STREQ(static_cast<engine::Node*>(panels->objectAtIndex(0))->getClassName(), "WKRecommandBattlePanel");
}

TEST_F(WKActivityViewTest, AReplyAfterTheStripWentReachesNothing)
{
    player()->setNationtaskreward(1);
    WKActivityView* strip = placeStrip();
    ASSERT_NE(strip, nullptr);
    // A weak reference, so that the test itself does not keep the unit alive and can see when it
    // is destroyed.
    engine::WeakRef<WKActivityUnit> unit(unitAt(0));
    // Holds the reply back from before the tap, so that the request is still open while the strip
    // goes away.
    harness_.http().setHolding(true);
    answer("getNationTaskReward", "getNationTaskReward.xml");
    tapUnit(unit.get());
    ASSERT_EQ(sent().size(), 1u);
    strip_->removeFromParent();
    // Removal from the scene is not enough, because this reference also keeps the strip alive. The
    // frames after it let the unit be destroyed, which is checked before the reply is released.
    strip_ = nullptr;
    harness_.stepFrames(2);
    EXPECT_EQ(unit.get(), nullptr);
    harness_.http().releaseAll();
    harness_.settleRequests();
    EXPECT_THAT(alertTexts(), IsEmpty());
    // The late reply would have cleared the flag had it been handled, so a value of 1 shows that
    // nothing received it.
    EXPECT_EQ(player()->getNationtaskreward(), 1);
}

TEST_F(WKActivityViewTest, FireActionCirclesTheSunUnderOneTag)
{
    WKActivityUnit* unit = stripWith("1");
    ASSERT_NE(unit, nullptr);
    engine::Node* sun = engine::Node::create();
    unit->addChild(sun, 10);
    unit->setParticleSun(sun);
    unit->runFireAction();
    // The second call must not stack another action on the sun: a count of 2 would mean that the
    // tag is not used to find the running one.
    unit->runFireAction();
    EXPECT_EQ(sun->getNumberOfRunningActions(), 1u);
    ASSERT_NE(sun->getActionByTag(WKActivityUnit::kFireActionTag), nullptr);
}

}  // namespace
