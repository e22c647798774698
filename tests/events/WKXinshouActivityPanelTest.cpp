#include "events/WKXinshouActivityPanel.h"

#include "events/WKXinshouActionCell.h"
#include "giftPanelsFixture.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"
#include "widgets/WKLabelProtocol.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPictures = "ui/ccbResources/xinshouhuodong/";

class WKXinshouActivityPanelTest : public eventstest::GiftPanelTest {
protected:
    WKXinshouActivityPanelTest() : GiftPanelTest("xinshou", {"xinshouhuodong"}) {}

    WKXinshouActivityPanel* open(const std::string& states)
    {
        WKXinshouActivityPanel* panel = WKXinshouActivityPanel::create("ui/xinshouhuodong", reply(states));
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    static WKXinshouActionCell* card(WKXinshouActivityPanel* panel, int taskId)
    {
        return dynamic_cast<WKXinshouActionCell*>(panel->getCellArray()->objectAtIndex(taskId - 1));
    }

    // "<task id>@x,y" for every shown card, in task order.
    static std::vector<std::string> shownCards(WKXinshouActivityPanel* panel)
    {
        std::vector<std::string> shown;
        for (int id = 1; id <= WKXinshouActivityPanel::kTaskCount; ++id) {
            WKXinshouActionCell* cell = card(panel, id);
            if (!cell->isVisible()) continue;
            shown.push_back(std::to_string(id) + "@" + std::to_string(static_cast<int>(cell->getPositionX())) + "," +
                            std::to_string(static_cast<int>(cell->getPositionY())));
        }
        return shown;
    }

    static std::string countdown(WKXinshouActivityPanel* panel)
    {
        WKCDTimerLabel* timer = panel->gettaskCDLabel();
        auto* text = timer ? dynamic_cast<engine::LabelTTF*>(timer->getTimerLabel()) : nullptr;
        return text ? text->getString() : "?";
    }
};

struct LayoutCase {
    const char* name;
    const char* states;
    std::vector<std::string> shown;
    bool finishedAll;
};

const LayoutCase kLayoutCases[] = {
    {"NothingAchievedShowsTheFirstSix", "allOpen.xml",
     {"1@180,158", "2@420,158", "3@660,158", "4@180,58", "5@420,58", "6@660,58"}, false},
    {"ClaimedTasksMakeRoomForLaterOnes", "firstThreeClaimed.xml",
     {"4@180,158", "5@420,158", "6@660,158", "7@180,58", "8@420,58", "9@660,58"}, false},
    {"AllClaimedShowsTheFinishPicture", "allClaimed.xml", {}, true},
};

class WKXinshouActivityPanelLayoutTest : public WKXinshouActivityPanelTest,
                                         public testing::WithParamInterface<LayoutCase> {};

TEST_P(WKXinshouActivityPanelLayoutTest, OpenTasksFillTwoRowsOfThreeInTaskOrder)
{
    WKXinshouActivityPanel* panel = open(GetParam().states);
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(shownCards(panel), testing::ElementsAreArray(GetParam().shown));
    ASSERT_NE(panel->getFinishAllTaskImg(), nullptr);
    EXPECT_EQ(panel->getFinishAllTaskImg()->isVisible(), GetParam().finishedAll);
    EXPECT_EQ(panel->getFinishAllTaskImg()->getPosition(), engine::Point(463, 319));
}

INSTANTIATE_TEST_SUITE_P(States, WKXinshouActivityPanelLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKXinshouActivityPanelTest, CardsShowTheirTaskRewardAndState)
{
    WKXinshouActivityPanel* panel = open("firstThreeClaimed.xml");
    ASSERT_NE(panel, nullptr);
    WKXinshouActionCell* claimed = card(panel, 1);
    WKXinshouActionCell* finished = card(panel, 4);
    WKXinshouActionCell* pending = card(panel, 12);
    EXPECT_EQ(claimed->getStateLabel()->getString(), "已领取");
    EXPECT_FALSE(claimed->isEnabled());
    EXPECT_EQ(finished->getStateLabel()->getString(), "可领取");
    EXPECT_TRUE(finished->isEnabled());
    EXPECT_TRUE(shows(finished->getStateImg(), std::string(kPictures) + "xinshouhd_pic_weiling.png"));
    EXPECT_EQ(pending->getStateLabel()->getString(), "不可领取");
    EXPECT_FALSE(pending->isEnabled());
    EXPECT_TRUE(shows(pending->getStateImg(), std::string(kPictures) + "xinshouhd_pic_bukeling.png"));
    EXPECT_EQ(pending->getRewardLabel()->getString(), "奖励250金币");
    EXPECT_TRUE(shows(pending->getNameImg(), std::string(kPictures) + "xinshouhd_pic_lvbu.png"));
    EXPECT_EQ(pending->getContentSize(), engine::Size(255, 146));
    EXPECT_EQ(pending->getNameBgImg()->getParent(), nullptr);  // made, not shown
}

TEST_F(WKXinshouActivityPanelTest, UnknownStateKeepsTheCardAsItWasAndCountsAsOpen)
{
    WKXinshouActivityPanel* panel = open("stateThree.xml");
    ASSERT_NE(panel, nullptr);
    WKXinshouActionCell* odd = card(panel, 1);
    EXPECT_EQ(odd->getTakeState(), 3);
    EXPECT_EQ(odd->getStateLabel()->getString(), "可领取");  // as the card was made
    EXPECT_TRUE(odd->isVisible());
    EXPECT_EQ(odd->getPosition(), engine::Point(180, 158));
    EXPECT_EQ(card(panel, 3)->getStateLabel()->getString(), "不可领取");  // missing counts as 0
}

TEST_F(WKXinshouActivityPanelTest, CountdownRunsFromTheTimeLeftAndEndsAtZeros)
{
    WKXinshouActivityPanel* panel = open("allOpen.xml");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->gettaskCDLabel(), nullptr);
    EXPECT_EQ(panel->gettaskCDLabel()->getPosition(), engine::Point(610, 455));
    EXPECT_THAT(countdown(panel), testing::HasSubstr("01:02:03"));
    harness_.stepFrame(1.0f);
    EXPECT_THAT(countdown(panel), testing::HasSubstr("01:02:02"));

