#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/nodeMemory.h"
#include "engine/scene/shownOrHidden.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

float radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

// Whether `node` or one of its ancestors has cascading on.
bool cascadesFrom(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (node->isCascadeOpacityEnabled()) return true;
    }
    return false;
}

// The children at the start of a walk, each held for the walk: a child's callback may remove its
// siblings. A few are held in place, without a list of their own.
class HeldChildren {
public:
    explicit HeldChildren(const std::vector<Node*>& children) : count_(children.size())
    {
        if (count_ > kInPlace) {
            spilled_.reset(new Node*[count_]);
            held_ = spilled_.get();
        }
        for (size_t i = 0; i < count_; ++i) {
            held_[i] = children[i];
            held_[i]->retain();
        }
    }
    ~HeldChildren()
    {
        for (size_t i = 0; i < count_; ++i) held_[i]->release();
    }
    HeldChildren(const HeldChildren&) = delete;
    HeldChildren& operator=(const HeldChildren&) = delete;

    Node* const* begin() const { return held_; }
    Node* const* end() const { return held_ + count_; }

private:
    static constexpr size_t kInPlace = 8;
    size_t count_;
    Node* inPlace_[kInPlace];
    std::unique_ptr<Node*[]> spilled_;
    Node** held_ = inPlace_;
};
}  // namespace

void* Node::operator new(std::size_t size)
{
    return allocateNodeBlock(size);
}

void Node::operator delete(void* block, std::size_t size)
{
    freeNodeBlock(block, size);
}

Node* Node::create()
{
    return createAutoreleased<Node>();
}

Node::Node()
{
    Director* director = Director::getInstance();
    scheduler_ = director->getScheduler();
    actionManager_ = director->getActionManager();
}

Node::~Node()
{
    // Timers and actions name this node; they must not outlive it.
    scheduler_->unscheduleAllForTarget(this);
    actionManager_->removeAllActionsFromTarget(this);
    if (!children_.empty()) treeChanged();
    const bool cascaded = cascadesFrom(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        // One kept elsewhere shows its own opacity from now on, as any node taken out.
        if (cascaded && child->retainCount() > 1) child->updateDisplayedOpacity(true, false);
        child->release();
    }
}

bool Node::init()
{
    return true;
}

const char* Node::getClassName() const
{
    return "Node";
}

std::string Node::describeForDump() const
{
    return std::string();
}

// --- Tree ---

void Node::addChild(Node* child)
{
    if (!child) {
        addChild(child, 0, kInvalidTag);
        return;
    }
    addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder)
{
    if (!child) {
        addChild(child, zOrder, kInvalidTag);
        return;
    }
    addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child) {
        log("node: addChild needs a child (null, tag %d)", tag);
        return;
    }
    if (child->parent_) {
        log("node: the child already has a parent (tag %d)", child->tag_);
        return;
    }
    for (const Node* up = this; up; up = up->parent_) {
        if (up == child) {
            log("node: a node cannot be added below itself (tag %d)", child->tag_);
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    insertChild(child);
    child->updateDisplayedOpacity(false, cascadesFrom(this));
    if (running_ && !child->running_) child->onEnter();
}

// After every child of the same or lower z: the end of its z group. Room for a few is made at
// the first, so that a node's first children do not move its list one by one.
void Node::insertChild(Node* child)
{
    constexpr size_t kFirstRoom = 4;
    if (children_.capacity() == 0) children_.reserve(kFirstRoom);
    // Most children join at the end of the list: no z lower than the last one's.
    if (children_.empty() || children_.back()->zOrder_ <= child->zOrder_) {
        children_.push_back(child);
    } else {
        auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                   [](int z, const Node* other) { return z < other->zOrder_; });
        children_.insert(at, child);
    }
    treeChanged();
}

// The last child first: removals mostly take the newest or walk from the back.
std::vector<Node*>::iterator Node::findChild(Node* child)
{
    if (!children_.empty() && children_.back() == child) return children_.end() - 1;
    return std::find(children_.begin(), children_.end(), child);
}

void Node::detachChild(Node* child, bool cleanup)
{
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = findChild(child);
    if (it == children_.end()) return;  // removed from inside its own onExit
    children_.erase(it);
    treeChanged();
    child->parent_ = nullptr;
    child->updateDisplayedOpacity(cascadesFrom(this), false);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    while (!children_.empty()) {
        Node* child = children_.back();
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        auto it = findChild(child);
        if (it == children_.end()) continue;
        children_.erase(it);
        treeChanged();
        child->parent_ = nullptr;
        child->updateDisplayedOpacity(cascadesFrom(this), false);
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
        treeChanged();
    }
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->parent_ != this) return;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->zOrder_ = zOrder;
    insertChild(child);  // counts as a tree change
}

