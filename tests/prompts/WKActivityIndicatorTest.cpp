#include "prompts/WKActivityIndicator.h"

#include "support/Harness.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the main scene's top layer.
engine::Node* gTopLayer = nullptr;
engine::Node* topLayer()
{
    return gTopLayer;
}

class WKActivityIndicatorTest : public testing::Test {
protected:
    WKActivityIndicatorTest()
    {
        layer_ = engine::Node::create();
        layer_->setContentSize(engine::Size(960, 640));
        harness_.scene()->addChild(layer_, 1);
        gTopLayer = layer_;
        WKActivityIndicator::setParentSource(&topLayer);
    }
    ~WKActivityIndicatorTest() override
    {
        WKActivityIndicator::setParentSource(nullptr);
        gTopLayer = nullptr;
    }

    WKActivityIndicator* indicator() { return WKActivityIndicator::sharedIndicator(); }
    bool wheelShown() { return indicator()->getWheel()->isVisible(); }
    // Engine time in steps of 0.1 s.
    void advance(int tenths) { harness_.stepFrames(tenths, 0.1f); }
    void expectIdle()
    {
        EXPECT_EQ(indicator()->getIndicatorRetainCount(), 0u);
        EXPECT_FALSE(indicator()->isVisible());
        EXPECT_FALSE(indicator()->getSwallowsTouches());
        EXPECT_FALSE(wheelShown());
    }
    void expectBlocking(unsigned count)
    {
        EXPECT_EQ(indicator()->getIndicatorRetainCount(), count);
        EXPECT_TRUE(indicator()->isVisible());
        EXPECT_TRUE(indicator()->getSwallowsTouches());
    }

    support::Harness harness_;
    engine::Ref<engine::Node> layer_;
};

TEST_F(WKActivityIndicatorTest, FirstUseCoversTheTopLayerHiddenAtZ201)
{
    WKActivityIndicator* made = indicator();
    EXPECT_EQ(made->getParent(), layer_.get());
    EXPECT_EQ(made->getZOrder(), 201);
    EXPECT_EQ(made->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(made->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(made->getPosition(), engine::Point(0, 0));
    engine::Node* wheel = made->getChildByTag(1001);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 1u) << "the wheel spins from creation on";
    expectIdle();
}

TEST_F(WKActivityIndicatorTest, WithoutAParentTheIndicatorStillCounts)
{
    WKActivityIndicator::setParentSource(nullptr);
    indicator()->show(false);
    EXPECT_EQ(indicator()->getParent(), nullptr);
    EXPECT_EQ(indicator()->getIndicatorRetainCount(), 1u);
}

TEST_F(WKActivityIndicatorTest, HideBeforeTheDelayNeverShowsTheWheel)
{
    indicator()->show(false);
    expectBlocking(1);
    advance(10);
    indicator()->hide();
    advance(30);
    expectIdle();
}

struct CountCase {
    const char* name;
    int shows;
    int hides;
    unsigned count;
    bool blocking;
};

const CountCase kCountCases[] = {
    {"ThreeShowsTwoHidesStayUp", 3, 2, 1, true},
    {"ThreeShowsThreeHidesGoDown", 3, 3, 0, false},
    {"MoreHidesThanShowsStopAtZero", 1, 3, 0, false},
    {"HideWithNothingShownStaysIdle", 0, 1, 0, false},
};

class WKActivityIndicatorCountTest : public WKActivityIndicatorTest, public testing::WithParamInterface<CountCase> {};

TEST_P(WKActivityIndicatorCountTest, HidesMatchShows)
{
    for (int i = 0; i < GetParam().shows; ++i) indicator()->show(false);
    for (int i = 0; i < GetParam().hides; ++i) indicator()->hide();
    EXPECT_EQ(indicator()->getIndicatorRetainCount(), GetParam().count);
    EXPECT_EQ(indicator()->isVisible(), GetParam().blocking);
    EXPECT_EQ(indicator()->getSwallowsTouches(), GetParam().blocking);
}

INSTANTIATE_TEST_SUITE_P(Counts, WKActivityIndicatorCountTest, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKActivityIndicatorTest, WheelComesUpAfterOnePointTwoSeconds)
{
    indicator()->show(false);
    advance(11);
    EXPECT_FALSE(wheelShown());
    advance(1);
    EXPECT_TRUE(wheelShown());
}

TEST_F(WKActivityIndicatorTest, UnansweredRequestIsGivenUpOnNineteenPointTwoSecondsIn)
{
    indicator()->show(false);
    advance(12 + 179);
    expectBlocking(1);
    advance(1);
    expectIdle();
}

TEST_F(WKActivityIndicatorTest, LaterShowKeepsTheFirstWheelDueTime)
{
    indicator()->show(false);
    advance(10);
    indicator()->show(false);
    advance(2);
    EXPECT_TRUE(wheelShown());
}

TEST_F(WKActivityIndicatorTest, ShowNowSpinsAtOnceAndKeepsThePendingTimeout)
{
    indicator()->show(true);
    EXPECT_TRUE(wheelShown());
    advance(100);
    indicator()->show(true);
    advance(80);
    // The first time-out, 18 s after the first wheel, gave up on one of the two requests.
    expectBlocking(1);
    EXPECT_TRUE(wheelShown());
}

TEST_F(WKActivityIndicatorTest, TimeoutDoesNotLetALateReplyLiftAnotherRequestsBlock)
{
    indicator()->show(false);
    indicator()->show(false);
    advance(192);
    expectBlocking(1);
    indicator()->hide();  // the late reply of the request given up on
    expectBlocking(1);
    indicator()->hide();
    expectIdle();
}

TEST_F(WKActivityIndicatorTest, RequestAfterATimeoutKeepsItsBlockThroughTheLateReply)
{
    indicator()->show(false);
    advance(192);
    expectIdle();
    indicator()->show(false);
    indicator()->hide();  // the late reply of the first request
    expectBlocking(1);
    indicator()->hide();
    expectIdle();
}

TEST_F(WKActivityIndicatorTest, KillThenShowBuildsAFreshIndicatorOnTheTopLayer)
{
    indicator()->show(false);
    indicator()->show(false);
    WKActivityIndicator::killInstance();
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    indicator()->show(false);
    EXPECT_EQ(indicator()->getParent(), layer_.get());
    EXPECT_EQ(layer_->getChildrenCount(), 1u);
    expectBlocking(1);
}

TEST_F(WKActivityIndicatorTest, KillingTwiceIsHarmless)
{
    WKActivityIndicator::killInstance();
    WKActivityIndicator::killInstance();
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

}  // namespace
