/*
 * Checks a cooldown row made of an optional logo, a time text and an optional stop picture, with
 * one button laid over them. The set-up calls place the parts from left to right, so they run in
 * that order, and startTimer then takes milliseconds and lays the row out again for the new text.
 * While it counts, the row is an observer of the shared WKLabelCommonTimer. At zero it
 * unregisters, removes the picture and button, and calls the stop action.
 */
#include "widgets/WKCDTimerLabel.h"

#include "engine/actions/FadeOut.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKStringLabel.h"
#include "widgets/WKTextureLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color3B;

const Color3B kTime(1, 2, 3);
const Color3B kEnd(4, 5, 6);
const Color3B kFlag(7, 8, 9);
const char kStopPicture[] = "cdLabels/jianzhuduilie_pic_miao.png";  // 30 x 30

engine::Node* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

class StopCounter : public engine::Object {
public:
    static StopCounter* create()
    {
        auto* counter = new StopCounter();
        counter->autorelease();
        return counter;
    }
    void onStop(engine::Object* sender, engine::Object* object)
    {
        ++stops;
        lastSender = sender;
        lastObject = object;
    }
    int stops = 0;
    // Both pointers start as a non-null marker that is not to be dereferenced. A later null
    // therefore proves that the callback ran and was handed null.
    engine::Object* lastSender = reinterpret_cast<engine::Object*>(1);
    engine::Object* lastObject = reinterpret_cast<engine::Object*>(1);
};

class WKCDTimerLabelTest : public testing::Test {
protected:
    WKCDTimerLabelTest()
    {
        // The timer gets a function rather than a scene, so the running scene is looked up when it
        // is called. The harness member is already built when this body runs.
        WKLabelCommonTimer::setParentSource(&runningScene);
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        counter_ = StopCounter::create();
    }

    // The build-queue row: no logo, a font text, the stop picture.
    WKCDTimerLabel* row(const char* stopPicture = kStopPicture)
    {
        // The text is set before the picture because the picture's place depends on the text's
        // width. In the format, "&" stands where the time goes.
        WKCDTimerLabel* label = WKCDTimerLabel::create();
        label->setLabelProperty(20, "  冷却: &", kTime, "空闲", kEnd, kFlag, 0, 0);
        label->setStopPicProperty(stopPicture);
        label->setStopTarget(counter_);
        label->setStopTimerAction(engine::selector<WKTimerCallback>(&StopCounter::onStop));
        harness_.scene()->addChild(label);
        return label;
    }

    WKStringLabel* text(WKCDTimerLabel* label) { return dynamic_cast<WKStringLabel*>(label->getTimerLabel()); }

    bool registered(WKCDTimerLabel* label)
    {
        // The observer list may be null, which counts as not registered.
        engine::Array* observers = WKLabelCommonTimer::sharedInstance()->getObservers();
        return observers && observers->containsObject(label);
    }

    support::Harness harness_;
    engine::Ref<StopCounter> counter_;
};

TEST_F(WKCDTimerLabelTest, RowIsLaidOutLeftToRightUnderOneButton)
{
    WKCDTimerLabel* label = row();
    WKStringLabel* time = text(label);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "00:00");
    EXPECT_EQ(time->getPosition(), engine::Point(5, 12.5f));
    EXPECT_EQ(time->getColor(), kEnd);
    // "00:00" is 50 wide at size 20; the stop picture follows 5 further on.
    EXPECT_EQ(label->getLayoutX(), 5 + 50 + 5 + 30);
    EXPECT_EQ(label->getLabelHeight(), 25);
    ASSERT_NE(label->getStopPic(), nullptr);
    EXPECT_EQ(label->getStopPic()->getPosition(), engine::Point(60, 12.5f));
    WKButton* button = label->getStopButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPreferredSize(), engine::Size(90, 45));
    EXPECT_EQ(button->getPosition(), engine::Point(0, 12));
    // Not shown before the first start.
    EXPECT_EQ(label->getChildByTag(WKCDTimerLabel::kStopPicTag), nullptr);
    EXPECT_EQ(label->getChildByTag(WKCDTimerLabel::kStopButtonTag), nullptr);
    EXPECT_FALSE(registered(label));
}

// At size 20 the narrow glyphs are 10 wide and the Chinese ones 20, so the text measures 12 * 10 +
// 2 * 20 = 160. The picture goes to 5 + 160 + 5 = 170, and its own 30 bring the row to 200. A
// second argument of 1 selects the flag colour.
TEST_F(WKCDTimerLabelTest, StartShowsTheTimeAndPutsThePictureAfterIt)
{
    WKCDTimerLabel* label = row();
    label->startTimer(65000, 0);
    EXPECT_EQ(text(label)->getString(), "  冷却: 00:01:05");
    EXPECT_EQ(text(label)->getColor(), kTime);
    EXPECT_TRUE(registered(label));
    // The text is 160 wide: the picture sits 5 right of its end, the row is 200 wide.
    engine::Node* stop = label->getChildByTag(WKCDTimerLabel::kStopPicTag);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->getPosition(), engine::Point(170, 12.5f));
    ASSERT_NE(label->getChildByTag(WKCDTimerLabel::kStopButtonTag), nullptr);
    EXPECT_EQ(label->getStopButton()->getContentSize(), engine::Size(200, 45));
    EXPECT_EQ(label->getContentSize(), engine::Size(200, 45));

    label->startTimer(65000, 1);
    EXPECT_EQ(text(label)->getColor(), kFlag);
}

