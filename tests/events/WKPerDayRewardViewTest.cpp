/*
 * Plays the daily reward machine from its opening over the main scene to its close. A tap on start
 * spins two reels, gold and token; once they have slowed down the machine asks for the reward, the
 * reels stop on the amounts in the reply and the close button replaces start. Without a reward the
 * reels go on turning and an alert follows after fifteen seconds. The tests step frames of 1/30 s
 * until a log line or a counter shows the point reached.
 */
#include "events/WKPerDayRewardView.h"

#include "support/mainSceneTestSupport.h"

#include "city/cityTestSupport.h"
#include "city/WKCityScene.h"
#include "events/WKActivityView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "events/WKPerDayRewardRound.h"
#include "framework/WKButton.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr const char* kNoAnswer = "连接服务器失败，请检查网络后重试。";
// Long enough for any spin to reach the point it waits for, in frames of 1/30 s.
constexpr int kFrameBound = 30 * 40;

class WKPerDayRewardViewTest : public coretest::MainScenePageTest {
protected:
    WKPerDayRewardViewTest() : MainScenePageTest("events/shouqi/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        // 1 means the day's reward is still to be had; a paid close sets it to 0.
        player()->setPerdayreward(1);
        EXPECT_TRUE(installLayout("shouqi"));
    }

    static WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The machine the main scene opened on its top layer, or null.
    WKPerDayRewardView* open()
    {
        // Goes through the main scene instead of creating the view, so that the top layer's
        // swallowing of touches can be checked at the opening and after the close.
        main_->showShouqiView();
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* machine = dynamic_cast<WKPerDayRewardView*>(child)) return machine;
        }
        return nullptr;
    }

    static WKButton* button(WKPerDayRewardView* machine, int tag)
    {
        return dynamic_cast<WKButton*>(machine->getChildByTag(tag));
    }

    // Frames until the gold reel has asked for the reward; false when it never does.
    bool spinUntilAsked()
    {
        for (int frame = 0; frame < kFrameBound; ++frame) {
            // The log line stands for the request, because it is written as the machine asks. It
            // is looked for before each step, so no frame is spent once it is there.
            if (harness_.logged("getPerDayReward ......")) return true;
            harness_.stepFrame();
        }
        return false;
    }

    // Frames until both reels have reported their end.
    bool spinUntilEnded(WKPerDayRewardView* machine)
    {
        // At most 1200 frames, or 40 s; the check after the loop tells an end reached from a spin
        // that ran out of frames.
        for (int frame = 0; frame < kFrameBound && machine->getEndedReels() < 2; ++frame) harness_.stepFrame();
        return machine->getEndedReels() >= 2;
    }

    // The picture of the reel inside the window (its lower edge at 18 or 20).
    static engine::Sprite* shown(WKPerDayRewardRound* reel)
    {
        // A reel has two pictures to move past the window. The one in view has y between 0 and 30,
        // which takes in both resting heights; the result is null while neither is there.
        for (engine::Sprite* item : {reel->getItem1(), reel->getItem2()}) {
            if (item && item->getParent() == reel && item->getPositionY() > 0 && item->getPositionY() < 30) return item;
        }
        return nullptr;
    }

    // The crit badge on the reel, or null.
    static engine::Sprite* badge(WKPerDayRewardRound* reel)
    {
        for (engine::Node* child : reel->getChildren()) {
            // The badge is told from the two pictures by its z-order of 1.
            if (child->getZOrder() == 1) return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }

    std::vector<std::string> speeds() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : harness_.logLines()) {
            if (line.find("speed = ") != std::string::npos) lines.push_back(line.substr(line.find("speed = ")));
        }
        return lines;
    }

    int rewardRequests()
    {
        int count = 0;
        for (const std::string& request : sent()) count += request.find("mainCity!getPerDayReward") != std::string::npos;
        return count;
    }
};

TEST_F(WKPerDayRewardViewTest, OpensOverTheTopLayerReadyToStart)
{
    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(main_->getTopLayer()->getSwallowsTouches());
    EXPECT_TRUE(button(machine, WKPerDayRewardView::kStartButtonTag)->isVisible());
    EXPECT_FALSE(button(machine, WKPerDayRewardView::kCloseButtonTag)->isVisible());
    ASSERT_NE(machine->getRound1(), nullptr);
    ASSERT_NE(machine->getRound2(), nullptr);
    // In the file names the first number is the reel, 0 for gold and 1 for tokens, and the second
    // is the picture.
    EXPECT_TRUE(shows(machine->getRound1()->getItem1(), "ui/ccbResources/shouqi/shouqi_pic_0_0.png"));
    EXPECT_TRUE(shows(machine->getRound2()->getItem2(), "ui/ccbResources/shouqi/shouqi_pic_1_1.png"));
    EXPECT_EQ(machine->getRound1()->getState(), RoundStateReady);
}

