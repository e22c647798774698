/*
 * Keeps one shared busy cover whose state is a count of running requests plus a count of hides
 * still owed by requests that timed out. Showing raises the first count and blocks touches, then
 * step2 brings up the wheel and starts the time-out. The time-out moves one request from the first
 * count to the second, and hiding settles the second before it lowers the first. When nothing is
 * counted any more, goIdle hides everything and cancels the pending steps. The parent source has
 * to be set before the first use, since the indicator is attached only when it is created.
 */
#include "prompts/WKActivityIndicator.h"

#include "core/serviceHooks.h"
#include "core/screenScale.h"
#include "prompts/WKAnimationManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

namespace {
WKActivityIndicator* gIndicator = nullptr;
WKActivityIndicator::ParentSource gParentSource = nullptr;

constexpr int kWheelFrames = 5;
constexpr float kWheelFrameTime = 0.1f;
}  // namespace

void WKActivityIndicator::setParentSource(ParentSource source)
{
    gParentSource = source;
}

WKActivityIndicator* WKActivityIndicator::sharedIndicator()
{
    if (gIndicator) return gIndicator;
    // The reference from new belongs to the global and is given back in killInstance.
    gIndicator = new WKActivityIndicator();
    engine::registerSingleton(&WKActivityIndicator::killInstance);
    gIndicator->init();
    if (engine::Node* parent = gParentSource ? gParentSource() : nullptr) parent->addChild(gIndicator, kZOrder);
    gIndicator->setAnchorPoint(engine::Point(0, 0));
    gIndicator->setPosition(engine::Point(0, 0));
    gIndicator->setVisible(false);
    return gIndicator;
}

void WKActivityIndicator::killInstance()
{
    WKActivityIndicator* indicator = gIndicator;
    // Cleared before the node comes down, so code run by the removal cannot be handed the
    // indicator that is going away.
    gIndicator = nullptr;
    if (!indicator) return;
    indicator->removeFromParentAndCleanup(true);
    indicator->release();
}

WKActivityIndicator::WKActivityIndicator() = default;

bool WKActivityIndicator::init()
{
    if (!engine::Node::init()) return false;
    if (engine::Node* parent = gParentSource ? gParentSource() : nullptr) setContentSize(parent->getContentSize());

    engine::Sprite* wheel = engine::Sprite::create();
    if (!wheel) return false;
    wheel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    wheel->setPosition(engine::Point(width() / 2, height() / 2));
    wheel->setScale(getMaxWinScaleSize());
    wheel->setVisible(false);
    addChild(wheel, 0, kWheelTag);

    engine::Array* pictures = engine::Array::create();
    for (int i = 1; i <= kWheelFrames; ++i)
        pictures->addObject(engine::String::createWithFormat("general/juhua%d.png", i));
    // Five pictures at 0.1 s each make a pass of 0.5 s. The action starts here, while the wheel is
    // still hidden, so step2 only has to make it visible.
    wheel->runAction(WKAnimationManager::sharedInstance()->createAni(pictures, kWheelFrames * kWheelFrameTime, -1));
    return true;
}

engine::Node* WKActivityIndicator::getWheel() const
{
    return getChildByTag(kWheelTag);
}

void WKActivityIndicator::show(bool now)
{
    ++indicatorRetainCount_;
    setVisible(true);
    setSwallowsTouches(true);
    if (now) {
        step2();
    } else {
        // Scheduling again while pending keeps the first due time.
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKActivityIndicator::step2), kWheelDelay);
    }
}

void WKActivityIndicator::hide()
{
    // With two requests running and one timed out, the counts are 1 running and 1 owed. The next
    // hide clears the owed one and returns; the one after it brings the running count to 0 and
    // goes idle.
    if (lateHides_ > 0) {
        // Most likely the late reply of a request given up on: the requests still counted are
        // running, so they keep the touch block.
        --lateHides_;
        if (indicatorRetainCount_ > 0) return;
    } else if (indicatorRetainCount_ > 0) {
        --indicatorRetainCount_;
        if (indicatorRetainCount_ > 0) return;
    }
    goIdle();
}

void WKActivityIndicator::goIdle()
{
    setVisible(false);
    setSwallowsTouches(false);
    // Drops a wheel or time-out that is still pending, so neither can fire for requests that have
    // already ended.
    unscheduleAllSelectors();
    if (engine::Node* wheel = getWheel()) wheel->setVisible(false);
}

void WKActivityIndicator::step2(float)
{
    if (engine::Node* wheel = getWheel()) wheel->setVisible(true);
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKActivityIndicator::showTimeoutMessage), kTimeoutDelay);
}

void WKActivityIndicator::showTimeoutMessage(float)
{
    // Gives up on one request: it leaves the count now, and its own hide, when it comes, is
    // taken as owed rather than as the end of another request.
    if (indicatorRetainCount_ > 0) {
        --indicatorRetainCount_;
        ++lateHides_;
    }
    // The touch block is lifted before the trouble panel is requested, unless other requests are
    // still counted.
    if (indicatorRetainCount_ == 0) goIdle();
    showTroublePanel(kTimeoutPoorConnection);
}
