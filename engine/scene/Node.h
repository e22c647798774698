// The scene-graph node: children in draw order, transforms, opacity, and the node's actions and
// timers; with the game's additions (hit test, swallow flag, frame interface, guide marks).
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Event;
class Scheduler;
class Touch;

// The camera orientation an orbit action turns; headless it is only kept.
struct NodeCamera {
    float radius = 1;
    float angleZ = 0;
    float angleX = 0;
};

// Children are kept in draw order: z order first, then order of adding. A parent retains its
// children. Running rule: a node's timers and actions are registered paused while the node is
// not running (inside the running scene); `onEnter` resumes them and `onExit` pauses them.
// A node takes the director's scheduler and action manager when it is made.
//
// A subclass that overrides the three-argument `addChild` hides the shorter forms: add
// `using Node::addChild;` to keep them.
class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();

    Node();
    ~Node() override;

    // Nodes take their memory from blocks kept for reuse (nodeMemory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    virtual bool init();

    // The class name shown by the scene dump ("Node", "Sprite", ...).
    virtual const char* getClassName() const;
    // Extra dump details such as `text="..."` or `frame="..."`; empty for a plain node.
    virtual std::string describeForDump() const;

    // --- Tree ---
    // Both end in the three-argument form with the child's own z order and tag.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    // Every way of adding ends here. Null children, children that already have a parent and a
    // node's own ancestors are refused with one log line. A child added to a running node enters at once.
    virtual void addChild(Node* child, int zOrder, int tag);

    // With cleanup the child's (and its descendants') actions and timers are stopped.
    void removeChild(Node* child, bool cleanup = true);
    // The first child with the tag.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);

    // The first child with the tag in child order, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    unsigned getChildrenCount() const { return static_cast<unsigned>(children_.size()); }
    // Makes room for `count` children at once, ahead of adding many one by one.
    void reserveChildren(unsigned count) { children_.reserve(count); }
    Node* getParent() const { return parent_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Shown by the scene dump; empty by default.
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Setting the z order of a child moves it to the end of its new z group.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void reorderChild(Node* child, int zOrder);

    // --- Placement ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;
    // Layers and scenes default to true (placed by their lower-left corner); other nodes false.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    // The x scale (meaningful when both are equal).
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise. `setRotation` sets the rotation about both axes.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotationX_; }
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);
    float getRotationX() const { return rotationX_; }
    float getRotationY() const { return rotationY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    const NodeCamera& getCamera() const { return camera_; }
    void setCamera(const NodeCamera& camera) { camera_ = camera; }

    // --- Opacity and colour ---
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const;
    // Own opacity, times what the parent hands its children / 255 when any ancestor has
    // cascading switched on; kept so whenever the node's opacity, an ancestor's, a cascade switch
    // or the node's place in the tree changes.
    virtual uint8_t getDisplayedOpacity() const;
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // What a cascade hands on to this node's children: its displayed opacity, unless a
    // subclass keeps its own opacity to itself (controls do).
    virtual uint8_t getOpacityForChildren() const;
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const;

    // --- Life in the running scene ---
    bool isRunning() const { return running_; }
    // Overrides call the base. `onEnter` marks the node running, resumes its timers and actions,
    // then enters the children; `onExit` pauses, marks it not running, then exits the children.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of the node and of all its descendants.
    virtual void cleanup();

    // --- Transforms ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    Point convertToNodeSpace(const Point& world) const;
    Point convertToWorldSpace(const Point& local) const;
    // The touch's GL location in this node's space (origin at its lower-left corner).
    Point convertTouchToNodeSpace(Touch* touch) const;

    // --- Actions ---
    // Returns the action; null actions are refused with one log line.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // The first running action with the tag, in start order.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned getNumberOfRunningActions() const;
    ActionManager* getActionManager() const;

    // --- Timers (engine/runtime Scheduler rules) ---
    // Interval 0: every step.
    void schedule(ScheduleSelector selector);
    void schedule(ScheduleSelector selector, float interval);
    // `repeat` is the number of calls after the first (2 gives three calls).
    void schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(ScheduleSelector selector, float delay);
    void unschedule(ScheduleSelector selector);
    void unscheduleAllSelectors();
    bool isScheduled(ScheduleSelector selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    Scheduler* getScheduler() const;

    // --- Drawing ---
    // Invisible nodes draw nothing, children included. Children with negative z are visited
    // before the node draws itself, the rest after.
    virtual void visit();
    // Hands the node to the renderer of the current frame; overrides call the base so the
    // visit order stays observable.
    virtual void draw();

    // Counts every change anywhere that can alter a visit: children added, removed or reordered,
    // z orders, visibility. Unchanged means every tree would be visited as before.
    static uint64_t treeGeneration() { return treeGeneration_; }

    // --- Game additions ---
    // The game's hit test: answers the node that takes the touch, or null. Call it as
    // `Node::hitTest` for the node's own test.
    virtual Node* hitTest(Touch* touch, Event* event);
    virtual bool getSwallowsTouches() const { return swallowsTouches_; }
    virtual void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    // The frame interface: a rectangle measured from the parent's top-left corner downwards.
    // Setting it makes the content size (w, h) and places the node so that its box covers the
    // rectangle whatever its anchor (scale is not taken into account). Without a parent the
    // parent height counts as 0.
    Rect getFrame() const;
    void setFrame(const Rect& frame);
    // The frame's x and y in the same top-left measure.
    virtual float getX() const;
    virtual void setX(float x);
    virtual float getY() const;
    virtual void setY(float y);
    // 0 means none.
    float getGuideScale() const { return guideScale_; }
    void setGuideScale(float scale) { guideScale_ = scale; }
    // (0, 0) means none.
    const Point& getGuidePosition() const { return guidePosition_; }
    void setGuidePosition(const Point& position) { guidePosition_ = position; }

private:
    friend class Scene;  // keeps a list of its tree's draws, checked against `treeGeneration_`

    inline static uint64_t treeGeneration_ = 0;
    static void treeChanged() { ++treeGeneration_; }

    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    std::vector<Node*>::iterator findChild(Node* child);
    float parentHeight() const;

    // What every visit reads comes first, so that a visit touches as little of a node as it can.
    int zOrder_ = 0;
    Node* parent_ = nullptr;       // not retained: the parent clears it when it lets go
    std::vector<Node*> children_;  // owned: retained on add, released on removal
    bool visible_ = true;
    Ref<Scheduler> scheduler_;
    Ref<ActionManager> actionManager_;

    int tag_ = kInvalidTag;
    std::string name_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    NodeCamera camera_;

    void updateDisplayedOpacity(bool cascadedBefore, bool cascading);
    void updateChildrenOpacity(bool cascadedBefore, bool cascading);

    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    uint8_t handedOpacity_ = 255;  // what `getOpacityForChildren` answered when last worked out
    bool cascadeOpacity_ = false;
    Color3B color_;

    bool swallowsTouches_ = false;
    float guideScale_ = 0;
    Point guidePosition_;
};

}  // namespace engine
