// The director: window size, the running scene, and the headless frame step.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director : public Object {
public:
    // The one director, made (and registered for reset) on first use.
    static Director* getInstance();
    static void killInstance();

    Director();
    ~Director() override;

    // One frame, in this order: nothing while the animation is stopped; the wall clock is told
    // of the step (a manual clock may follow it, even while paused); a scene given to
    // `replaceScene` becomes the running one (the old one gets onExit and cleanup and dies at
    // this step's drain, the new one gets onEnter); unless paused, the scheduler advances by
    // dt × time scale (actions, timers, main-thread work); the running scene is visited through
    // the renderer; the autorelease pool is drained.
    void stepFrame(float dt);

    // With no scene running, `scene` runs at once (onEnter now); otherwise it acts as
    // `replaceScene`. Null is refused with one log line.
    void runWithScene(Scene* scene);
    // Takes effect at the next step; the last scene given before the step wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;

    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // While paused no timers fire, no actions advance and no main-thread work runs.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }

    // Recorded; they change nothing headless.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    void setGLDefaultValues() { glDefaultValuesSet_ = true; }
    bool hasGLDefaultValues() const { return glDefaultValuesSet_; }

    // The window size in pixels (the view's frame size; (0, 0) without a view).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point(0, 0); }
    // Window (top-left origin) to GL (bottom-left origin).
    Point convertToGL(const Point& inView) const;

    // Retains the view and makes the engine's touch dispatcher its touch receiver.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    KeypadDispatcher* getKeypadDispatcher() const;
    // The renderer the visit goes through; by default a `HeadlessRenderer`. Null is refused.
    Renderer* getRenderer() const;
    void setRenderer(Renderer* renderer);

    // Steps that did work (not skipped by a stopped animation).
    unsigned long getTotalFrames() const { return totalFrames_; }

private:
    void switchToNextScene();
    void endRunningScene();

    Ref<Scheduler> scheduler_;
    Ref<ActionManager> actionManager_;
    Ref<TouchDispatcher> touchDispatcher_;
    Ref<KeypadDispatcher> keypadDispatcher_;
    Ref<Renderer> renderer_;
    Ref<GLView> view_;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    double animationInterval_ = 1.0 / 60;
    unsigned long totalFrames_ = 0;
    bool animating_ = true;
    bool paused_ = false;
    bool displayStats_ = false;
    bool depthTest_ = false;
    bool glDefaultValuesSet_ = false;
};

}  // namespace engine