    WKXinshouActivityPanel* untimed = WKXinshouActivityPanel::create("ui/xinshouhuodong", reply("stateThree.xml"));
    ASSERT_NE(untimed, nullptr);
    EXPECT_EQ(countdown(untimed), "00::00::00");
}

TEST_F(WKXinshouActivityPanelTest, ClaimSendsTheTaskIdThenReloadsTheList)
{
    WKXinshouActivityPanel* panel = open("fifthFinished.xml");
    ASSERT_NE(panel, nullptr);
    answer("getXinshouTaskReward", "claimed.xml");
    answer("getXinshouTaskList", "fifthClaimed.xml");
    tap(card(panel, 5));
    deliver(1);
    EXPECT_THAT(floating(), ElementsAre("|成功领取新手奖励！"));
    EXPECT_TRUE(shows(card(panel, 5)->getStateImg(), std::string(kPictures) + "xinshouhd_pic_dakai.png"));
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getXinshouTaskReward?xinshouTaskId=5&#getXinshouTaskReward",
                                    "task!getXinshouTaskList?#getXinshouTaskList"));
    EXPECT_EQ(card(panel, 5)->getStateLabel()->getString(), "已领取");
    EXPECT_FALSE(card(panel, 5)->isVisible());
    EXPECT_THAT(shownCards(panel), ElementsAre("1@180,158", "2@420,158", "3@660,158", "4@180,58", "6@420,58",
                                               "7@660,58"));
    EXPECT_THAT(countdown(panel), testing::HasSubstr("01:00:00"));
}

TEST_F(WKXinshouActivityPanelTest, ListReplyAfterThePanelClosedReachesNothing)
{
    WKXinshouActivityPanel* panel = open("fifthFinished.xml");
    ASSERT_NE(panel, nullptr);
    answer("getXinshouTaskReward", "claimed.xml");
    answer("getXinshouTaskList", "fifthClaimed.xml");
    tap(card(panel, 5));
    deliver(1);
    engine::WeakRef<WKXinshouActionCell> claimedCard(card(panel, 5));
    panel->close();
    harness_.stepFrame(0.1f);  // the panel and its cards are let go
    EXPECT_EQ(claimedCard.get(), nullptr);
    deliver(2);
    harness_.stepFrame(0.1f);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

using WKXinshouActivityPanelFailureTest = support::EachFailureForm<WKXinshouActivityPanelTest>;

TEST_P(WKXinshouActivityPanelFailureTest, FailedClaimIsShownAndTheCardKeepsItsState)
{
    WKXinshouActivityPanel* panel = open("fifthFinished.xml");
    ASSERT_NE(panel, nullptr);
    failWith("getXinshouTaskReward", form(), "任务未完成");
    tap(card(panel, 5));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("任务未完成")));
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(card(panel, 5)->getTakeState(), 1);
    EXPECT_TRUE(card(panel, 5)->isEnabled());
    EXPECT_THAT(floating(), IsEmpty());
}

TEST_P(WKXinshouActivityPanelFailureTest, FailedListAfterAClaimIsShownAndTheCardsStay)
{
    WKXinshouActivityPanel* panel = open("fifthFinished.xml");
    ASSERT_NE(panel, nullptr);
    answer("getXinshouTaskReward", "claimed.xml");
    failWith("getXinshouTaskList", form(), "请稍后再试");
    tap(card(panel, 5));
    deliver(1);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("请稍后再试")));
    EXPECT_EQ(card(panel, 5)->getTakeState(), 1);
    EXPECT_THAT(shownCards(panel), ElementsAre("1@180,158", "2@420,158", "3@660,158", "4@180,58", "5@420,58",
                                               "6@660,58"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKXinshouActivityPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
