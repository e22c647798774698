/*
 * Covers the behaviour that scene nodes share: keeping and ordering children, running timers and
 * actions, converting between coordinate spaces, answering touches, cascading opacity and drawing.
 * Small node and action classes count the calls they get, and tables of hand-worked rows drive the
 * tests for death, spaces and hit edges. Most nodes are autoreleased, so a test that drains the
 * pool and still needs an object holds it in a Ref. Timers and actions advance only when the
 * harness steps a frame, and only for nodes that are running, so those tests add their nodes to
 * the harness's scene first.
 */
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Point;

// Records every call that reaches the three-argument addChild.
class RecordingNode : public Node {
public:
    using Node::addChild;
    static RecordingNode* create() { return engine::createAutoreleased<RecordingNode>(); }
    // Overriding one overload hides the shorter ones in C++, which is why the base's names are
    // brought in above. Calls to those still land here, since the base forwards them through this
    // virtual function.
    void addChild(Node* child, int zOrder, int tag) override
    {
        adds.push_back({zOrder, tag});
        Node::addChild(child, zOrder, tag);
    }
    struct Add {
        int z;
        int tag;
    };
    // In the order of the calls, which may differ from the order of the children.
    std::vector<Add> adds;
};

// Counts its timer calls.
class TickingNode : public Node {
public:
    static TickingNode* create() { return engine::createAutoreleased<TickingNode>(); }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Counts its steps.
class CountingAction : public engine::ActionInterval {
public:
    // Written out because initWithDuration needs an argument. The new object starts with one
    // reference, which autorelease hands to the pool, so a test that reads the action after a
    // drain must hold a Ref.
    static CountingAction* create(float duration)
    {
        auto* action = new CountingAction();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

// Takes the point in world coordinates, with y pointing up. The same point is also passed measured
// from the top of the 640 high window: y = 200 becomes 440.
engine::Touch* makeTouch(float x, float y, int phase = engine::Touch::kPhaseBegan)
{
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, Point(x, 640 - y), Point(x, y));
    touch->setPhase(phase);
    return touch;
}

// The anchor stays at its default, the lower left corner, so the box covers x to x + w and y to y
// + h until a test moves the anchor.
Node* makeBox(float x, float y, float w, float h, bool swallows)
{
    Node* node = Node::create();
    node->setPosition(x, y);
    node->setContentSize(engine::Size(w, h));
    node->setSwallowsTouches(swallows);
    return node;
}

class NodeTest : public testing::Test {
protected:
    // The tags of the children, in child order.
    static std::vector<int> childTags(const Node* node)
    {
        std::vector<int> tags;
        for (const Node* child : node->getChildren()) tags.push_back(child->getTag());
        return tags;
    }

    support::Harness harness_;
};

// --- Tree ---

TEST_F(NodeTest, ChildrenAreOrderedByZThenByOrderOfAdding)
{
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), 0, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), -1, 13);
    parent->addChild(Node::create(), 0, 14);
    // Group -1 holds 13, group 0 holds 11 then 14, group 1 holds 10 then 12; inside a group the
    // order of adding stays.
    EXPECT_EQ(childTags(parent), (std::vector<int>{13, 11, 14, 10, 12}));
}

