/*
 * Exercises the shared ticker that updates registered countdowns once per second of scheduler
 * time. The probes append their names to one log, so a test reads both the number and the order of
 * updates from it. The ticker counts only while it sits under the running scene, which it finds
 * through the parent source installed by the fixture. Several tests change the registrations, or
 * free a countdown, from inside an update, because the ticker must survive its list changing while
 * it walks it.
 */
#include "widgets/WKLabelCommonTimer.h"

#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"
#include "widgets/WKCommonTimerObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A countdown that records its ticks in a shared log and can act inside its own update.
class ProbeCountdown : public engine::Node, public WKCommonTimerObserver {
public:
    static ProbeCountdown* create(const std::string& name, std::vector<std::string>* ticks)
    {
        auto* probe = new ProbeCountdown();
        probe->name_ = name;
        probe->ticks_ = ticks;
        // The pool now owns the only reference, so a caller that wants the probe beyond the next
        // drain must retain it or add it to a parent.
        probe->autorelease();
        return probe;
    }

    void update() override
    {
        ticks_->push_back(name_);
        // Runs after the name is logged, so a probe that removes itself or frees another one still
        // leaves its own entry.
        if (onUpdate) onUpdate();
    }

    std::function<void()> onUpdate;

private:
    std::string name_;
    // Borrowed from the fixture, which must outlive the probe.
    std::vector<std::string>* ticks_ = nullptr;
};

// A countdown that is no engine object.
class DetachedCountdown : public WKCommonTimerObserver {
public:
    void update() override { ++updates; }
    int updates = 0;
};

engine::Node* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

class WKLabelCommonTimerTest : public testing::Test {
protected:
    // Installed before a test first asks for the ticker, since that first use already looks for a
    // scene to join.
    WKLabelCommonTimerTest() { WKLabelCommonTimer::setParentSource(&runningScene); }

    // A countdown kept alive by the test, as a screen would keep its label.
    ProbeCountdown* keep(const std::string& name)
    {
        ProbeCountdown* probe = ProbeCountdown::create(name, &ticks_);
        // The reference held here keeps a registered probe alive for the whole test; tests about
        // freed countdowns call ProbeCountdown::create() directly instead.
        kept_.push_back(probe);
        return probe;
    }

    // One step of a full second, enough for exactly one round of updates.
    void tick() { harness_.stepFrame(1.0f); }

    support::Harness harness_;
    std::vector<std::string> ticks_;
    // Declared after ticks_, so these references are dropped while the log that the probes point
    // to still exists.
    std::vector<engine::Ref<ProbeCountdown>> kept_;
};

TEST_F(WKLabelCommonTimerTest, FirstUseMakesOneTickerUnderTheMainScene)
{
    // Taken as a baseline, so the test does not depend on what else the scene holds.
    size_t childrenBefore = harness_.scene()->getChildrenCount();
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->getParent(), harness_.scene());
    EXPECT_EQ(harness_.scene()->getChildrenCount(), childrenBefore + 1);
    EXPECT_EQ(WKLabelCommonTimer::sharedInstance(), ticker);
    EXPECT_EQ(harness_.scene()->getChildrenCount(), childrenBefore + 1);
    // Without registrations the getter gives null, not an empty array.
    EXPECT_EQ(ticker->getObservers(), nullptr);
}

TEST_F(WKLabelCommonTimerTest, TicksOncePerSecondOfSchedulerTime)
{
    WKLabelCommonTimer::sharedInstance()->addLabel(keep("a"));
    harness_.stepFrames(29);  // 29/30 s: not yet
    EXPECT_TRUE(ticks_.empty());
    harness_.stepFrames(1);
    EXPECT_EQ(ticks_.size(), 1u);
    // 150 frames at 30 per second are five seconds, so the log grows from 1 to 6.
    harness_.stepFrames(150);  // five more seconds, one frame at a time
    EXPECT_EQ(ticks_.size(), 6u);
}

TEST_F(WKLabelCommonTimerTest, EveryCountdownRegisteredAtTheTickIsUpdatedOnceOldestFirst)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ProbeCountdown* a = keep("a");
    ProbeCountdown* b = keep("b");
    ticker->addLabel(a);
    ticker->addLabel(b);
    // A reaches zero on this tick and leaves; B is counted down all the same.
    a->onUpdate = [ticker, a] { ticker->removeLabel(a); };
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a", "b"}));
    // The removal made during the first tick shows only now: b is logged alone.
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a", "b", "b"}));
    engine::Array* observers = ticker->getObservers();
    ASSERT_NE(observers, nullptr);
    ASSERT_EQ(observers->count(), 1u);
    EXPECT_EQ(observers->objectAtIndex(0), b);
}

TEST_F(WKLabelCommonTimerTest, ACountdownRegisteredTwiceIsUpdatedOncePerTick)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ProbeCountdown* a = keep("a");
    ticker->addLabel(a);
    // The second registration must be ignored; a list with duplicates would log "a" twice in one
    // tick.
    ticker->addLabel(a);
    tick();
    EXPECT_EQ(ticks_.size(), 1u);
}

TEST_F(WKLabelCommonTimerTest, RemovingWhatIsNotRegisteredChangesNothing)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ProbeCountdown* a = keep("a");
    // No list exists yet at this point, so removal has to cope with that too.
    ticker->removeLabel(a);  // before any registration
    ticker->addLabel(a);
    ticker->removeLabel(keep("other"));
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a"}));
}

