#include "engine/ui/ScrollView.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace engine {

// How a scroll view and the node under the finger share one touch
// -----------------------------------------------------------------
// The view takes every touch that begins inside its view rectangle (`hitTest`, `ccTouchBegan`).
//  1. Began: the view finds the content node under the finger with `getTouchNode`, keeps it
//     weakly and, when it is a touch handler, hands it the began; a node that declines gets
//     nothing more.
//  2. Moved: until the finger is more than `kScrollStartDistance` (8) points from where it began,
//     measured along the directions the view can scroll, each move goes to that node: a button
//     under the finger sees its drags as usual. The first move past that distance turns the
//     touch into a scroll: the node gets one cancelled (a button raises touch cancel), a table
//     view unhighlights its cell, and from then on the content follows the finger and the
//     delegate hears every step. So a button loses the touch at a drag of more than 8 points.
//  3. Ended: a touch that never scrolled goes to the node (a button raises touch up inside) and
//     a table view reports the cell under the finger as touched; a scrolled touch reaches no
//     node and the content is put back inside its limits (no inertia).
//  4. Cancelled: goes to the node unless it has already been cancelled.
// A view that cannot scroll (direction none, or content no larger than the view) never turns a
// touch into a scroll, so every phase reaches the node.

namespace {

constexpr int kOffsetAnimationTag = 0x5c011;
constexpr int kZoomAnimationTag = 0x5c012;
const Size kDefaultViewSize(200, 200);

// A timed change of a scroll view's offset or zoom, run on its container so it follows the
// action rules (paused off-stage, stopped by cleanup). Each step goes through the view's
// public setter, which tells the delegate.
class ScrollViewAnimation : public ActionInterval {
public:
    static ScrollViewAnimation* createOffset(ScrollView* view, const Point& to, float duration)
    {
        auto* action = make(view, duration);
        action->zoom_ = false;
        action->offsetTo_ = to;
        return action;
    }

    static ScrollViewAnimation* createZoom(ScrollView* view, float to, float duration)
    {
        auto* action = make(view, duration);
        action->zoom_ = true;
        action->zoomTo_ = to;
        return action;
    }

    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        if (ScrollView* view = view_.get()) {
            offsetFrom_ = view->getContentOffset();
            zoomFrom_ = view->getZoomScale();
        }
    }

    void update(float t) override
    {
        ScrollView* view = view_.get();
        if (!view) return;
        if (zoom_) {
            view->setZoomScale(zoomFrom_ + (zoomTo_ - zoomFrom_) * t);
        } else {
            view->setContentOffset(offsetFrom_ + (offsetTo_ - offsetFrom_) * t);
        }
    }

private:
    static ScrollViewAnimation* make(ScrollView* view, float duration)
    {
        auto* action = new ScrollViewAnimation();
        action->initWithDuration(duration);
        action->view_ = view;
        action->autorelease();
        return action;
    }

    WeakRef<ScrollView> view_;  // the container may outlive its view
    bool zoom_ = false;
    Point offsetFrom_, offsetTo_;
    float zoomFrom_ = 1, zoomTo_ = 1;
};

float limitAxis(float value, float low, float high)
{
    // Content smaller than the view: `low` is above `high` and the caller picks the side.
    return std::max(low, std::min(high, value));
}

}  // namespace

// --- Making ---

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() = default;

