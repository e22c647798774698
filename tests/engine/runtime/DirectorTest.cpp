/*
 * Checks the order of work inside one director step and what pausing, stopping and replacing
 * scenes do to it. Helper nodes, scenes, actions and objects write short lines to a shared log
 * through a global pointer; a test sets up its scene, clears the log, steps the frame and compares
 * the whole log, so an extra, missing or misplaced call fails. The remaining tests read the
 * director's settings and the objects it hands out. The fixture ties the log's lifetime to the
 * harness, which supplies the director and its running scene.
 */
#include "engine/runtime/Director.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Node;

std::vector<std::string>* gLog = nullptr;  // where the helpers below write

void note(const std::string& line)
{
    // Without a fixture in force there is no log, and the line is dropped.
    if (gLog) gLog->push_back(line);
}

// Notes its timer calls, its draws and its life in the running scene.
class NotingNode : public Node {
public:
    static NotingNode* create(std::string name)
    {
        auto* node = engine::createAutoreleased<NotingNode>();
        node->name_ = std::move(name);
        return node;
    }
    // The line is written before the hook runs, so whatever the hook notes comes after it.
    void tick(float) { note(name_ + " timer"); if (onTick) onTick(); }
    void draw() override
    {
        note(name_ + " draw");
        Node::draw();
    }
    void onEnter() override
    {
        Node::onEnter();
        note(name_ + " enter");
    }
    void onExit() override
    {
        note(name_ + " exit");
        Node::onExit();
    }
    void cleanup() override
    {
        note(name_ + " cleanup");
        Node::cleanup();
    }
    std::function<void()> onTick;

private:
    std::string name_;
};

