#include "engine/runtime/TouchDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchReceiver.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes "<name> began|moved|ended|cancelled" to a shared log; claims when told to.
class Handler : public engine::TargetedTouchDelegate {
public:
    Handler(std::vector<std::string>* log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims)
    {
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override
    {
        log_->push_back(name_ + " began");
        lastLocation = touch->getLocation();
        if (onBegan) onBegan();
        return claims_;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override { log_->push_back(name_ + " moved"); }
    void ccTouchEnded(engine::Touch*, engine::Event*) override
    {
        log_->push_back(name_ + " ended");
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { log_->push_back(name_ + " cancelled"); }
    std::function<void()> onBegan;
    std::function<void()> onEnded;
    engine::Point lastLocation;

private:
    std::vector<std::string>* log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public testing::Test {
protected:
    TouchDispatcherTest() : dispatcher_(engine::Director::getInstance()->getTouchDispatcher()) {}

    Handler* handler(const std::string& name, bool claims)
    {
        handlers_.push_back(std::make_unique<Handler>(&log_, name, claims));
        return handlers_.back().get();
    }
    void tap(int id = 0)
    {
        harness_.touchBegan(id, 10, 10);
        harness_.touchMoved(id, 12, 12);
        harness_.touchEnded(id, 12, 12);
    }

    support::Harness harness_;
    engine::TouchDispatcher* dispatcher_;
    std::vector<std::unique_ptr<Handler>> handlers_;
    std::vector<std::string> log_;
};

TEST_F(TouchDispatcherTest, OffersLowerPriorityFirstThenOrderOfRegistration)
{
    dispatcher_->addTargetedDelegate(handler("late", false), 0, false);
    dispatcher_->addTargetedDelegate(handler("first", false), -10, false);
    dispatcher_->addTargetedDelegate(handler("later", false), 0, false);
    harness_.touchBegan(0, 10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"first began", "late began", "later began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersGetTheLaterPhases)
{
    dispatcher_->addTargetedDelegate(handler("claims", true), 0, false);
    dispatcher_->addTargetedDelegate(handler("declines", false), 0, false);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"claims began", "declines began", "claims moved", "claims ended"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimerHidesTheTouchFromTheRest)
{
    dispatcher_->addTargetedDelegate(handler("modal", true), -128, true);
    dispatcher_->addTargetedDelegate(handler("view", true), 0, false);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"modal began", "modal moved", "modal ended"}));
}

TEST_F(TouchDispatcherTest, SwallowingDelegateThatDeclinesLetsTheTouchThrough)
{
    dispatcher_->addTargetedDelegate(handler("modal", false), -128, true);
    dispatcher_->addTargetedDelegate(handler("view", true), 0, false);
    harness_.touchBegan(0, 10, 10);
    harness_.touchCancelled(0, 10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"modal began", "view began", "view cancelled"}));
}

TEST_F(TouchDispatcherTest, DelegatesGetGLCoordinates)
{
    Handler* h = handler("h", true);
    dispatcher_->addTargetedDelegate(h, 0, false);
    harness_.touchBegan(0, 30, 100);
    EXPECT_EQ(h->lastLocation, engine::Point(30, 100));
}

TEST_F(TouchDispatcherTest, DelegateMayLeaveFromInsideItsOwnCall)
{
    Handler* leaving = handler("leaving", true);
    leaving->onEnded = [this, leaving] { dispatcher_->removeDelegate(leaving); };
    dispatcher_->addTargetedDelegate(leaving, 0, false);
    dispatcher_->addTargetedDelegate(handler("stays", true), 0, false);
    tap();
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"leaving began", "stays began", "leaving moved", "stays moved",
                                              "leaving ended", "stays ended", "stays began", "stays moved",
                                              "stays ended"}));
}

TEST_F(TouchDispatcherTest, DelegateRemovedByAnEarlierOneIsNotAsked)
{
    Handler* victim = handler("victim", true);
    Handler* first = handler("first", false);
    first->onBegan = [this, victim] { dispatcher_->removeDelegate(victim); };
    dispatcher_->addTargetedDelegate(first, -1, false);
    dispatcher_->addTargetedDelegate(victim, 0, false);
    harness_.touchBegan(0, 10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"first began"}));
}