bool ScrollView::init()
{
    return initWithViewSize(kDefaultViewSize, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

const char* ScrollView::getClassName() const
{
    return "ScrollView";
}

void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    if (child && container_ && child != container_.get()) {
        container_->addChild(child, zOrder, tag);
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

// --- Sizes and container ---

void ScrollView::setViewSize(const Size& size)
{
    viewSize_ = size;
    Layer::setContentSize(size);
}

void ScrollView::setContainer(Node* container)
{
    if (!container) {
        log("scrollview: null container refused");
        return;
    }
    if (container == container_.get()) return;
    Ref<Node> old = container_;
    container_ = container;
    if (old && old->getParent() == this) removeChild(old, true);
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Point(0, 0));
    container->setPosition(Point(0, 0));
    if (container->getParent() != this) Layer::addChild(container, 0, container->getTag());
}

Node* ScrollView::getContainer() const
{
    return container_.get();
}

void ScrollView::setContentSize(const Size& size)
{
    // `Layer::init` sizes the node before the container exists; the view size comes later.
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const
{
    return container_ ? container_->getContentSize() : viewSize_;
}

void ScrollView::setDirection(ScrollViewDirection direction)
{
    direction_ = direction;
}

// --- Offset ---

Point ScrollView::minContainerOffset() const
{
    const Size& content = getContentSize();
    const float zoom = getZoomScale();
    return Point(viewSize_.width - content.width * zoom, viewSize_.height - content.height * zoom);
}

Point ScrollView::maxContainerOffset() const
{
    return Point(0, 0);
}

Point ScrollView::limitOffset(const Point& offset) const
{
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // Short content sits at the top-left: x keeps the maximum (0), y the minimum (view − content).
    const float x = low.x > high.x ? high.x : limitAxis(offset.x, low.x, high.x);
    const float y = limitAxis(offset.y, low.y, high.y);
    return Point(x, y);
}

Point ScrollView::allowedOffset(const Point& offset) const
{
    return bounceable_ ? offset : limitOffset(offset);
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    if (!container_) return;
    container_->setPosition(allowedOffset(offset));
    didScroll();
}

Point ScrollView::getContentOffset() const
{
    return container_ ? container_->getPosition() : Point();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration)
{
    if (!container_) return;
    container_->stopActionByTag(kOffsetAnimationTag);
    if (duration <= 0) {
        setContentOffset(offset, false);
        return;
    }
    Action* move = ScrollViewAnimation::createOffset(this, allowedOffset(offset), duration);
    move->setTag(kOffsetAnimationTag);
    container_->runAction(move);
}

void ScrollView::relocateContainer(bool animated)
{
    const Point current = getContentOffset();
    const Point inside = limitOffset(current);
    if (inside != current) setContentOffset(inside, animated);
}

// --- Zoom ---

void ScrollView::setZoomScale(float scale)
{
    if (!container_) return;
    const float limited = std::max(minScale_, std::min(maxScale_, scale));
    const float old = container_->getScale();
    if (limited == old) return;
    // The content point at the view's centre stays there.
    const Point centre(viewSize_.width / 2, viewSize_.height / 2);
    const Point offset = getContentOffset();
    const Point onContent = old != 0 ? (centre - offset) / old : Point();
    // The zoom notice may let go of the view before the offset notice that follows it.
    const Ref<ScrollView> keepAlive(this);
    container_->setScale(limited);
    didZoom();
    setContentOffset(centre - onContent * limited);
}

void ScrollView::setZoomScale(float scale, bool animated)
{
    if (animated) {
        setZoomScaleInDuration(scale, kAnimationDuration);
    } else {
        setZoomScale(scale);
    }
}

void ScrollView::setZoomScaleInDuration(float scale, float duration)
{
    if (!container_) return;
    container_->stopActionByTag(kZoomAnimationTag);
    Action* zoom = ScrollViewAnimation::createZoom(this, std::max(minScale_, std::min(maxScale_, scale)), duration);
    zoom->setTag(kZoomAnimationTag);
    container_->runAction(zoom);
}

float ScrollView::getZoomScale() const
{
    return container_ ? container_->getScale() : 1.0f;
}

// --- Notices ---

void ScrollView::setDelegate(ScrollViewDelegate* delegate)
{
    delegate_ = delegate;
}

void ScrollView::didScroll()
{
    if (ScrollViewDelegate* delegate = delegate_.get()) delegate->scrollViewDidScroll(this);
}

void ScrollView::didZoom()
{
    if (ScrollViewDelegate* delegate = delegate_.get()) delegate->scrollViewDidZoom(this);
}

void ScrollView::didStartScrolling() {}

// --- Touches ---

bool ScrollView::isInsideView(Touch* touch) const
{
    if (!touch) return false;
    const Point local = convertToNodeSpace(touch->getLocation());
    return local.x >= 0 && local.x <= viewSize_.width && local.y >= 0 && local.y < viewSize_.height;
}

bool ScrollView::isFollowing(Touch* touch) const
{
    return touch && dragging_ && touch == touch_.get();
}

Node* ScrollView::hitTest(Touch* touch, Event*)
{
    if (!touch || !isVisible() || touch->getPhase() != Touch::kPhaseBegan) return nullptr;
    return isInsideView(touch) ? this : nullptr;
}

Node* ScrollView::getTouchNode(Touch* touch, Event* event)
{
    if (!touch) return nullptr;
    const Ref<Node> recorded = touch->getNode();
    const int phase = touch->getPhase();
    touch->setNode(nullptr);
    touch->setPhase(Touch::kPhaseBegan);
    Node* hit = Node::hitTest(touch, event);
    touch->setNode(recorded);
    touch->setPhase(phase);
    return hit;
}

bool ScrollView::canScrollX() const
{
    if (direction_ != ScrollViewDirection::Horizontal && direction_ != ScrollViewDirection::Both) return false;
    return scrollsShortContent_ || getContentSize().width * getZoomScale() > viewSize_.width;
}

bool ScrollView::canScrollY() const
{
    if (direction_ != ScrollViewDirection::Vertical && direction_ != ScrollViewDirection::Both) return false;
    return scrollsShortContent_ || getContentSize().height * getZoomScale() > viewSize_.height;
}

TargetedTouchDelegate* ScrollView::innerHandler() const
{
    if (!innerClaimed_) return nullptr;
    return dynamic_cast<TargetedTouchDelegate*>(innerNode_.get());
}

void ScrollView::resetTouch()
{
    touch_.reset();
    dragging_ = false;
    touchMoved_ = false;
    innerNode_.reset();
    innerClaimed_ = false;
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* event)
{
    if (!touch) return false;
    if (Touch* held = touch_.get(); held && held != touch && dragging_) return false;
    if (!isVisible() || !isInsideView(touch)) return false;
    for (const Node* up = getParent(); up; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    // The inner node's handler may remove this view from its last owner.
    const Ref<ScrollView> keepAlive(this);
    resetTouch();
    touch_ = touch;
    dragging_ = true;
    touchStartInWorld_ = touch->getLocation();
    lastTouchInView_ = convertToNodeSpace(touch->getLocation());

    Node* inner = getTouchNode(touch, event);
    if (inner == this) inner = nullptr;
    if (auto* handler = dynamic_cast<TargetedTouchDelegate*>(inner)) {
        innerNode_ = inner;
        innerClaimed_ = true;
        if (!handler->ccTouchBegan(touch, event)) {
            innerNode_.reset();
            innerClaimed_ = false;
        }
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event)
{
    if (!isFollowing(touch)) return;
    const Ref<ScrollView> keepAlive(this);
    const Point inView = convertToNodeSpace(touch->getLocation());
    const bool scrollX = canScrollX();
    const bool scrollY = canScrollY();

    if (!touchMoved_) {
        const Point moved = touch->getLocation() - touchStartInWorld_;
        float distance = 0;
        if (scrollX && scrollY) {
            distance = moved.getLength();
        } else if (scrollX) {
            distance = std::fabs(moved.x);
        } else if (scrollY) {
            distance = std::fabs(moved.y);
        }
        if (distance <= kScrollStartDistance) {
            lastTouchInView_ = inView;
            if (TargetedTouchDelegate* handler = innerHandler()) handler->ccTouchMoved(touch, event);
            return;
        }
        touchMoved_ = true;
        if (container_) container_->stopActionByTag(kOffsetAnimationTag);
        if (TargetedTouchDelegate* handler = innerHandler()) {
            innerNode_.reset();
            innerClaimed_ = false;
            handler->ccTouchCancelled(touch, event);
        }
        didStartScrolling();
    }

    Point delta = inView - lastTouchInView_;
    lastTouchInView_ = inView;
    if (!scrollX) delta.x = 0;
    if (!scrollY) delta.y = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::ccTouchEnded(Touch* touch, Event* event)
{
    if (!isFollowing(touch)) return;
    const Ref<ScrollView> keepAlive(this);
    TargetedTouchDelegate* handler = innerHandler();
    const bool scrolled = touchMoved_;
    resetTouch();
    if (scrolled) {
        relocateContainer(false);
    } else if (handler) {
        handler->ccTouchEnded(touch, event);
    }
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* event)
{
    if (!isFollowing(touch)) return;
    const Ref<ScrollView> keepAlive(this);
    TargetedTouchDelegate* handler = innerHandler();
    const bool scrolled = touchMoved_;
    resetTouch();
    if (handler) handler->ccTouchCancelled(touch, event);
    if (scrolled) relocateContainer(false);
}

void ScrollView::registerWithTouchDispatcher()
{
    touchDispatcher()->addTargetedDelegate(this, 0, true);
}

void ScrollView::onExit()
{
    // The dispatcher forgets the view on exit, so the finger's end will not come.
    resetTouch();
    Layer::onExit();
}

}  // namespace engine