// The row ends in the same step in which its time reaches zero: 2000 ms takes two steps. The third
// step shows that the stop is reported once and not again.
TEST_F(WKCDTimerLabelTest, TicksRunToTheEndAndReportTheStop)
{
    WKCDTimerLabel* label = row();
    label->startTimer(2000, 0);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(text(label)->getString(), "  冷却: 00:00:01");
    EXPECT_EQ(counter_->stops, 0);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(text(label)->getString(), "空闲");
    EXPECT_EQ(text(label)->getColor(), kEnd);
    EXPECT_EQ(label->getChildByTag(WKCDTimerLabel::kStopPicTag), nullptr);
    EXPECT_EQ(label->getChildByTag(WKCDTimerLabel::kStopButtonTag), nullptr);
    EXPECT_FALSE(registered(label));
    EXPECT_EQ(counter_->stops, 1);
    EXPECT_EQ(counter_->lastSender, nullptr);
    EXPECT_EQ(counter_->lastObject, nullptr);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(counter_->stops, 1);
}

// With no time to run, the stop is reported from inside startTimer, so the target and action must
// be set before it.
TEST_F(WKCDTimerLabelTest, StartAtZeroEndsAtOnceAndStaysUnregistered)
{
    WKCDTimerLabel* label = row();
    label->startTimer(0, 0);
    EXPECT_EQ(text(label)->getString(), "空闲");
    EXPECT_EQ(counter_->stops, 1);
    EXPECT_FALSE(registered(label));
}

// The end takes the picture and button out of the row but does not discard them; a new start adds
// them again.
TEST_F(WKCDTimerLabelTest, RestartAfterTheEndPutsThePictureAndButtonBack)
{
    WKCDTimerLabel* label = row();
    label->startTimer(1000, 0);
    harness_.stepFrame(1.0f);
    label->startTimer(10000, 0);
    EXPECT_NE(label->getChildByTag(WKCDTimerLabel::kStopPicTag), nullptr);
    EXPECT_NE(label->getChildByTag(WKCDTimerLabel::kStopButtonTag), nullptr);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(text(label)->getString(), "  冷却: 00:00:09");
}

// The hour is dropped only while it is zero: 1800000 ms is 30 minutes and gives 30:00, 7200000 ms
// is two hours and gives 02:00:00. The second start replaces a count that is still running.
TEST_F(WKCDTimerLabelTest, NoHourShowsMinutesBelowAnHourAndHoursFromOne)
{
    WKCDTimerLabel* label = row();
    label->setNoHour(1);
    label->startTimer(1800000, 0);
    EXPECT_EQ(text(label)->getString(), "  冷却: 30:00");
    label->startTimer(7200000, 0);
    EXPECT_EQ(text(label)->getString(), "  冷却: 02:00:00");
}

// The button exists without a picture, over a row of 5 + 50 + 5 = 60. Its tap puts the preClear
// name into the request's path, followed by ".action".
TEST_F(WKCDTimerLabelTest, TapOnARowWithoutPictureAsksThePrice)
{
    WKCDTimerLabel* label = row(nullptr);
    EXPECT_EQ(label->getStopPic(), nullptr);
    EXPECT_EQ(label->getLayoutX(), 5 + 50 + 5);
    label->setPreClear(engine::String::create("battle!cdRecover"));
    label->setOtherPosts(nullptr);
    label->startTimer(5000, 0);
    label->getStopButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_NE(harness_.http().requests()[0].url.find("root/battle!cdRecover.action?"), std::string::npos);
    EXPECT_EQ(harness_.http().requests()[0].tag, "pre clear");
}

// A null logo adds no child. With the logo the text starts at 40 + 5 + 2 = 47, but its own offset
// of 2 is not counted in the row's width of 130.
TEST_F(WKCDTimerLabelTest, LogoMovesTheTextOn)
{
    WKCDTimerLabel* label = WKCDTimerLabel::create();
    label->setLogoPicProperty(nullptr, 0, 0);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    label->setLogoPicProperty("cdLabels/cd_logo.png", 3, 2);
    ASSERT_EQ(label->getChildrenCount(), 1u);
    EXPECT_EQ(label->getChildren()[0]->getPosition(), engine::Point(3, 14.5f));
    EXPECT_EQ(label->getLayoutX(), 40);
    label->setLabelProperty(20, "&", kTime, "", kEnd, kFlag, 2, 0);
    EXPECT_EQ(dynamic_cast<engine::Node*>(label->getTimerLabel())->getPosition(), engine::Point(47, 12.5f));
    label->setStopPicProperty(nullptr);
    label->startTimer(3000, 0);
    // The row: logo 40, 5, text "00:00:03" of 80, 5.
    EXPECT_EQ(label->getContentSize().width, 130);
}

// The text kind is chosen before setLabelProperty, which makes the label. The digit label receives
// ";" wherever the time has ":", both in the first text and after a start.
TEST_F(WKCDTimerLabelTest, DigitPictureTextMapsItsColons)
{
    WKCDTimerLabel* label = WKCDTimerLabel::create();
    label->setIsStringLabel(false);
    label->setLabelProperty(20, "&", kTime, "", kEnd, kFlag, 0, 0);
    auto* digits = dynamic_cast<WKTextureLabel*>(label->getTimerLabel());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "00;00");
    label->setNoHour(1);
    label->startTimer(61000, 0);
    EXPECT_EQ(digits->getString(), "01;01");
}

// An action drives a single node, so the parts cannot share the one passed in; each child must
// have one of its own and fade out fully.
TEST_F(WKCDTimerLabelTest, OwnActionRunsOnEveryPart)
{
    WKCDTimerLabel* label = row();
    label->startTimer(5000, 0);
    label->runOwnAction(engine::FadeOut::create(0.2f));
    for (engine::Node* child : label->getChildren()) EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    harness_.stepFrames(10);
    for (engine::Node* child : label->getChildren()) EXPECT_EQ(child->getOpacity(), 0);
}

}  // namespace
