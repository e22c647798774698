// A window onto a larger content node: offsets set by code or by a dragging finger, zoom limits,
// and the sharing of one touch with the control under the finger.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollViewDelegate;

enum class ScrollViewDirection { Horizontal = 0, Vertical = 1, Both = 2, None = 3 };

// The content is the container, a child placed by its lower-left corner: the content offset is
// the container's position (y < 0 while content lies below the visible part). Children added to
// the scroll view go into the container. `getContentSize` is the container's size; the view's own
// node size is its view size (so the node hit test measures the view).
//
// Limits: the offset runs from `minContainerOffset()` (view size − content size × zoom) to
// `maxContainerOffset()` (0, 0). On an axis where the content is smaller than the view the limit
// is the one offset that shows the content at the view's top-left: x = 0, y = view − content.
//
// Touches: the view takes every touch that begins inside its view rectangle and shares it with
// the node under the finger (the rule is written out in ScrollView.cpp). It registers with the
// engine's touch dispatcher at priority 0, swallowing, ahead of controls (priority 1), so a
// control on the content gets its touches only through the view. Drags move the content only
// along directions where it is larger than the view (see `setAlwaysScroll` on table views);
// the content stops where the finger leaves it and is then put back inside the limits.
class ScrollView : public Layer {
public:
    // Touches that move farther than this (in points, along a direction the view can scroll)
    // become scrolls.
    static constexpr float kScrollStartDistance = 8;
    // Length of the animated forms of `setContentOffset`, `setZoomScale` and `relocateContainer`.
    static constexpr float kAnimationDuration = 0.15f;

    // View size (200, 200) and its own container; the layout reader sets the real size.
    static ScrollView* create();
    // With a null container the view makes its own: a layer the size of the view.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    ScrollView();
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);
    const char* getClassName() const override;

    using Layer::addChild;
    // Every child but the container goes into the container.
    void addChild(Node* child, int zOrder, int tag) override;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // Replaces the container (the old one is removed with cleanup); it is placed by its
    // lower-left corner at offset (0, 0). Null is refused with one log line.
    void setContainer(Node* container);
    Node* getContainer() const;
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    // Default: both.
    virtual void setDirection(ScrollViewDirection direction);
    ScrollViewDirection getDirection() const { return direction_; }
    // Default: on. With bounce off, every offset is kept inside the limits.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // Default: on. Recorded: the headless renderer draws nothing to clip.
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }

    // Moves the container and tells the delegate (every call). Animated: over
    // `kAnimationDuration`, reporting every step.
    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    // Moves the container over `duration` of step time, reporting every step; a new move or a
    // drag stops the one before. A duration of 0 or less moves at once.
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // Puts the container back inside the limits; nothing when it is inside.
    void relocateContainer(bool animated);

    // Limited to [min scale, max scale] (both 1 until set); a change keeps the point at the
    // view's centre in place and tells the delegate.
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    float getMinScale() const { return minScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMaxScale() const { return maxScale_; }

    // Not retained; a delegate that is an `Object` and dies is skipped (null here), never called.
    void setDelegate(ScrollViewDelegate* delegate);
    ScrollViewDelegate* getDelegate() const { return delegate_.get(); }

    // A finger is on the view (from its began to its end or cancel).
    bool isDragging() const { return dragging_; }
    // That finger has turned into a scroll.
    bool isTouchMoved() const { return touchMoved_; }

    // Answers itself for a began touch inside the view rectangle while visible; null otherwise.
    Node* hitTest(Touch* touch, Event* event) override;
    // The node of the content under the touch, or null: the node hit test run on this view as a
    // fresh began touch; the touch's recorded node and phase are restored afterwards.
    Node* getTouchNode(Touch* touch, Event* event);

    // The base handling; overrides may call it. One finger at a time.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void registerWithTouchDispatcher() override;
    void onExit() override;

protected:
    // Called after every offset change; the base tells the delegate.
    virtual void didScroll();
    // Called after every zoom change; the base tells the delegate.
    virtual void didZoom();
    // Called once when the finger's touch becomes a scroll, after the inner node was cancelled
    // and before the content first follows the finger.
    virtual void didStartScrolling();
    // Lets drags move content that is not larger than the view.
    void setScrollsShortContent(bool scrolls) { scrollsShortContent_ = scrolls; }
    bool scrollsShortContent() const { return scrollsShortContent_; }
    // Whether the touch lies inside the view rectangle (right edge inside, top edge outside).
    bool isInsideView(Touch* touch) const;
    // Whether `touch` is the finger the view is following.
    bool isFollowing(Touch* touch) const;

private:
    bool canScrollX() const;
    bool canScrollY() const;
    // The offset inside the limits.
    Point limitOffset(const Point& offset) const;
    // The offset, limited when bounce is off.
    Point allowedOffset(const Point& offset) const;
    void setZoomScaleInDuration(float scale, float duration);
    void resetTouch();
    TargetedTouchDelegate* innerHandler() const;

    Ref<Node> container_;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    bool scrollsShortContent_ = false;
    float minScale_ = 1;
    float maxScale_ = 1;
    // Not retained: a callback may free the delegate, so it is read afresh at every call.
    WeakInterface<ScrollViewDelegate> delegate_;

    // The finger being followed: weak, the window may let go of it without an end.
    WeakRef<Touch> touch_;
    Point touchStartInWorld_;
    Point lastTouchInView_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    WeakRef<Node> innerNode_;  // the content node sharing the touch; the game may remove it
    bool innerClaimed_ = false;
};

}  // namespace engine