TEST_F(NodeTest, ReorderedChildGoesToTheEndOfItsNewZGroup)
{
    Node* parent = Node::create();
    Node* moved = Node::create();
    parent->addChild(moved, 0, 1);
    parent->addChild(Node::create(), 2, 2);
    parent->addChild(Node::create(), 2, 3);
    parent->addChild(Node::create(), 5, 4);
    // The moved child was added first, yet it goes behind 2 and 3, which were in group 2 before
    // it.
    parent->reorderChild(moved, 2);
    EXPECT_EQ(childTags(parent), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(moved->getZOrder(), 2);
    // Setting the z of a child that has a parent must re-sort that parent's list too, not just
    // store the number.
    moved->setZOrder(5);
    EXPECT_EQ(childTags(parent), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(NodeTest, EveryAddEndsInTheThreeArgumentFormWithTheChildsOwnZAndTag)
{
    RecordingNode* parent = RecordingNode::create();
    Node* plain = Node::create();
    Node* tagged = Node::create();
    tagged->setTag(45);
    // Set while the node has no parent, so it is only remembered until the one-argument addChild
    // asks for it.
    tagged->setZOrder(3);
    Node* withZ = Node::create();
    withZ->setTag(22);
    parent->addChild(plain);
    parent->addChild(tagged);
    parent->addChild(withZ, 7);
    parent->addChild(Node::create(), 1, 30000);
    // The shorter forms fill in what is missing from the child: adding the tagged one gives {3,
    // 45}, and adding with z 7 alone gives {7, 22}. A child that was never tagged passes on the
    // default of -1.
    ASSERT_EQ(parent->adds.size(), 4u);
    EXPECT_EQ(parent->adds[0].z, 0);
    EXPECT_EQ(parent->adds[0].tag, -1);
    EXPECT_EQ(parent->adds[1].z, 3);
    EXPECT_EQ(parent->adds[1].tag, 45);
    EXPECT_EQ(parent->adds[2].z, 7);
    EXPECT_EQ(parent->adds[2].tag, 22);
    EXPECT_EQ(parent->adds[3].z, 1);
    EXPECT_EQ(parent->adds[3].tag, 30000);
}

TEST_F(NodeTest, TagsDefaultToMinusOneAndFindTheFirstChild)
{
    Node* parent = Node::create();
    EXPECT_EQ(parent->getTag(), -1);
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 0, 1234);
    parent->addChild(second, 0, 1234);
    EXPECT_EQ(parent->getChildByTag(1234), first);
    EXPECT_EQ(parent->getChildByTag(233), nullptr);
    // Removes one match only, the first in child order, so the second child with the same tag is
    // found next.
    parent->removeChildByTag(1234);
    EXPECT_EQ(parent->getChildByTag(1234), second);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(NodeTest, RefusesANullChildAndAChildThatHasAParent)
{
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    parent->addChild(nullptr);
    parent->addChild(child);
    // A refused add leaves both parents as they were and logs one line, as the null child did,
    // which makes two lines in all.
    other->addChild(child);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(harness_.logLines().size(), 2u);
    EXPECT_TRUE(harness_.logged("node: the child already has a parent"));
}

TEST_F(NodeTest, RefusesToAddANodeBelowItself)
{
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    // This would close a loop. Walks up or down the tree would not end, and as parents keep their
    // children alive, neither node could ever be released.
    child->addChild(root);
    // The same rule for the shortest loop, a node that is its own parent.
    root->addChild(root);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(harness_.logLines().size(), 2u);
    EXPECT_TRUE(harness_.logged("node: a node cannot be added below itself"));
}

TEST_F(NodeTest, ParentKeepsItsChildrenAlive)
{
    engine::WeakRef<Node> weak;
    {
        // Held by a Ref because the drain below would otherwise free the parent together with its
        // child.
        engine::Ref<Node> parent = Node::create();
        Node* child = Node::create();
        weak = child;
        parent->addChild(child);
        // Drops the pool's reference to the child, so that only the parent keeps it alive.
        harness_.drain();
        EXPECT_NE(weak.get(), nullptr);
    }
    // The parent died at the end of the block and released its child; a weak reference then reads
    // null instead of dangling.
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheActionsAndTimersOfEveryDescendant)
{
    Node* parent = Node::create();
    TickingNode* grandchild = TickingNode::create();
    parent->addChild(grandchild);
    harness_.scene()->addChild(parent);
    // An interval of 0 fires on each step.
    grandchild->schedule(engine::selector<engine::ScheduleSelector>(&TickingNode::tick), 0);
    grandchild->runAction(CountingAction::create(10));
    parent->runAction(CountingAction::create(10));

    // Only the top node is named, but the cleanup has to go down the subtree: the grandchild loses
    // its timer and action as well.
    harness_.scene()->removeChild(parent, true);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(grandchild->isScheduled(engine::selector<engine::ScheduleSelector>(&TickingNode::tick)));
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReaddingResumes)
{
    // Must outlive its time outside the scene, when no parent keeps it.
    engine::Ref<TickingNode> node = TickingNode::create();
    harness_.scene()->addChild(node);
    node->schedule(engine::selector<engine::ScheduleSelector>(&TickingNode::tick), 0);
    CountingAction* action = CountingAction::create(10);
    node->runAction(action);
    harness_.stepFrame();
    EXPECT_EQ(node->ticks, 1);
    EXPECT_EQ(action->updates, 1);

    // Without cleanup the timer and the action stay registered but pause.
    node->removeFromParentAndCleanup(false);
    EXPECT_FALSE(node->isRunning());
    harness_.stepFrames(3);
    EXPECT_EQ(node->ticks, 1);
    EXPECT_EQ(action->updates, 1);
    // A paused action still counts as running here.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    harness_.scene()->addChild(node);
    harness_.stepFrame();
    // The count goes on from 1 to 2; the three frames spent outside the scene are not made up for.
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(action->updates, 2);
}

TEST_F(NodeTest, TimersAndActionsMadeBeforeEnteringStartWhenTheNodeEnters)
{
    engine::Ref<TickingNode> node = TickingNode::create();
    node->schedule(engine::selector<engine::ScheduleSelector>(&TickingNode::tick), 0);
    CountingAction* action = CountingAction::create(10);
    node->runAction(action);
    // The node is in no scene, so neither the timer nor the action may advance, although both are
    // registered.
    harness_.stepFrames(2);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(action->updates, 0);
    Node* holder = Node::create();
    holder->addChild(node);
    // The node enters through its holder, so starting its timers has to reach down the added
    // subtree.
    harness_.scene()->addChild(holder);
    EXPECT_TRUE(node->isRunning());
    harness_.stepFrame();
    EXPECT_EQ(node->ticks, 1);
    EXPECT_EQ(action->updates, 1);
}

TEST_F(NodeTest, RemoveAllChildrenLetsEveryChildGo)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a);
    parent->addChild(b);
    harness_.scene()->addChild(parent);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    // Removal from a running parent also takes the child out of the running state, besides cutting
    // the parent link.
    EXPECT_FALSE(b->isRunning());
}

// A node that dies holding a timer or an action takes it along, however it was registered,
// whether or not other targets still hold some: later steps call nothing of it.
enum class Route { ThroughTheNode, ThroughTheSchedulerOrManager };
// Says what the dying node holds, how it was registered, and whether another node keeps a timer
// and an action of its own.
struct DeathCase {
    const char* name;
    bool timer;  // else an action
    Route route;
    // When true, the scheduler and the action manager are not empty after the death, which is a
    // different path from losing their last target.
    bool othersRegistered;
};

const DeathCase kDeathCases[] = {
    {"TimerThroughTheNodeAlone", true, Route::ThroughTheNode, false},
    {"TimerThroughTheSchedulerAlone", true, Route::ThroughTheSchedulerOrManager, false},
    {"TimerThroughTheSchedulerBesideOthers", true, Route::ThroughTheSchedulerOrManager, true},
    {"ActionThroughTheNodeAlone", false, Route::ThroughTheNode, false},
    {"ActionThroughTheManagerAlone", false, Route::ThroughTheSchedulerOrManager, false},
    {"ActionThroughTheManagerBesideOthers", false, Route::ThroughTheSchedulerOrManager, true},
};

// Counts its timer calls outside itself, so that they can be counted after it died.
class CountedNode : public Node {
public:
    static CountedNode* create(int* calls)
    {
        CountedNode* node = engine::createAutoreleased<CountedNode>();
        // The counter belongs to the caller and must outlive the node.
        node->calls_ = calls;
        return node;
    }
    void tick(float) { ++*calls_; }

private:
    // Null until create() sets it, and tick() writes through it, so a node has to come from
    // create().
    int* calls_ = nullptr;
};

class NodeDeathTest : public testing::TestWithParam<DeathCase> {
protected:
    support::Harness harness_;
};

TEST_P(NodeDeathTest, TimersAndActionsDieWithTheirNode)
{
    const DeathCase& row = GetParam();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // Both nodes use the same selector, so their timers can be told apart by target only.
    const auto tick = engine::selector<engine::ScheduleSelector>(&CountedNode::tick);

    int otherCalls = 0;
    CountedNode* other = CountedNode::create(&otherCalls);
    // Held because rows without others never run it, and it would be freed by the drain before its
    // count is read at the end.
    engine::Ref<CountingAction> otherAction = CountingAction::create(100);
    harness_.scene()->addChild(other);
    if (row.othersRegistered) {
        other->schedule(tick, 0);
        other->runAction(otherAction);
    }

    int calls = 0;
    engine::Ref<CountingAction> action = CountingAction::create(100);
    {
        // The node must die inside this block, while the counter and the action live on outside it
        // to be checked.
        engine::Ref<CountedNode> doomed = CountedNode::create(&calls);
        harness_.scene()->addChild(doomed);
        if (row.timer && row.route == Route::ThroughTheNode) {
            doomed->schedule(tick, 0);
        } else if (row.timer) {
            // Goes around the node's own schedule(), so the node has no call of its own to
            // remember the timer by; its death must still clear it.
            scheduler->scheduleSelector(tick, doomed.get(), 0, engine::Scheduler::kRepeatForever, 0, false);
        } else if (row.route == Route::ThroughTheNode) {
            doomed->runAction(action);
        } else {
            // The same detour for actions: the manager is told directly and the node is not asked.
            actions->addAction(action, doomed.get(), false);
        }
        harness_.stepFrame();
        // Proves that the registration worked. Without it, a timer that never fired would pass the
        // checks after the death too.
        ASSERT_EQ(row.timer ? calls : action->updates, 1);
        // Keeps the registration alive on purpose; with cleanup the timer or action would be gone
        // before the node died.
        doomed->removeFromParentAndCleanup(false);
        doomed->resumeSchedulerAndActions();  // would go on firing out of the scene
        // The scene let go at the removal and the pool lets go here, so the Ref is the last owner
        // and the node dies at the closing brace.
        harness_.drain();
    }
    // The one reference left is this test's own Ref.
    EXPECT_EQ(action->retainCount(), 1u);  // let go at once, not at a later step
    harness_.stepFrames(3);
    EXPECT_FALSE(harness_.logged("died with timers"));
    // The single call came from the step before the death, and the three steps after it add none.
    EXPECT_EQ(calls, row.timer ? 1 : 0);
    EXPECT_EQ(action->updates, row.timer ? 0 : 1);
    // The surviving node must not lose its timer with the other one: one step before the death and
    // three after make 4.
    EXPECT_EQ(otherCalls, row.othersRegistered ? 4 : 0);
    EXPECT_EQ(otherAction->updates, row.othersRegistered ? 4 : 0);
}

void PrintTo(const DeathCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeDeathTest, testing::ValuesIn(kDeathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, StopActionByTagStopsTheFirstInStartOrder)
{
    Node* node = Node::create();
    harness_.scene()->addChild(node);
    CountingAction* first = CountingAction::create(10);
    CountingAction* second = CountingAction::create(10);
    first->setTag(1);
    second->setTag(1);
    node->runAction(first);
    // Both actions carry tag 1, so looking up and stopping by tag depend on the order in which
    // they were started.
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(1), first);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// --- Transforms ---

struct SpaceCase {
    const char* name;
    // A fraction of the content size: {0.5, 0.5} of 100 by 50 is the local point (50, 25), which
    // is placed at the node's position and which scaling and rotation turn about.
    Point anchor;
    // When true, the lower left corner is placed at the position instead, so the world point (200,
    // 100) is local (0, 0).
    bool ignoreAnchor;
    // Rotation is in degrees and clockwise. A quarter turn takes local (10, 10) to the offset (10,
    // -10), which is world (210, 90).
    float scaleX, scaleY, rotation;
    // The same point as local, seen from outside. For the row scaled by 2: (300, 150) less the
    // position is (100, 50), halved is (50, 25), and with the anchor added is (100, 50).
    Point world;
    Point local;
};

// A 100 x 50 node at (200, 100); local points worked out by hand.
const SpaceCase kSpaceCases[] = {
    {"AnchorAtCentre", {0.5f, 0.5f}, false, 1, 1, 0, {200, 100}, {50, 25}},
    {"AnchorAtCorner", {0, 0}, false, 1, 1, 0, {210, 120}, {10, 20}},
    {"IgnoredAnchorPlacesByTheCorner", {0.5f, 0.5f}, true, 1, 1, 0, {200, 100}, {0, 0}},
    {"ScaleAboutTheAnchor", {0.5f, 0.5f}, false, 2, 2, 0, {300, 150}, {100, 50}},
    {"NegativeXScaleMirrors", {0, 0}, false, -1, 1, 0, {150, 110}, {50, 10}},
    {"MirroredAboutTheAnchor", {0.5f, 0.5f}, false, -1, 1, 0, {190, 100}, {60, 25}},
    {"ClockwiseQuarterTurn", {0, 0}, false, 1, 1, 90, {210, 90}, {10, 10}},
};

class NodeSpaceTest : public testing::TestWithParam<SpaceCase> {
protected:
    support::Harness harness_;
};

TEST_P(NodeSpaceTest, ConvertsBetweenWorldAndNodeSpace)
{
    const SpaceCase& row = GetParam();
    Node* node = Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(row.anchor);
    node->ignoreAnchorPointForPosition(row.ignoreAnchor);
    node->setScaleX(row.scaleX);
    node->setScaleY(row.scaleY);
    node->setRotation(row.rotation);
    node->setPosition(200, 100);
    Point local = node->convertToNodeSpace(row.world);
    // Compared with a tolerance, as the sine and cosine of a turn are not exact in floating point.
    EXPECT_NEAR(local.x, row.local.x, 1e-3);
    EXPECT_NEAR(local.y, row.local.y, 1e-3);
    // Starts from the row's local point, not from the one just computed, so an error in one
    // direction cannot cancel out in the other.
    Point back = node->convertToWorldSpace(row.local);
    EXPECT_NEAR(back.x, row.world.x, 1e-3);
    EXPECT_NEAR(back.y, row.world.y, 1e-3);
}

// Rows print as their names in test output.
void PrintTo(const SpaceCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeSpaceTest, testing::ValuesIn(kSpaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, NestedNodesConvertThroughEveryAncestor)
{
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    // Undone from the outermost node inwards: (140, 160) less (100, 100) is (40, 60), halved is
    // (20, 30), less the child's (10, 10) is (10, 20).
    Point local = child->convertToNodeSpace(Point(140, 160));
    EXPECT_FLOAT_EQ(local.x, 10);
    EXPECT_FLOAT_EQ(local.y, 20);
}

TEST_F(NodeTest, RotationAboutYHalfTurnMirrorsTheXAxis)
{
    Node* node = Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setRotationY(180);
    Point world = node->convertToWorldSpace(Point(30, 20));
    // The node sits at the origin with its anchor in the corner, so the mirrored x is simply
    // negated.
    EXPECT_NEAR(world.x, -30, 1e-3);
    EXPECT_NEAR(world.y, 20, 1e-3);
    // The two rotations are stored apart; setting the one about y leaves x alone.
    EXPECT_FLOAT_EQ(node->getRotationX(), 0);
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace)
{
    Node* node = Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(200, 100);
    node->setScale(2);
    // The size doubles to 200 by 100, and the centre stays at (200, 100), which puts the corner at
    // (100, 50).
    EXPECT_EQ(node->boundingBox(), engine::Rect(100, 50, 200, 100));
}

TEST_F(NodeTest, TouchConvertsToTheNodesLowerLeftOrigin)
{
    Node* node = makeBox(100, 200, 50, 50, false);
    node->setAnchorPoint(Point(0.5f, 0.5f));
    // The touch falls on the anchor, the middle of the 50 by 50 box, but the answer counts from
    // the lower left corner.
    Point local = node->convertTouchToNodeSpace(makeTouch(100, 200));
    EXPECT_FLOAT_EQ(local.x, 25);
    EXPECT_FLOAT_EQ(local.y, 25);
}

// --- Frame interface ---

TEST_F(NodeTest, FrameIsMeasuredFromTheParentsTopLeftWhateverTheAnchor)
{
    Node* parent = Node::create();
    parent->setContentSize(engine::Size(300, 200));
    Node* node = Node::create();
    node->setAnchorPoint(Point(0.5f, 0.5f));
    // The frame counts down from the parent's top edge, so the node needs its parent, with its
    // size set, before setFrame.
    parent->addChild(node);
    node->setFrame(engine::Rect(0, 15, 13, 12));
    // The top edge is at 200 - 15 = 185 and the bottom at 173, which puts the centre at 179; x is
    // 0 + 13 / 2.
    EXPECT_EQ(node->getPosition(), Point(6.5f, 179));
    EXPECT_EQ(node->getContentSize(), engine::Size(13, 12));
    EXPECT_EQ(node->getFrame(), engine::Rect(0, 15, 13, 12));
    EXPECT_FLOAT_EQ(node->getX(), 0);
    EXPECT_FLOAT_EQ(node->getY(), 15);
    node->setY(20);
    // Moving by y alone keeps x and the size: 200 - 20 - 12 + 6 = 174.
    EXPECT_EQ(node->getPosition(), Point(6.5f, 174));
    node->setX(4);
    EXPECT_EQ(node->getPosition(), Point(10.5f, 174));
}

TEST_F(NodeTest, FrameOfANodePlacedByItsCorner)
{
    Node* parent = Node::create();
    parent->setContentSize(engine::Size(300, 200));
    Node* node = Node::create();
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->ignoreAnchorPointForPosition(true);
    parent->addChild(node);
    node->setFrame(engine::Rect(10, 20, 30, 40));
    // With the anchor ignored, the position is the lower left corner: y = 200 - 20 - 40 = 140,
    // with no half height added.
    EXPECT_EQ(node->getPosition(), Point(10, 140));
    EXPECT_EQ(node->getFrame(), engine::Rect(10, 20, 30, 40));
}

TEST_F(NodeTest, GameAdditionsDefaultToNone)
{
    Node* node = Node::create();
    EXPECT_FALSE(node->getSwallowsTouches());
    EXPECT_FLOAT_EQ(node->getGuideScale(), 0);
    EXPECT_EQ(node->getGuidePosition(), Point(0, 0));
    node->setGuideScale(1.5f);
    node->setGuidePosition(Point(3, 4));
    EXPECT_FLOAT_EQ(node->getGuideScale(), 1.5f);
    EXPECT_EQ(node->getGuidePosition(), Point(3, 4));
    node->setContentSize(engine::Size(13, 12));
    EXPECT_FLOAT_EQ(node->width(), 13);
    EXPECT_FLOAT_EQ(node->height(), 12);
    EXPECT_FLOAT_EQ(node->getCamera().radius, 1);
}

// --- Hit test ---

struct EdgeCase {
    const char* name;
    // The box sits unscaled at the origin, so world and local coordinates are the same numbers.
    Point location;
    // The edges are not treated alike: x counts as inside from 0 up to and including 100, y from 0
    // up to but not including 50.
    bool hit;
};

// A 100 x 50 box at the origin.
const EdgeCase kEdgeCases[] = {
    {"Inside", {50, 25}, true},
    {"LowerLeftCorner", {0, 0}, true},
    {"RightEdgeIsInside", {100, 25}, true},
    {"TopEdgeIsOutside", {50, 50}, false},
    {"JustBelowTheTopEdge", {50, 49.9f}, true},
    {"LeftOfTheLeftEdge", {-0.1f, 25}, false},
    {"RightOfTheRightEdge", {100.1f, 25}, false},
    {"BelowTheBottomEdge", {50, -0.1f}, false},
};

class NodeHitEdgeTest : public testing::TestWithParam<EdgeCase> {
protected:
    support::Harness harness_;
};

TEST_P(NodeHitEdgeTest, SwallowingBoxAnswersItselfInsideOnly)
{
    Node* box = makeBox(0, 0, 100, 50, true);
    engine::Touch* touch = makeTouch(GetParam().location.x, GetParam().location.y);
    EXPECT_EQ(box->hitTest(touch, nullptr), GetParam().hit ? box : nullptr);
    // The touch's record must agree with the answer, since later phases are sent by the record.
    EXPECT_EQ(touch->getNode(), GetParam().hit ? box : nullptr);
}

// Rows print as their names in test output.
void PrintTo(const EdgeCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Edges, NodeHitEdgeTest, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, HitTestAsksHigherZFirstThenTheLaterAdded)
{
    Node* root = makeBox(0, 0, 200, 200, false);
    Node* early = makeBox(0, 0, 50, 50, true);
    Node* late = makeBox(0, 0, 50, 50, true);
    Node* high = makeBox(0, 0, 50, 50, true);
    // Added first, so that it can only win by its z and not by being the latest.
    root->addChild(high, 1);
    root->addChild(early, 0);
    root->addChild(late, 0);
    EXPECT_EQ(root->hitTest(makeTouch(10, 10), nullptr), high);
    high->setVisible(false);
    // With the high box hidden, the two boxes left share z 0 and the later one, which is drawn on
    // top, wins.
    EXPECT_EQ(root->hitTest(makeTouch(10, 10), nullptr), late);
}

TEST_F(NodeTest, HitTestRecordsTheNodeAndLaterPhasesGoStraightToIt)
{
    Node* root = makeBox(0, 0, 200, 200, false);
    Node* button = makeBox(10, 10, 50, 50, true);
    root->addChild(button);
    engine::Touch* touch = makeTouch(20, 20);
    EXPECT_EQ(root->hitTest(touch, nullptr), button);
    EXPECT_EQ(touch->getNode(), button);

    // The finger is now well outside the button, which is also hidden next. Either would fail a
    // fresh search, so the answer has to come from the record.
    touch->setTouchInfo(0, Point(150, 640 - 150), Point(150, 150));
    touch->setPhase(engine::Touch::kPhaseMoved);
    button->setVisible(false);
    EXPECT_EQ(root->hitTest(touch, nullptr), button);
}

TEST_F(NodeTest, NonSwallowingNodeAnswersNullAndClearsTheRecord)
{
    Node* root = makeBox(0, 0, 200, 200, false);
    root->addChild(makeBox(10, 10, 50, 50, false));
    engine::Touch* touch = makeTouch(20, 20);
    // Both boxes contain the point, but neither swallows, so being hit is not enough to be the
    // answer.
    EXPECT_EQ(root->hitTest(touch, nullptr), nullptr);
    EXPECT_EQ(touch->getNode(), nullptr);
}

TEST_F(NodeTest, RecordedNodeThatStoppedSwallowingLetsTheTouchGo)
{
    Node* box = makeBox(0, 0, 100, 50, true);
    engine::Touch* touch = makeTouch(10, 10);
    ASSERT_EQ(box->hitTest(touch, nullptr), box);
    // The record does not settle it alone: the node is asked again in each later phase whether it
    // still swallows.
    box->setSwallowsTouches(false);
    touch->setPhase(engine::Touch::kPhaseEnded);
    EXPECT_EQ(box->hitTest(touch, nullptr), nullptr);
    EXPECT_EQ(touch->getNode(), nullptr);
}

TEST_F(NodeTest, HitTestIgnoresInvisibleNodesAndLaterPhasesWithoutARecord)
{
    Node* box = makeBox(0, 0, 100, 50, true);
    // Only a began phase starts a search, so a move with no recorded node finds nothing even
    // inside the box.
    EXPECT_EQ(box->hitTest(makeTouch(10, 10, engine::Touch::kPhaseMoved), nullptr), nullptr);
    box->setVisible(false);
    EXPECT_EQ(box->hitTest(makeTouch(10, 10), nullptr), nullptr);
    EXPECT_EQ(box->hitTest(nullptr, nullptr), nullptr);
}

TEST_F(NodeTest, HitTestWorksInTheNodesOwnSpace)
{
    Node* root = makeBox(0, 0, 960, 640, false);
    Node* box = makeBox(300, 200, 100, 50, true);
    box->setAnchorPoint(Point(0.5f, 0.5f));
    box->setScale(2);
    root->addChild(box);
    // Centred on (300, 200) and doubled, the box covers x 200 to 400 and y 150 to 250. The four
    // touches lie one unit inside or outside the left, bottom and top edges.
    EXPECT_EQ(root->hitTest(makeTouch(201, 151), nullptr), box);
    EXPECT_EQ(root->hitTest(makeTouch(199, 151), nullptr), nullptr);
    EXPECT_EQ(root->hitTest(makeTouch(300, 249), nullptr), box);
    EXPECT_EQ(root->hitTest(makeTouch(300, 251), nullptr), nullptr);
}

TEST_F(NodeTest, RecordedNodeReadsNullOnceItDies)
{
    // Held by a Ref, because the drain that lets the box go would free the touch too.
    engine::Ref<engine::Touch> touch = makeTouch(10, 10);
    {
        engine::Ref<Node> box = makeBox(0, 0, 100, 50, true);
        ASSERT_EQ(box->hitTest(touch, nullptr), box.get());
        harness_.drain();
    }
    // The touch neither keeps its node alive nor dangles once the node is gone.
    EXPECT_EQ(touch->getNode(), nullptr);
}

// --- Opacity ---

TEST_F(NodeTest, CascadingOpacityMultipliesDownTheTree)
{
    Node* view = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    view->addChild(child);
    child->addChild(grandchild);
    view->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade yet

    view->setCascadeOpacityEnabled(true);
    EXPECT_EQ(view->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);       // 128 × 128 / 255
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);  // 255 × 64 / 255
    // The cascade changes the displayed value only; the node's own opacity stays as set, so it can
    // be computed afresh later.
    EXPECT_EQ(child->getOpacity(), 128);

    view->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    view->setCascadeOpacityEnabled(false);
    // Switching the cascade off must also push the plain values back down, not wait for the next
    // change of opacity.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// A child joins a cascade with the cascade's value at once, and a child taken out (one by one or
// with all its siblings) no longer carries it: a row moved from a faded list to a shown one shows
// again.
TEST_F(NodeTest, ChildTakesTheCascadeWhereItIsAddedAndLeavesItWhenTakenOut)
{
    Node* faded = Node::create();
    Node* shown = Node::create();
    faded->setCascadeOpacityEnabled(true);
    shown->setCascadeOpacityEnabled(true);
    faded->setOpacity(102);
    Node* row = Node::create();
    Node* label = Node::create();
    label->setOpacity(128);
    // The label is below the row before the row joins a list, so joining has to update the whole
    // subtree and not just the node added.
    row->addChild(label);

    faded->addChild(row);
    EXPECT_EQ(row->getDisplayedOpacity(), 102);
    EXPECT_EQ(label->getDisplayedOpacity(), 51);  // 128 × 102 / 255

    row->removeFromParent();
    // Back to its own 255 as soon as it has no parent; a value left over from the faded list would
    // keep the row dim.
    EXPECT_EQ(row->getDisplayedOpacity(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 128);
    shown->addChild(row);
    EXPECT_EQ(label->getDisplayedOpacity(), 128);
    shown->setOpacity(0);
    EXPECT_EQ(label->getDisplayedOpacity(), 0);
    // Takes another way out than removeFromParent, and it has to reset the displayed values of the
    // children just the same.
    shown->removeAllChildren();
    EXPECT_EQ(row->getDisplayedOpacity(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 128);
}

// Below a cascade that does not change what a node is handed the walk stops, and still every
// node below a change is reached: a cascade switched on deep in a subtree already added.
TEST_F(NodeTest, CascadeSwitchedOnBelowAnAddedSubtreeReachesItsLeaves)
{
    Node* list = Node::create();
    list->setCascadeOpacityEnabled(true);
    Node* cell = Node::create();
    Node* inner = Node::create();
    Node* leaf = Node::create();
    cell->addChild(inner);
    inner->addChild(leaf);
    list->addChild(cell);
    inner->setOpacity(100);
    // The inner node does not cascade itself, but the list above does, so its 100 reaches the
    // leaf.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);

    list->setCascadeOpacityEnabled(false);
    // With no cascade above or at the inner node, its 100 stops with itself and the leaf shows its
    // own 255.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    inner->setCascadeOpacityEnabled(true);
    // The inner node's own displayed value does not change here, so a walk that stopped on that
    // ground would miss the leaf.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
    list->setOpacity(51);
    EXPECT_EQ(inner->getDisplayedOpacity(), 100) << "nothing above the inner node cascades";
    list->setCascadeOpacityEnabled(true);
    EXPECT_EQ(inner->getDisplayedOpacity(), 20);  // 100 × 51 / 255
    // The inner node hands down its 20, which the leaf's own 255 leaves as it is.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 20);
}

// --- Drawing ---

TEST_F(NodeTest, VisitDrawsNegativeZChildrenFirstAndSkipsInvisibleSubtrees)
{
    Node* parent = Node::create();
    Node* below = Node::create();
    Node* above = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    // Added in another order than they are drawn, so the result depends on z.
    parent->addChild(above, 1);
    parent->addChild(below, -1);
    parent->addChild(hidden, 2);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    harness_.scene()->addChild(parent);
    harness_.stepFrame();
    // The cast is unchecked: it holds only as long as the Director's renderer under the harness is
    // the headless one.
    auto* renderer = static_cast<engine::HeadlessRenderer*>(engine::Director::getInstance()->getRenderer());
    // A node is drawn between its children with negative z and the rest. The hidden node is
    // absent, and so is its child, which is itself visible.
    std::vector<const Node*> expected{harness_.scene(), below, parent, above};
    EXPECT_EQ(renderer->drawnNodes(), expected);
}

TEST_F(NodeTest, ClassNameIsNode)
{
    EXPECT_STREQ(Node::create()->getClassName(), "Node");
    EXPECT_EQ(Node::create()->describeForDump(), "");
}

}  // namespace
