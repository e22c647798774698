/*
 * Owns the frame loop's parts and moves scenes in and out of it. runWithScene and replaceScene
 * only fill the running or the pending slot; stepFrame later swaps the pending scene in, advances
 * the scheduler, visits the running scene and drains the autorelease pool. The scheduler, action
 * manager, dispatchers and first renderer are made in the constructor and held by the fields.
 * Shutdown goes through endRunningScene, from killInstance and again from the destructor.
 */
#include "engine/runtime/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Director* gShared = nullptr;
}  // namespace

Director* Director::getInstance()
{
    if (!gShared) {
        gShared = new Director();
        registerSingleton(&Director::killInstance);
    }
    return gShared;
}

void Director::killInstance()
{
    Director* director = gShared;
    if (!director) return;
    // Ended while gShared is still set, so an exit callback that asks for the director gets this
    // one instead of making another.
    director->endRunningScene();
    gShared = nullptr;
    director->release();
}

Director::Director()
{
    scheduler_ = new Scheduler();
    scheduler_->release();  // held by the field
    actionManager_ = new ActionManager();
    actionManager_->release();
    scheduler_->setActionManager(actionManager_);
    touchDispatcher_ = new TouchDispatcher();
    touchDispatcher_->release();
    keypadDispatcher_ = new KeypadDispatcher();
    keypadDispatcher_->release();
    renderer_ = HeadlessRenderer::create();
}

Director::~Director()
{
    endRunningScene();
    // A delegate someone else has put on the view since is left in place.
    if (view_ && view_->getTouchDelegate() == touchDispatcher_.get()) view_->setTouchDelegate(nullptr);
}

// The scenes leave, and what is left of actions and timers is dropped: a node kept alive by
// one of its own actions would otherwise keep the runners alive with it.
void Director::endRunningScene()
{
    nextScene_.reset();
    if (Scene* scene = runningScene_.get()) {
        scene->retain();  // until its exit is over
        runningScene_.reset();
        // The running slot is already empty here, so getRunningScene() gives null during this
        // exit.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

void Director::stepFrame(float dt)
{
    // A stopped step also skips the clock, the pool drain and the frame count.
    if (!animating_) return;
    Clock::current()->frameStepped(dt);
    // Before the update, so the new scene has entered when this step's timers fire. It happens
    // while paused too.
    if (nextScene_) switchToNextScene();
    if (!paused_) scheduler_->update(dt);
    if (Scene* scene = runningScene_.get()) {
        renderer_->beginFrame();
        scene->visit();
        renderer_->endFrame();
    }
    // Drained last: objects let go of in this step's callbacks must survive the visit.
    AutoreleasePool::current()->clear();
    ++totalFrames_;
}

void Director::switchToNextScene()
{
    // Taken into a local first: a replaceScene made from onExit or onEnter fills the field anew
    // and waits for the next step.
    Ref<Scene> next = std::move(nextScene_);
    if (Scene* old = runningScene_.get()) {
        // Assigning runningScene_ below drops the field's hold on the old scene; this extra
        // reference goes to the pool and outlasts that.
        old->retain();
        old->autorelease();  // dies at this step's drain unless someone else holds it
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    if (!next->isRunning()) next->onEnter();
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("director: runWithScene needs a scene (null)");
        return;
    }
    if (runningScene_) {
        log("director: a scene is already running; the new one replaces it at the next step");
        replaceScene(scene);
        return;
    }
    // Set before onEnter, so the scene finds itself running there, and a replaceScene it makes is
    // queued rather than entered inside this call.
    runningScene_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("director: replaceScene needs a scene (null)");
        return;
    }
    // The two methods cannot call each other endlessly: this one hands over only without a running
    // scene, runWithScene only with one.
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    nextScene_ = scene;
}

Scene* Director::getRunningScene() const
{
    return runningScene_.get();
}

void Director::setAnimationInterval(double interval)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(interval > 0)) {
        log("director: animation interval must be positive (%f)", interval);
        return;
    }
    animationInterval_ = interval;
}

Size Director::getWinSize() const
{
    return view_ ? view_->getFrameSize() : Size();
}

Point Director::convertToGL(const Point& inView) const
{
    // Flips y about the window height: at height 640, a touch at y 100 becomes 540. The same sum
    // turns 540 back into 100.
    return Point(inView.x, getWinSize().height - inView.y);
}

void Director::setOpenGLView(GLView* view)
{
    if (view == view_.get()) return;
    // The old view lets go of the dispatcher before the assignment below, which may drop the last
    // reference to that view.
    if (view_ && view_->getTouchDelegate() == touchDispatcher_.get()) view_->setTouchDelegate(nullptr);
    view_ = view;
    if (view) view->setTouchDelegate(touchDispatcher_.get());
}

GLView* Director::getOpenGLView() const
{
    return view_.get();
}

Scheduler* Director::getScheduler() const
{
    return scheduler_.get();
}

ActionManager* Director::getActionManager() const
{
    return actionManager_.get();
}

TouchDispatcher* Director::getTouchDispatcher() const
{
    return touchDispatcher_.get();
}

KeypadDispatcher* Director::getKeypadDispatcher() const
{
    return keypadDispatcher_.get();
}

Renderer* Director::getRenderer() const
{
    return renderer_.get();
}

void Director::setRenderer(Renderer* renderer)
{
    if (!renderer) {
        log("director: setRenderer needs a renderer (null)");
        return;
    }
    renderer_ = renderer;
}

}  // namespace engine