TEST_F(TouchDispatcherTest, LeavingAndReturningDelegatesKeepTheOthersInOrder)
{
    Handler* a = handler("a", false);
    Handler* b = handler("b", false);
    Handler* c = handler("c", false);
    Handler* d = handler("d", false);
    dispatcher_->addTargetedDelegate(a, 0, false);
    dispatcher_->addTargetedDelegate(b, -1, false);
    dispatcher_->addTargetedDelegate(c, 0, false);
    dispatcher_->addTargetedDelegate(d, 1, false);
    dispatcher_->removeDelegate(c);
    dispatcher_->removeDelegate(c);  // gone already: nothing happens
    dispatcher_->addTargetedDelegate(a, 2, false);  // a keeps its place among equal priorities
    dispatcher_->addTargetedDelegate(c, 2, false);  // back, as the latest registration
    dispatcher_->removeDelegate(b);
    EXPECT_EQ(dispatcher_->delegateCount(), 3u);
    EXPECT_FALSE(dispatcher_->isRegistered(b));
    harness_.touchBegan(0, 10, 10);
    EXPECT_EQ(log_, (std::vector<std::string>{"d began", "a began", "c began"}));
}

TEST_F(TouchDispatcherTest, RegisteringAgainTakesTheNewSettings)
{
    Handler* h = handler("h", true);
    dispatcher_->addTargetedDelegate(h, 0, false);
    dispatcher_->addTargetedDelegate(h, -5, true);
    EXPECT_EQ(dispatcher_->delegateCount(), 1u);
    EXPECT_EQ(dispatcher_->getPriority(h), -5);
    EXPECT_TRUE(dispatcher_->isSwallowing(h));
}

TEST_F(TouchDispatcherTest, ADelegateRegisteredAgainTakesTheTouchBeforeItsLaterPeerAsBefore)
{
    Handler* first = handler("first", true);
    dispatcher_->addTargetedDelegate(first, 0, true);
    dispatcher_->addTargetedDelegate(handler("peer", true), 0, true);
    dispatcher_->addTargetedDelegate(first, 0, true);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"first began", "first moved", "first ended"}));
}

TEST_F(TouchDispatcherTest, DyingDelegateIsForgotten)
{
    auto doomed = std::make_unique<Handler>(&log_, "doomed", true);
    dispatcher_->addTargetedDelegate(doomed.get(), 0, false);
    doomed.reset();
    EXPECT_EQ(dispatcher_->delegateCount(), 0u);
    tap();
    EXPECT_TRUE(log_.empty());
}

// The game's dispatcher replaces the engine's as the window's receiver.
class GameReceiver : public engine::TouchReceiver {
public:
    void touchesBegan(engine::TouchSet*, engine::Event*) override { ++calls; }
    void touchesMoved(engine::TouchSet*, engine::Event*) override { ++calls; }
    void touchesEnded(engine::TouchSet*, engine::Event*) override { ++calls; }
    void touchesCancelled(engine::TouchSet*, engine::Event*) override { ++calls; }
    int calls = 0;
};

TEST_F(TouchDispatcherTest, WithAnotherReceiverInstalledRegistrationsDeliverNothing)
{
    GameReceiver game;
    engine::GLView::sharedOpenGLView()->setTouchDelegate(&game);
    Handler* h = handler("h", true);
    dispatcher_->addTargetedDelegate(h, 0, false);
    tap();
    EXPECT_EQ(game.calls, 3);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(dispatcher_->isRegistered(h));
    engine::GLView::sharedOpenGLView()->setTouchDelegate(nullptr);
}

TEST_F(TouchDispatcherTest, BaseDelegateDeclinesAndAcceptsNullCalls)
{
    engine::TargetedTouchDelegate plain;
    EXPECT_FALSE(plain.ccTouchBegan(nullptr, nullptr));
    plain.ccTouchMoved(nullptr, nullptr);
    plain.ccTouchEnded(nullptr, nullptr);
    plain.ccTouchCancelled(nullptr, nullptr);
}

}  // namespace