// --- Placement ---

void Node::setPosition(const Point& position)
{
    position_ = position;
}

void Node::setAnchorPoint(const Point& anchor)
{
    anchor_ = anchor;
}

Point Node::getAnchorPointInPoints() const
{
    return Point(contentSize_.width * anchor_.x, contentSize_.height * anchor_.y);
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
}

void Node::setScale(float scale)
{
    scaleX_ = scaleY_ = scale;
}

void Node::setScaleX(float scale)
{
    scaleX_ = scale;
}

void Node::setScaleY(float scale)
{
    scaleY_ = scale;
}

void Node::setRotation(float degrees)
{
    rotationX_ = rotationY_ = degrees;
}

void Node::setRotationX(float degrees)
{
    rotationX_ = degrees;
}

void Node::setRotationY(float degrees)
{
    rotationY_ = degrees;
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
}

void Node::setVisible(bool visible)
{
    if (visible_ == visible) return;
    visible_ = visible;
    treeChanged();
    noteShownOrHidden(this, treeGeneration_);
}

// --- Opacity and colour ---

void Node::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    const bool cascading = cascadesFrom(parent_);
    updateDisplayedOpacity(cascading, cascading);
}

uint8_t Node::getOpacity() const
{
    return opacity_;
}

uint8_t Node::getDisplayedOpacity() const
{
    return displayedOpacity_;
}

// `cascadedBefore`, `cascading`: whether an ancestor had cascading on before the change and has
// it now; worked out once by the node that changed. Below the node the change goes only as far as
// it changes what a node is handed, so adding a subtree of views costs a look at its top.
void Node::updateDisplayedOpacity(bool cascadedBefore, bool cascading)
{
    displayedOpacity_ =
        cascading ? static_cast<uint8_t>(getOpacity() * parent_->getOpacityForChildren() / 255) : getOpacity();
    const uint8_t handedBefore = handedOpacity_;
    handedOpacity_ = getOpacityForChildren();
    const bool childrenCascadedBefore = cascadedBefore || cascadeOpacity_;
    const bool childrenCascading = cascading || cascadeOpacity_;
    if (handedOpacity_ == handedBefore && childrenCascadedBefore == childrenCascading) return;
    updateChildrenOpacity(childrenCascadedBefore, childrenCascading);
}

void Node::updateChildrenOpacity(bool cascadedBefore, bool cascading)
{
    for (Node* child : children_) child->updateDisplayedOpacity(cascadedBefore, cascading);
}

uint8_t Node::getOpacityForChildren() const
{
    return getDisplayedOpacity();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    const bool above = cascadesFrom(parent_);
    const bool before = cascadeOpacity_;
    cascadeOpacity_ = enabled;
    updateChildrenOpacity(above || before, above || enabled);
}

void Node::setColor(const Color3B& color)
{
    color_ = color;
}

const Color3B& Node::getColor() const
{
    return color_;
}

// --- Life in the running scene ---

void Node::onEnter()
{
    running_ = true;
    resumeSchedulerAndActions();
    // Held for the walk: an entering child may remove its siblings.
    const HeldChildren children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    running_ = false;
    const HeldChildren children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    const HeldChildren children(children_);
    for (Node* child : children) child->cleanup();
}

// --- Transforms ---

// position (+ anchor when it is ignored) + R·S·K·(p − anchor): R the rotations (clockwise
// degrees; about Y turns the x axis, about X the y axis), S the scale, K the skew.
AffineTransform Node::nodeToParentTransform() const
{
    float ry = -radians(rotationY_);
    float rx = -radians(rotationX_);
    float ra = std::cos(ry) * scaleX_;
    float rb = std::sin(ry) * scaleX_;
    float rc = -std::sin(rx) * scaleY_;
    float rd = std::cos(rx) * scaleY_;
    float tanX = skewX_ != 0 ? std::tan(radians(skewX_)) : 0;
    float tanY = skewY_ != 0 ? std::tan(radians(skewY_)) : 0;
    float a = ra + rc * tanY;
    float b = rb + rd * tanY;
    float c = ra * tanX + rc;
    float d = rb * tanX + rd;
    Point anchor = getAnchorPointInPoints();
    Point base = ignoreAnchor_ ? position_ + anchor : position_;
    return AffineTransform::make(a, b, c, d, base.x - (a * anchor.x + c * anchor.y),
                                 base.y - (b * anchor.x + d * anchor.y));
}

AffineTransform Node::parentToNodeTransform() const
{
    return nodeToParentTransform().invert();
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform transform = nodeToParentTransform();
    for (const Node* up = parent_; up; up = up->parent_) transform = transform.concat(up->nodeToParentTransform());
    return transform;
}