TEST_F(WKLabelCommonTimerTest, ACountdownAddedDuringATickWaitsForTheNextOne)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ProbeCountdown* a = keep("a");
    ProbeCountdown* late = keep("late");
    ticker->addLabel(a);
    // Runs again on the second tick, where late is already registered; it is still logged only
    // once.
    a->onUpdate = [ticker, late] { ticker->addLabel(late); };
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a"}));
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(WKLabelCommonTimerTest, ACountdownWhoseScreenHasGoneIsNeverCalled)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    {
        // The screen is the countdown's only holder; closing it frees the countdown.
        engine::Ref<engine::Node> screen(engine::Node::create());
        ProbeCountdown* gone = ProbeCountdown::create("gone", &ticks_);
        screen->addChild(gone);
        ticker->addLabel(gone);
        // Drops the pool's references, which leaves the screen as the countdown's only holder.
        // Without this the countdown would outlive the block and the test would prove nothing.
        harness_.drain();
    }
    ticker->addLabel(keep("stays"));
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"stays"}));
    engine::Array* observers = ticker->getObservers();
    ASSERT_NE(observers, nullptr);
    // The freed countdown no longer counts as registered, although nobody called removeLabel() for
    // it.
    EXPECT_EQ(observers->count(), 1u);
}

TEST_F(WKLabelCommonTimerTest, ACountdownFreedByAnEarlierOneInTheSameTickIsSkipped)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    auto* screen = new engine::Node();  // the test's one reference: released inside the tick
    screen->init();
    ProbeCountdown* closer = keep("closer");
    ProbeCountdown* onScreen = ProbeCountdown::create("onScreen", &ticks_);
    screen->addChild(onScreen);
    ticker->addLabel(closer);
    ticker->addLabel(onScreen);
    // Has to come before the tick: while the pool still held onScreen, releasing the screen would
    // not free it.
    harness_.drain();
    // Deletes a countdown that is registered for the tick in progress but not yet reached. The
    // ticker must notice this before calling it.
    closer->onUpdate = [screen] { screen->release(); };  // the closer's end closes the screen
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"closer"}));
}

TEST_F(WKLabelCommonTimerTest, CountdownsStandStillWhileTheDirectorIsPaused)
{
    WKLabelCommonTimer::sharedInstance()->addLabel(keep("a"));
    tick();
    engine::Director::getInstance()->pause();
    // 900 frames at 30 per second; at one tick per second they would add 30 entries if the pause
    // were ignored.
    harness_.stepFrames(30 * 30);  // thirty seconds in the background
    EXPECT_EQ(ticks_.size(), 1u);
    engine::Director::getInstance()->resume();
    tick();
    // Exactly one more entry: the paused seconds are not made up after resuming.
    EXPECT_EQ(ticks_.size(), 2u);
}

TEST_F(WKLabelCommonTimerTest, SetObserversReplacesTheRegistrationsInTheArraysOrder)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ticker->addLabel(keep("old"));
    engine::Array* labels = engine::Array::create();
    labels->addObject(keep("b"));
    labels->addObject(engine::Node::create());  // not a countdown: left out
    labels->addObject(keep("a"));
    ticker->setObservers(labels);
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"b", "a"}));
    ticker->setObservers(nullptr);
    tick();
    // Still the two entries from before, since null drops all registrations.
    EXPECT_EQ(ticks_.size(), 2u);
    EXPECT_EQ(ticker->getObservers(), nullptr);
}

TEST_F(WKLabelCommonTimerTest, ACountdownThatIsNoEngineObjectIsRefused)
{
    // Lives on the stack and has no engine base class, so addLabel() must turn it down; the
    // refusal is logged and update() is never reached.
    DetachedCountdown detached;
    WKLabelCommonTimer::sharedInstance()->addLabel(&detached);
    tick();
    EXPECT_EQ(detached.updates, 0);
    EXPECT_TRUE(harness_.logged("countdown ticker: refused"));
}

TEST_F(WKLabelCommonTimerTest, WithoutAMainSceneTheTickerWaitsUntilThereIsOne)
{
    WKLabelCommonTimer::setParentSource(nullptr);
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    EXPECT_TRUE(harness_.logged("countdown ticker: no main scene"));
    EXPECT_EQ(ticker->getParent(), nullptr);
    ticker->addLabel(keep("a"));
    tick();
    EXPECT_TRUE(ticks_.empty());  // outside the running scene nothing counts

    WKLabelCommonTimer::setParentSource(&runningScene);
    // Asking for the instance again is what attaches the waiting ticker to the scene. It is the
    // same object, so the countdown registered meanwhile is kept.
    EXPECT_EQ(WKLabelCommonTimer::sharedInstance(), ticker);
    EXPECT_EQ(ticker->getParent(), harness_.scene());
    tick();
    EXPECT_EQ(ticks_, (std::vector<std::string>{"a"}));
}

TEST_F(WKLabelCommonTimerTest, ACountdownLeavingAfterTheMainSceneWentIsNotLogged)
{
    WKLabelCommonTimer* ticker = WKLabelCommonTimer::sharedInstance();
    ProbeCountdown* countdown = keep("a");
    ticker->addLabel(countdown);
    // The main scene taken down: the ticker leaves it, and the scene's countdowns leave the ticker.
    ticker->removeFromParent();
    WKLabelCommonTimer::setParentSource(nullptr);
    WKLabelCommonTimer::sharedInstance()->removeLabel(countdown);
    // The prefix covers both messages tested above, the refusal and the missing main scene.
    // Fetching the ticker just to remove a countdown must log neither.
    EXPECT_FALSE(harness_.logged("countdown ticker"));
    EXPECT_EQ(ticker->getObservers(), nullptr);
}

}  // namespace
