// The window: its size, its soft-keyboard state, and the entry for the platform's touches.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"

#include <vector>

namespace engine {

class Touch;
class TouchReceiver;

class GLView : public Object {
public:
    static constexpr int kMaxTouches = 10;

    static GLView* sharedOpenGLView();
    static void killInstance();

    GLView();
    ~GLView() override;

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }

    // The receiver of every touch (not retained; a receiver that is an engine object and dies is
    // dropped). The director installs its touch dispatcher when it takes the view.
    void setTouchDelegate(TouchReceiver* receiver);
    TouchReceiver* getTouchDelegate() const;

    // Platform entries: `count` fingers with their platform ids and window coordinates (top-left
    // origin). Each finger gets the smallest free touch id at its first contact and keeps it;
    // the touch's phase is set (0 began, 1 moved, 3 ended, 2 cancelled) before the hand-over.
    // Unknown ids in later phases, repeated begins and fingers past `kMaxTouches` are ignored.
    void handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesMove(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys);
    void handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys);

    // Window (top-left origin) to GL (bottom-left origin).
    Point convertToGL(const Point& inView) const;

    // The soft keyboard, as last asked for.
    void setIMEKeyboardState(bool open);
    bool isIMEKeyboardOpen() const { return imeOpen_; }

private:
    struct Finger {
        int platformId;
        Ref<Touch> touch;
    };
    enum class Ending { Ended, Cancelled };

    Finger* findFinger(int platformId);
    int freeTouchId() const;
    void handleTouchesEnding(int count, const int* ids, const float* xs, const float* ys, Ending ending);
    bool validInput(int count, const int* ids, const float* xs, const float* ys) const;

    Size frameSize_;
    TouchReceiver* receiver_ = nullptr;
    WeakRef<Object> receiverObject_;  // set when the receiver is an engine object
    bool receiverIsObject_ = false;
    std::vector<Finger> fingers_;
    Event event_;
    bool imeOpen_ = false;
};

}  // namespace engine