AffineTransform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().invert();
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Point Node::convertToNodeSpace(const Point& world) const
{
    return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(const Point& local) const
{
    return nodeToWorldTransform().apply(local);
}

Point Node::convertTouchToNodeSpace(Touch* touch) const
{
    if (!touch) return Point();
    return convertToNodeSpace(touch->getLocation());
}

// --- Actions ---

Action* Node::runAction(Action* action)
{
    if (!action) {
        log("node: runAction needs an action (null, tag %d)", tag_);
        return nullptr;
    }
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions()
{
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    if (action && action->getTarget() == this) actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actionManager_->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager_->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::getNumberOfRunningActions() const
{
    return actionManager_->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

ActionManager* Node::getActionManager() const
{
    return actionManager_.get();
}

// --- Timers ---

void Node::schedule(ScheduleSelector selector)
{
    schedule(selector, 0);
}

void Node::schedule(ScheduleSelector selector, float interval)
{
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay)
{
    scheduler_->scheduleSelector(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(ScheduleSelector selector, float delay)
{
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(ScheduleSelector selector)
{
    scheduler_->unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors()
{
    scheduler_->unscheduleAllForTarget(this);
}

bool Node::isScheduled(ScheduleSelector selector) const
{
    return scheduler_->isScheduled(selector, const_cast<Node*>(this));
}

void Node::pauseSchedulerAndActions()
{
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
}

Scheduler* Node::getScheduler() const
{
    return scheduler_.get();
}

// --- Drawing ---

void Node::visit()
{
    if (!visible_) return;
    // Each child is asked for ahead of its visit: siblings lie apart in memory, and a visit
    // would otherwise wait for every one of them in turn.
    constexpr size_t kAhead = 2;
    for (size_t k = 0; k < kAhead && k < children_.size(); ++k) __builtin_prefetch(children_[k]);
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        if (i + kAhead < children_.size()) __builtin_prefetch(children_[i + kAhead]);
        children_[i]->visit();
    }
    draw();
    for (; i < children_.size(); ++i) {
        if (i + kAhead < children_.size()) __builtin_prefetch(children_[i + kAhead]);
        children_[i]->visit();
    }
}

void Node::draw()
{
    if (Renderer* renderer = Renderer::current()) renderer->drawNode(this);
}

// --- Game additions ---

Node* Node::hitTest(Touch* touch, Event* event)
{
    if (!touch) return nullptr;
    // Later phases go straight to the node that took the touch, even when it became invisible.
    if (Node* recorded = touch->getNode()) {
        if (recorded == this && !getSwallowsTouches()) {
            touch->setNode(nullptr);
            return nullptr;
        }
        return recorded;
    }
    if (!isVisible()) return nullptr;
    if (touch->getPhase() != Touch::kPhaseBegan) return nullptr;

    Point local = convertToNodeSpace(touch->getLocation());
    // The right edge is inside, the top edge outside.
    if (local.x < 0 || local.x > width() || local.y < 0 || local.y >= height()) return nullptr;

    // Higher z first; among equal z the later-added first. Held: a child's test may change the tree.
    std::vector<Ref<Node>> children(children_.begin(), children_.end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->parent_ != this) continue;
        if (Node* hit = (*it)->hitTest(touch, event)) {
            touch->setNode(hit);
            return hit;
        }
    }
    touch->setNode(this);
    if (getSwallowsTouches()) return this;
    touch->setNode(nullptr);
    return nullptr;
}

float Node::parentHeight() const
{
    return parent_ ? parent_->contentSize_.height : 0;
}

Rect Node::getFrame() const
{
    Point corner = position_;
    if (!ignoreAnchor_) corner -= getAnchorPointInPoints();
    return Rect(corner.x, parentHeight() - corner.y - contentSize_.height, contentSize_.width, contentSize_.height);
}

void Node::setFrame(const Rect& frame)
{
    setContentSize(frame.size);
    Point corner(frame.origin.x, parentHeight() - frame.origin.y - frame.size.height);
    if (!ignoreAnchor_) corner += getAnchorPointInPoints();
    setPosition(corner);
}

float Node::getX() const
{
    return Node::getFrame().origin.x;
}

void Node::setX(float x)
{
    Rect frame = Node::getFrame();
    frame.origin.x = x;
    setFrame(frame);
}

float Node::getY() const
{
    return Node::getFrame().origin.y;
}

void Node::setY(float y)
{
    Rect frame = Node::getFrame();
    frame.origin.y = y;
    setFrame(frame);
}

}  // namespace engine