TEST_F(WKPerDayRewardViewTest, ASpinSpeedsUpRunsFastSlowsDownAndAsksOnce)
{
    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    WKButton* start = button(machine, WKPerDayRewardView::kStartButtonTag);
    // With the reply held back the reels stay in the waiting state, so the whole run of paces can
    // be read from the log.
    harness_.http().setHolding(true);  // the reply stays away: the reels wait
    answer("getPerDayReward", "top.xml");
    tap(start);
    EXPECT_FALSE(start->isEnabled());
    tap(start);  // works once
    ASSERT_TRUE(spinUntilAsked());
    EXPECT_EQ(machine->getRound1()->getState(), RoundStateWaiting);
    EXPECT_EQ(machine->getRound2()->getState(), RoundStateWaiting);

    // Consecutive equal paces shown once: the speed-up, the fast run, the slow-down.
    std::vector<std::string> paces;
    // Runs of equal paces are folded: 0.8, 0.8, 0.6 becomes 0.8, 0.6. The 0.4, 0.6 and 0.8 of the
    // slow-down stay in the list, as they are not neighbours of the same paces in the speed-up.
    for (const std::string& pace : speeds()) {
        if (paces.empty() || paces.back() != pace) paces.push_back(pace);
    }
    EXPECT_THAT(paces, ElementsAre("speed = 0.800000", "speed = 0.600000", "speed = 0.400000", "speed = 0.200000",
                                   "speed = 0.400000", "speed = 0.600000", "speed = 0.800000"));
    // 90 frames are 3 s, enough for three more moves at 0.8 s, and none of them may send a second
    // request.
    harness_.stepFrames(90);  // still 0.8 s a move while waiting
    EXPECT_EQ(speeds().back(), "speed = 0.800000");
    EXPECT_EQ(rewardRequests(), 1);
}

// What one reply must lead to on each reel: the number in the picture's file name and the
// multiplier of the crit badge.
struct RewardCase {
    const char* name;
    const char* reply;
    int goldPicture;
    int goldBadge;  // 0: none
    int tokenPicture;
    int tokenBadge;
};

// In Middle the two reels differ in both picture and badge, so a mix-up between them shows.
const RewardCase kRewardCases[] = {
    {"Top", "top.xml", 4, 10, 4, 10},
    {"Lowest", "lowest.xml", 1, 0, 1, 0},
    {"Middle", "middle.xml", 2, 2, 3, 4},
    // 70 gold and 7 tokens are in no row: the lowest picture, no badge, the machine still ends.
    {"OutsideTheTable", "outside.xml", 1, 0, 1, 0},
};

class WKPerDayRewardViewRewardTest : public WKPerDayRewardViewTest,
                                     public testing::WithParamInterface<RewardCase> {};

std::string badgeFile(int multiplier)
{
    return "ui/ccbResources/shouqi/shouqi_pic_baoji_" + std::to_string(multiplier) + ".png";
}