// A scene that notes its life.
class NotingScene : public engine::Scene {
public:
    static NotingScene* create(std::string name)
    {
        auto* scene = engine::createAutoreleased<NotingScene>();
        scene->name_ = std::move(name);
        return scene;
    }
    void onEnter() override
    {
        // The base call enters the children first and the note follows, which is why the
        // replacement test expects "probe enter" before "next enter".
        Scene::onEnter();
        note(name_ + " enter");
    }
    void onExit() override
    {
        // Noted ahead of the base call, so the scene's own line precedes those of its children.
        note(name_ + " exit");
        Scene::onExit();
    }
    void cleanup() override
    {
        note(name_ + " cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
};

// An action that notes each update, to show where actions fall within a step.
class NotingAction : public engine::ActionInterval {
public:
    static NotingAction* create()
    {
        auto* action = new NotingAction();
        // Far longer than the few short steps a test takes, so the action doesn't finish midway.
        action->initWithDuration(100);
        action->autorelease();
        return action;
    }
    void update(float) override { note("action"); }
};

// Notes its death, to show when the drain happens.
class Mortal : public engine::Object {
public:
    ~Mortal() override { note("drained"); }
};

// The member function in the form schedule() takes; tests pair it with interval 0, which fires on
// each working step.
const engine::ScheduleSelector kTick = engine::selector<engine::ScheduleSelector>(&NotingNode::tick);

class DirectorTest : public testing::Test {
protected:
    DirectorTest() : director_(Director::getInstance()) { gLog = &log_; }
    // This body runs before the members are destroyed, so notes made while the harness shuts down
    // are dropped instead of reaching the log.
    ~DirectorTest() override { gLog = nullptr; }

    // Setting up may itself write notes, such as the node entering, so tests clear the log before
    // the step they measure.
    NotingNode* runningNode(const std::string& name)
    {
        NotingNode* node = NotingNode::create(name);
        harness_.scene()->addChild(node);
        return node;
    }

    std::vector<std::string> log_;
    // Must stay above director_: members are built in declaration order, and getInstance() should
    // be asked only once the harness has booted.
    support::Harness harness_;
    Director* director_;
};

TEST_F(DirectorTest, StepRunsActionsTimersMainThreadWorkVisitThenDrain)
{
    NotingNode* node = runningNode("n");
    node->schedule(kTick, 0);
    node->runAction(NotingAction::create());
    director_->getScheduler()->performFunctionInMainThread([] { note("work"); });
    (new Mortal())->autorelease();
    // Drops the notes from setting up, so the comparison covers exactly one step.
    log_.clear();
    director_->stepFrame(1.0f / 30);
    EXPECT_EQ(log_, (std::vector<std::string>{"action", "n timer", "work", "n draw", "drained"}));
}

TEST_F(DirectorTest, StoppedAnimationMakesStepsDoNothing)
{
    NotingNode* node = runningNode("n");
    node->schedule(kTick, 0);
    director_->stopAnimation();
    EXPECT_FALSE(director_->isAnimating());
    (new Mortal())->autorelease();
    log_.clear();
    harness_.stepFrames(3);
    // Not even the drain happens: the autoreleased object outlives three steps and is noted as
    // drained only in the first step after the restart.
    EXPECT_TRUE(log_.empty());
    director_->startAnimation();
    harness_.stepFrame();
    EXPECT_EQ(log_, (std::vector<std::string>{"n timer", "n draw", "drained"}));
}

TEST_F(DirectorTest, PausedDirectorStillDrawsButNothingAdvances)
{
    NotingNode* node = runningNode("n");
    node->schedule(kTick, 0);
    node->runAction(NotingAction::create());
    director_->getScheduler()->performFunctionInMainThread([] { note("work"); });
    director_->pause();
    EXPECT_TRUE(director_->isPaused());
    log_.clear();
    harness_.stepFrame();
    // Neither the action, the timer nor the queued function runs. The function isn't lost, though:
    // "work" shows up in the first step after resume().
    EXPECT_EQ(log_, (std::vector<std::string>{"n draw"}));
    director_->resume();
    log_.clear();
    harness_.stepFrame();
    EXPECT_EQ(log_, (std::vector<std::string>{"action", "n timer", "work", "n draw"}));
}

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextStep)
{
    // A weak reference, so the test itself doesn't keep the old scene alive and can see it go.
    engine::WeakRef<engine::Scene> old(harness_.scene());
    NotingNode* oldNode = runningNode("old-node");
    NotingScene* next = NotingScene::create("next");
    director_->replaceScene(next);
    // The call only records the next scene; until a step begins, the old one stays the running
    // scene.
    EXPECT_EQ(director_->getRunningScene(), old.get());
    EXPECT_FALSE(next->isRunning());

    // Inside the step the old scene is still alive: it dies at the drain.
    NotingNode* probe = NotingNode::create("probe");
    next->addChild(probe);
    bool oldAliveDuringStep = false;
    // The hook fires in the timer phase, after the switch but before the drain, which is the
    // moment to look at the old scene.
    probe->onTick = [&] { oldAliveDuringStep = old.get() != nullptr; };
    probe->schedule(kTick, 0);

    log_.clear();
    harness_.stepFrame();
    EXPECT_EQ(director_->getRunningScene(), next);
    EXPECT_TRUE(oldAliveDuringStep);
    EXPECT_EQ(old.get(), nullptr);
    (void)oldNode;
    // The old scene leaves and is cleaned up before the new one enters. The switch comes ahead of
    // the timers, so the new scene already gets its timer and draw in this same step, and the old
    // node gets neither.
    EXPECT_EQ(log_, (std::vector<std::string>{"old-node exit", "old-node cleanup", "probe enter", "next enter",
                                              "probe timer", "probe draw"}));
}

TEST_F(DirectorTest, LastSceneGivenBeforeTheStepWins)
{
    NotingScene* skipped = NotingScene::create("skipped");
    NotingScene* last = NotingScene::create("last");
    director_->replaceScene(skipped);
    director_->replaceScene(last);
    log_.clear();
    harness_.stepFrame();
    EXPECT_EQ(director_->getRunningScene(), last);
    // The skipped scene never entered, so it has no exit or cleanup line either.
    EXPECT_EQ(log_, (std::vector<std::string>{"last enter"}));
}

TEST_F(DirectorTest, NullScenesAreRefused)
{
    director_->replaceScene(nullptr);
    director_->runWithScene(nullptr);
    EXPECT_NE(director_->getRunningScene(), nullptr);
    // One line for each refused call; the running scene is left as it was.
    EXPECT_EQ(harness_.logLines().size(), 2u);
}

TEST_F(DirectorTest, WindowSizeComesFromTheView)
{
    EXPECT_EQ(director_->getWinSize(), engine::Size(960, 640));
    EXPECT_EQ(director_->getVisibleSize(), engine::Size(960, 640));
    EXPECT_EQ(director_->getVisibleOrigin(), engine::Point(0, 0));
    // The y axis is flipped within the window height: 640 - 40 = 600, with x unchanged.
    EXPECT_EQ(director_->convertToGL(engine::Point(10, 40)), engine::Point(10, 600));
    EXPECT_EQ(harness_.scene()->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(director_->getOpenGLView(), engine::GLView::sharedOpenGLView());
}

TEST_F(DirectorTest, AnimationIntervalIsKept)
{
    EXPECT_DOUBLE_EQ(director_->getAnimationInterval(), 1.0 / 30);
    director_->setAnimationInterval(1.0 / 60);
    EXPECT_DOUBLE_EQ(director_->getAnimationInterval(), 1.0 / 60);
    director_->setAnimationInterval(0);
    // Zero is refused with a log line and the earlier value stays in force.
    EXPECT_DOUBLE_EQ(director_->getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(harness_.logged("director: animation interval must be positive"));
}

TEST_F(DirectorTest, DisplaySettingsAreRecorded)
{
    director_->setDisplayStats(false);
    director_->setDepthTest(false);
    director_->setGLDefaultValues();
    EXPECT_FALSE(director_->isDisplayStats());
    EXPECT_FALSE(director_->isDepthTest());
    EXPECT_TRUE(director_->hasGLDefaultValues());
}

TEST_F(DirectorTest, OwnsOneOfEachRunner)
{
    EXPECT_EQ(Director::getInstance(), director_);
    ASSERT_NE(director_->getScheduler(), nullptr);
    // Both getters must give the same action manager, or actions run through one would not be
    // stepped by the other.
    EXPECT_EQ(director_->getScheduler()->getActionManager(), director_->getActionManager());
    EXPECT_NE(director_->getTouchDispatcher(), nullptr);
    EXPECT_NE(director_->getKeypadDispatcher(), nullptr);
    EXPECT_EQ(director_->getOpenGLView()->getTouchDelegate(), director_->getTouchDispatcher());
}

TEST_F(DirectorTest, EveryStepDrawsTheRunningScene)
{
    // The cast is unchecked and relies on the harness having installed a headless renderer.
    auto* renderer = static_cast<engine::HeadlessRenderer*>(director_->getRenderer());
    harness_.stepFrames(2);
    EXPECT_EQ(renderer->frameCount(), 2u);
    // The scene is listed once after two frames, so the list doesn't pile up as the frame count
    // does.
    EXPECT_EQ(renderer->drawnNodes(), (std::vector<const Node*>{harness_.scene()}));
    // Outside a frame no renderer is current.
    EXPECT_EQ(engine::Renderer::current(), nullptr);
}

// The next harness boots a fresh director; this one only proves the kill drops the old one.
TEST(DirectorResetTest, KillMakesTheNextDirectorFresh)
{
    // Weak, so that holding it here can't keep the old scheduler alive past the kill.
    engine::WeakRef<engine::Scheduler> oldScheduler;
    {
        // The inner scope ends this harness, and the director with it, before the second one
        // boots.
        support::Harness harness;
        oldScheduler = Director::getInstance()->getScheduler();
        // A mark on the old scheduler: a time scale of 1 further down proves that the new director
        // didn't inherit it.
        Director::getInstance()->getScheduler()->setTimeScale(2);
    }
    EXPECT_EQ(oldScheduler.get(), nullptr);
    support::Harness harness;
    EXPECT_FLOAT_EQ(Director::getInstance()->getScheduler()->getTimeScale(), 1);
    EXPECT_TRUE(harness.scene()->isRunning());
}

}  // namespace
