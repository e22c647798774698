/*
 * Turns the platform's finger events into Touch objects and hands each batch to one receiver. A
 * begin creates a touch and files it in fingers_ under its platform id, moves update that same
 * object, and an end or cancel takes it out again. Each handler checks its arrays, updates the
 * touches, and only then looks up the receiver, so the finger table stays right even with no
 * receiver installed. Touches carry window and GL positions, and the GL one depends on the frame
 * height set beforehand.
 */
#include "engine/runtime/GLView.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchReceiver.h"
#include "engine/runtime/TouchSet.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
GLView* gShared = nullptr;
}  // namespace

GLView* GLView::sharedOpenGLView()
{
    if (!gShared) {
        gShared = new GLView();
        registerSingleton(&GLView::killInstance);
    }
    return gShared;
}

void GLView::killInstance()
{
    // The pointer is cleared before the release, so code run by the destructor cannot get the
    // dying view back from sharedOpenGLView().
    GLView* view = gShared;
    gShared = nullptr;
    if (view) view->release();
}

GLView::GLView() = default;

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height)
{
    // Negated comparisons also refuse NaN, for which every ordering test is false. The old size
    // then stays.
    if (!(width >= 0) || !(height >= 0)) {
        log("glview: frame size must not be negative (%f x %f)", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    frameSize_ = Size(width, height);
}

void GLView::setTouchDelegate(TouchReceiver* receiver)
{
    receiver_ = receiver;
    // Only a receiver that is also an Object can be watched through the weak reference. Any other
    // must be replaced here before it dies. Null clears the receiver.
    Object* object = dynamic_cast<Object*>(receiver);
    receiverIsObject_ = object != nullptr;
    receiverObject_ = object;
}

TouchReceiver* GLView::getTouchDelegate() const
{
    if (receiverIsObject_ && !receiverObject_.get()) return nullptr;  // it died
    return receiver_;
}

Point GLView::convertToGL(const Point& inView) const
{
    // With a frame height of 320, window y 20 becomes GL y 300.
    return Point(inView.x, frameSize_.height - inView.y);
}

void GLView::setIMEKeyboardState(bool open)
{
    imeOpen_ = open;
}

// --- Touches ---

bool GLView::validInput(int count, const int* ids, const float* xs, const float* ys) const
{
    if (count <= 0) return false;
    if (!ids || !xs || !ys) {
        log("glview: touch arrays missing (%d fingers)", count);
        return false;
    }
    return true;
}

GLView::Finger* GLView::findFinger(int platformId)
{
    for (Finger& finger : fingers_) {
        if (finger.platformId == platformId) return &finger;
    }
    return nullptr;
}

int GLView::freeTouchId() const
{
    // With ids 0 and 2 in use this returns 1. The loop ends because fingers_ is finite.
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                [id](const Finger& finger) { return finger.touch->getID() == id; });
        if (!used) return id;
    }
}

void GLView::handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys)
{
    if (!validInput(count, ids, xs, ys)) return;
    TouchSet set;
    std::vector<Ref<Touch>> keep;  // alive for the hand-over even if a finger is reused
    for (int i = 0; i < count; ++i) {
        if (findFinger(ids[i])) continue;  // a second begin for a finger already down
        if (static_cast<int>(fingers_.size()) >= kMaxTouches) {
            log("glview: too many fingers (%d)", ids[i]);
            continue;
        }
        // A finger refused here never enters the table, so its later moves and its end are ignored
        // too.
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
        Touch* touch = new Touch();
        Point inView(xs[i], ys[i]);
        // The id is picked before the finger is stored; the next finger in this batch then sees it
        // as taken.
        touch->setTouchInfo(freeTouchId(), inView, convertToGL(inView));
        touch->setPhase(Touch::kPhaseBegan);
        fingers_.push_back(Finger{ids[i], touch});
        keep.push_back(touch);
        touch->release();  // held by the finger
        set.addTouch(touch);
    }
    TouchReceiver* receiver = getTouchDelegate();
    if (!set.empty() && receiver) receiver->touchesBegan(&set, &event_);
}

void GLView::handleTouchesMove(int count, const int* ids, const float* xs, const float* ys)
{
    if (!validInput(count, ids, xs, ys)) return;
    TouchSet set;
    std::vector<Ref<Touch>> keep;
    for (int i = 0; i < count; ++i) {
        Finger* finger = findFinger(ids[i]);
        // A move with an unusable position keeps the touch's last position and phase, and leaves
        // it out of the set.
        if (!finger || !std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
        Touch* touch = finger->touch.get();
        Point inView(xs[i], ys[i]);
        touch->setTouchInfo(touch->getID(), inView, convertToGL(inView));
        touch->setPhase(Touch::kPhaseMoved);
        keep.push_back(touch);
        set.addTouch(touch);
    }
    TouchReceiver* receiver = getTouchDelegate();
    if (!set.empty() && receiver) receiver->touchesMoved(&set, &event_);
}

void GLView::handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys)
{
    handleTouchesEnding(count, ids, xs, ys, Ending::Ended);
}

void GLView::handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys)
{
    handleTouchesEnding(count, ids, xs, ys, Ending::Cancelled);
}

void GLView::handleTouchesEnding(int count, const int* ids, const float* xs, const float* ys, Ending ending)
{
    if (!validInput(count, ids, xs, ys)) return;
    TouchSet set;
    std::vector<Ref<Touch>> keep;  // the fingers are let go before the hand-over
    for (int i = 0; i < count; ++i) {
        Finger* finger = findFinger(ids[i]);
        if (!finger) continue;
        Touch* touch = finger->touch.get();
        // A bad position must not leave the finger down: the touch still ends, at its last good
        // position.
        if (std::isfinite(xs[i]) && std::isfinite(ys[i])) {
            Point inView(xs[i], ys[i]);
            touch->setTouchInfo(touch->getID(), inView, convertToGL(inView));
        }
        touch->setPhase(ending == Ending::Ended ? Touch::kPhaseEnded : Touch::kPhaseCancelled);
        keep.push_back(touch);
        set.addTouch(touch);
        // The pointer's offset from data() is the index to erase. Erasing shifts the later
        // fingers, so `finger` must not be used afterwards and each pass looks its own up again.
        // `keep` already holds the touch, whose finger may have had the last reference.
        fingers_.erase(fingers_.begin() + (finger - fingers_.data()));
    }
    TouchReceiver* receiver = getTouchDelegate();
    if (set.empty() || !receiver) return;
    if (ending == Ending::Ended) {
        receiver->touchesEnded(&set, &event_);
    } else {
        receiver->touchesCancelled(&set, &event_);
    }
}

}  // namespace engine