TEST_P(WKPerDayRewardViewRewardTest, ReelsStopOnTheAmountsWonAndTheCloseButtonComes)
{
    const RewardCase& c = GetParam();
    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    answer("getPerDayReward", c.reply);
    tap(button(machine, WKPerDayRewardView::kStartButtonTag));
    ASSERT_TRUE(spinUntilAsked());
    deliver(1);
    ASSERT_TRUE(spinUntilEnded(machine));

    struct Reel {
        WKPerDayRewardRound* reel;
        int kind;
        int picture;
        int badge;
    };
    for (const Reel& r : {Reel{machine->getRound1(), 0, c.goldPicture, c.goldBadge},
                          Reel{machine->getRound2(), 1, c.tokenPicture, c.tokenBadge}}) {
        SCOPED_TRACE(r.kind);
        // 40 frames are 1.33 s, longer than one move of 0.8 s, so the picture is at rest when
        // shown looks for it.
        harness_.stepFrames(40);  // the other reel's last move and pause
        EXPECT_EQ(r.reel->getTargetPicture(), r.picture);
        EXPECT_TRUE(shows(shown(r.reel), "ui/ccbResources/shouqi/shouqi_pic_" + std::to_string(r.kind) + "_" +
                                             std::to_string(r.picture) + ".png"));
        if (r.badge == 0) {
            EXPECT_EQ(badge(r.reel), nullptr);
        } else {
            EXPECT_TRUE(shows(badge(r.reel), badgeFile(r.badge)));
        }
    }
    EXPECT_FALSE(button(machine, WKPerDayRewardView::kStartButtonTag)->isVisible());
    WKButton* close = button(machine, WKPerDayRewardView::kCloseButtonTag);
    ASSERT_TRUE(close->isVisible());

    // 450 frames are the 15 s after which a missing reply would raise the alert.
    harness_.stepFrames(15 * 30);  // the reply came: no alert
    EXPECT_TRUE(alertTexts().empty());
    engine::Ref<WKPerDayRewardView> keep = machine;
    tap(close);
    EXPECT_EQ(machine->getParent(), nullptr);
    EXPECT_EQ(player()->getPerdayreward(), 0);
    EXPECT_FALSE(main_->getTopLayer()->getSwallowsTouches());
    EXPECT_EQ(rewardRequests(), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKPerDayRewardViewRewardTest, testing::ValuesIn(kRewardCases),
                         [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// The day's unit leaves the city's strip once the machine has been paid, not before.
TEST_F(WKPerDayRewardViewTest, APaidCloseTakesTheMachinesUnitOffTheCitysStrip)
{
    citytest::useCityFiles();
    answerWith("root/mainCity.action",
               support::readFile(support::Harness::fixtureRoot() + "city/city/replies/mainCityBare.xml"));
    main_->showCity();
    deliver(1);
    auto* city = dynamic_cast<WKCityScene*>(main_->getCurrentScene());
    ASSERT_NE(city, nullptr);
    city->setActivityView(WKActivityView::create());
    ASSERT_NE(city->getActivityView(), nullptr);
    // Gives the number of entries and the first one's text: 1:3 is one entry with the text 3, 0 an
    // empty strip, and none no array at all. It reads the strip anew at each call, so the same
    // lambda serves before and after the close.
    auto listed = [city] {
        engine::Array* entries = city->getActivityView()->getActivitysArray();
        auto* first = entries && entries->count() ? dynamic_cast<engine::String*>(entries->objectAtIndex(0)) : nullptr;
        return entries ? std::to_string(entries->count()) + (first ? ":" + first->getString() : "") : "none";
    };
    ASSERT_EQ(listed(), "1:3");

    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    answer("getPerDayReward", "top.xml");
    tap(button(machine, WKPerDayRewardView::kStartButtonTag));
    ASSERT_TRUE(spinUntilAsked());
    // The city's own request counts too, so the total sent so far is used instead of 1.
    deliver(sent().size());
    ASSERT_TRUE(spinUntilEnded(machine));
    EXPECT_EQ(listed(), "1:3") << "still the machine's while it shows";
    engine::Ref<WKPerDayRewardView> keep = machine;
    tap(button(machine, WKPerDayRewardView::kCloseButtonTag));
    EXPECT_EQ(player()->getPerdayreward(), 0);
    EXPECT_EQ(listed(), "0");
}

class WKPerDayRewardViewFailureTest : public support::EachFailureForm<WKPerDayRewardViewTest> {};

TEST_P(WKPerDayRewardViewFailureTest, NoRewardAlertsAfterFifteenSecondsAndKeepsTheDaysReward)
{
    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    failWith("getPerDayReward", form(), "服务器繁忙");
    tap(button(machine, WKPerDayRewardView::kStartButtonTag));
    ASSERT_TRUE(spinUntilAsked());
    deliver(1);
    // 420 frames are 14 s, still short of the limit; the 31 after them reach 15.03 s. The first
    // check rules out this one text, not every alert, so another message about the failure would
    // not matter.
    harness_.stepFrames(14 * 30);
    EXPECT_THAT(alertTexts(), testing::Not(testing::Contains(kNoAnswer)));
    harness_.stepFrames(31);
    EXPECT_THAT(alertTexts(), testing::Contains(kNoAnswer));
    EXPECT_EQ(machine->getRound1()->getState(), RoundStateWaiting);  // still spinning
    EXPECT_EQ(speeds().back(), "speed = 0.800000");

    engine::Ref<WKPerDayRewardView> keep = machine;
    WKAlertPanel* alert = lastAlert();
    ASSERT_NE(alert, nullptr);
    harness_.stepFrame(0.3f);
    // Accepting the alert takes the machine off its parent just as the close button does, but
    // without touching the day's reward.
    tap(alert->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_EQ(machine->getParent(), nullptr);
    EXPECT_EQ(player()->getPerdayreward(), 1);  // not given: still to be had
    EXPECT_FALSE(main_->getTopLayer()->getSwallowsTouches());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKPerDayRewardViewFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKPerDayRewardViewTest, AReplyAfterTheAlertStillStopsTheReels)
{
    WKPerDayRewardView* machine = open();
    ASSERT_NE(machine, nullptr);
    harness_.http().setHolding(true);
    answer("getPerDayReward", "top.xml");
    tap(button(machine, WKPerDayRewardView::kStartButtonTag));
    ASSERT_TRUE(spinUntilAsked());
    // 451 frames take the wait one frame past the 15 s limit with the reply still held.
    harness_.stepFrames(15 * 30 + 1);
    EXPECT_THAT(alertTexts(), testing::Contains(kNoAnswer));
    // The request is logged before the client's worker hands it over: it is held only after.
    ASSERT_TRUE(harness_.http().waitForSettled(startRequests_ + 1));
    // The late reply must still lead to the normal end, with both reels reporting and the close
    // button shown, although the alert has not been answered.
    harness_.http().releaseAll();
    deliver(1);
    ASSERT_TRUE(spinUntilEnded(machine));
    EXPECT_TRUE(button(machine, WKPerDayRewardView::kCloseButtonTag)->isVisible());
}

}  // namespace
