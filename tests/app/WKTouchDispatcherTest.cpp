/*
 * Drives WKTouchDispatcher with simulated fingers and checks which nodes hear of which touch
 * phase. The fixture puts a root layer into the harness's scene and registers a dispatcher for it;
 * recording layers under that root append their calls to one shared list, which most tests compare
 * entry by entry. A touch enters at the window, goes to the dispatcher as the view's touch
 * delegate, and from there to the node found under the finger. The first tests cover that search
 * and the life of a touch, the later ones the edges of a node's box and the tutorial gate, whose
 * state sits in WKGuideManager and WKGuideFilmView.
 */
#include "app/WKTouchDispatcher.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/WKGuideView.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A touch handler that writes "<name> <phase>" for every call it gets ("(no touch)" when the
// call came without a touch).
class RecordingLayer : public engine::Layer {
public:
    // The box is in the parent's coordinates, its origin being the lower left corner. The layer
    // comes back autoreleased, so it has to be added to a parent before the pool is drained.
    static RecordingLayer* create(const std::string& name, std::vector<std::string>* events, engine::Rect box,
                                  bool swallows = true)
    {
        RecordingLayer* layer = engine::createAutoreleased<RecordingLayer>();
        layer->name_ = name;
        layer->events_ = events;
        layer->setPosition(box.origin);
        layer->setContentSize(box.size);
        layer->setSwallowsTouches(swallows);
        return layer;
    }

    // Accepts whatever it is offered, so a missing "began" means that the dispatcher never asked
    // this layer, not that the layer refused.
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override
    {
        record("began", touch);
        return true;
    }
    void ccTouchMoved(engine::Touch* touch, engine::Event*) override { record("moved", touch); }
    void ccTouchEnded(engine::Touch* touch, engine::Event*) override { record("ended", touch); }
    void ccTouchCancelled(engine::Touch* touch, engine::Event*) override { record("cancelled", touch); }

private:
    void record(const char* phase, engine::Touch* touch)
    {
        // The suffix makes a call with a null touch differ from the expected text, so it fails the
        // comparison instead of crashing or passing unnoticed.
        events_->push_back(name_ + " " + phase + (touch ? "" : " (no touch)"));
    }

    std::string name_;
    std::vector<std::string>* events_ = nullptr;
};

// The dispatcher installed over a 960 x 640 root that does not swallow, like the main scene.
class WKTouchDispatcherTest : public testing::Test {
protected:
    // Runs before each test, so every test starts with its own root and a dispatcher registered
    // for it.
    WKTouchDispatcherTest()
    {
        root_ = engine::Layer::create();
        harness_.scene()->addChild(root_);
        WKTouchDispatcher::registerTouchDispatcher(root_);
    }

    RecordingLayer* addHandler(engine::Node* parent, const std::string& name, engine::Rect box, int z = 0,
                               bool swallows = true)
    {
        RecordingLayer* layer = RecordingLayer::create(name, &events_, box, swallows);
        parent->addChild(layer, z);
        return layer;
    }

    void tap(float x, float y)
    {
        harness_.touchBegan(0, x, y);
        harness_.touchEnded(0, x, y);
    }

    // Arms the tutorial gate with one permitted node. Both steps matter: a running guide with no
    // marked node holds back every touch, as StepWaitingWithoutMarksHoldsBackEveryTouch shows.
    void markForGuide(engine::Node* node)
    {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        guide->getCurGuideNodes()->addObject(node);
        guide->setIsGuideRun(true);
    }

    // Declared first, so it exists before the constructor body asks it for the scene and is
    // destroyed after the other members.
    support::Harness harness_;
    // Borrowed: the scene keeps the layer alive, and a test that removes it must not use this
    // pointer afterwards.
    engine::Layer* root_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(WKTouchDispatcherTest, RegisteringMakesTheDispatcherTheWindowsReceiver)
{
    WKTouchDispatcher* first = WKTouchDispatcher::currentDispatcher();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMainScene(), root_);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getTouchDelegate(), first);

    // Never added to the scene; registering needs only a node. The second registration has to
    // replace both the current dispatcher and the window's delegate.
    engine::Node* other = engine::Node::create();
    WKTouchDispatcher::registerTouchDispatcher(other);
    WKTouchDispatcher* second = WKTouchDispatcher::currentDispatcher();
    EXPECT_EQ(second->getMainScene(), other);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getTouchDelegate(), second);
}

TEST_F(WKTouchDispatcherTest, EveryPhaseOfATouchReachesTheNodeThatTookIt)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    harness_.touchBegan(0, 120, 120);
    harness_.touchMoved(0, 300, 300);  // outside now: the record, not the place, decides
    harness_.touchEnded(0, 300, 300);
    // A touch finishes either by ending or by being cancelled, so a second touch with another id
    // is needed to see the fifth phase call.
    harness_.touchBegan(1, 120, 120);
    harness_.touchCancelled(1, 120, 120);

    EXPECT_THAT(events_, ElementsAre("button began", "button moved", "button ended", "button began",
                                     "button cancelled"));
}

TEST_F(WKTouchDispatcherTest, LaterSiblingOfEqualZTakesTheTouch)
{
    addHandler(root_, "first", engine::Rect(100, 100, 50, 50));
    addHandler(root_, "second", engine::Rect(120, 120, 50, 50));
    // The boxes overlap from 120 to 150 on both axes, so (130, 130) lies in both and only the
    // drawing order can decide.
    tap(130, 130);
    EXPECT_THAT(events_, ElementsAre("second began", "second ended"));
}

TEST_F(WKTouchDispatcherTest, HigherZTakesTheTouchWhateverTheOrderOfAdding)
{
    // The higher z is added first on purpose: by order of adding alone, "below" would win.
    addHandler(root_, "above", engine::Rect(100, 100, 50, 50), 2);
    addHandler(root_, "below", engine::Rect(100, 100, 50, 50), 1);
    tap(130, 130);
    EXPECT_THAT(events_, ElementsAre("above began", "above ended"));
}

TEST_F(WKTouchDispatcherTest, NodeThatDoesNotSwallowLetsTheTouchFallToTheSiblingBelowThenToTheParent)
{
    RecordingLayer* parent = addHandler(root_, "parent", engine::Rect(0, 0, 400, 400));
    addHandler(parent, "sibling", engine::Rect(100, 100, 50, 50));
    // Added last and as large as the parent, so it is met first at both points. It records
    // nothing, because a node that does not swallow is passed over without being asked.
    addHandler(parent, "glass", engine::Rect(0, 0, 400, 400), 0, false);

    // (120, 120) lies in the sibling's box, which spans 100 to 150. (300, 300) misses it, so the
    // parent itself is the next candidate.
    tap(120, 120);
    tap(300, 300);
    EXPECT_THAT(events_, ElementsAre("sibling began", "sibling ended", "parent began", "parent ended"));
}

TEST_F(WKTouchDispatcherTest, ChildOutsideItsParentIsNotFound)
{
    RecordingLayer* parent = addHandler(root_, "parent", engine::Rect(0, 0, 100, 100));
    addHandler(parent, "outside", engine::Rect(200, 200, 50, 50));
    // The point is inside the child's box (200 to 250) but outside the parent's (0 to 100). The
    // search does not enter a parent that the point misses.
    tap(220, 220);
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(WKTouchDispatcherTest, NodeMadeInvisibleWhileTheFingerIsDownStillGetsTheLaterPhases)
{
    RecordingLayer* button = addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    harness_.touchBegan(0, 120, 120);
    // Visibility matters to the search when a touch starts; the later phases go to the node
    // recorded then.
    button->setVisible(false);
    harness_.touchMoved(0, 121, 121);
    harness_.touchEnded(0, 121, 121);
    EXPECT_THAT(events_, ElementsAre("button began", "button moved", "button ended"));
}

TEST_F(WKTouchDispatcherTest, TouchThatFoundNothingAtItsStartReachesNothingWhenItMovesOverANode)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    // The target is settled here, with no node found. The later phases do not search again, even
    // though (120, 120) is on the button.
    harness_.touchBegan(0, 500, 500);
    harness_.touchMoved(0, 120, 120);
    harness_.touchEnded(0, 120, 120);
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(WKTouchDispatcherTest, NodeDestroyedWhileTheFingerIsDownGetsNothingMore)
{
    RecordingLayer* button = addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    harness_.touchBegan(0, 120, 120);
    // Empties the autorelease pool, which still counts a reference from create. Without this the
    // button would survive its removal and go on getting phases.
    harness_.drain();
    button->removeFromParent();  // the root held the only reference
    harness_.touchMoved(0, 121, 121);
    harness_.touchEnded(0, 121, 121);
    EXPECT_THAT(events_, ElementsAre("button began"));
}

TEST_F(WKTouchDispatcherTest, SwallowingNodeThatIsNoTouchHandlerTakesTheTouchAndGetsNothing)
{
    addHandler(root_, "below", engine::Rect(100, 100, 50, 50));
    // A plain Node has no touch methods to call, yet being on top and swallowing it still ends the
    // search before "below" is reached.
    engine::Node* cover = engine::Node::create();
    cover->setContentSize(engine::Size(960, 640));
    cover->setSwallowsTouches(true);
    root_->addChild(cover);
    tap(120, 120);
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(WKTouchDispatcherTest, NothingIsDeliveredOnceTheMainSceneIsGone)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    // As with a single button: once the pool lets go, removing the root from the scene frees it
    // and the button under it, while the dispatcher stays installed.
    harness_.drain();
    root_->removeFromParent();
    root_ = nullptr;
    tap(120, 120);
    EXPECT_THAT(events_, IsEmpty());
}

TEST(WKTouchDispatcherNodeValidityTest, OnlyALiveNodeIsValid)
{
    support::Harness harness;
    EXPECT_FALSE(isNodeValid(engine::WeakRef<engine::Node>()));
    engine::Ref<engine::Node> node(engine::Node::create());
    engine::WeakRef<engine::Node> weak = node.get();
    EXPECT_TRUE(isNodeValid(weak));
    // Leaves the Ref as the last owner, so clearing it destroys the node and the weak reference
    // has to notice.
    harness.drain();
    node = nullptr;
    EXPECT_FALSE(isNodeValid(weak));
}

// --- Edges ---------------------------------------------------------------------------------------

struct EdgeCase {
    const char* name;
    float x, y;  // in the window; the node covers (100, 100) to (150, 150)
    bool inside;
};

// Found by GoogleTest through the namespace of its argument, so it must stay beside the struct.
// Without it a failure would print the row's raw bytes.
void PrintTo(const EdgeCase& row, std::ostream* out)
{
    *out << row.name;
}

// Together the rows pin 100 <= x <= 150 and 100 <= y < 150: x = 150 is inside, y = 150 is not, and
// y = 149.5 is again. The halves are exact in float, so rounding cannot blur an edge.
const EdgeCase kEdgeCases[] = {
    {"LowerLeftCorner", 100, 100, true},
    {"RightEdge", 150, 120, true},
    {"TopEdge", 120, 150, false},
    {"LeftOfTheLeftEdge", 99.5f, 120, false},
    {"BelowTheBottomEdge", 120, 99.5f, false},
    {"JustUnderTheTopEdge", 120, 149.5f, true},
};

class WKTouchDispatcherEdgeTest : public WKTouchDispatcherTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(WKTouchDispatcherEdgeTest, RightEdgeCountsAsInsideAndTopEdgeAsOutside)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    harness_.touchBegan(0, GetParam().x, GetParam().y);
    EXPECT_EQ(events_.size(), GetParam().inside ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Points, WKTouchDispatcherEdgeTest, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tutorial gate -------------------------------------------------------------------------------

struct GateCase {
    const char* name;
    bool markButton;
    int filmState;
    bool delivered;
};

void PrintTo(const GateCase& row, std::ostream* out)
{
    *out << row.name;
}

// The gate looks at the film's state as well as at the marks: only the playing state lets an
// unmarked node through, and a finished film counts like one not shown.
const GateCase kGateCases[] = {
    {"MarkedNodeGetsTheTap", true, WKGuideFilmView::kStateNotShown, true},
    {"UnmarkedNodeIsHeldBack", false, WKGuideFilmView::kStateNotShown, false},
    {"FilmPlayingLiftsTheGate", false, WKGuideFilmView::kStatePlaying, true},
    {"FinishedFilmKeepsTheGate", false, WKGuideFilmView::kStateFinished, false},
};

class WKTouchDispatcherGateTest : public WKTouchDispatcherTest, public testing::WithParamInterface<GateCase> {};

TEST_P(WKTouchDispatcherGateTest, WaitingStepLetsOnlyItsMarkedNodesBeTouched)
{
    RecordingLayer* button = addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    engine::Node* other = engine::Node::create();
    // In the unmarked rows a node outside the scene is marked instead. The list of marks is then
    // not empty, but nothing under the finger matches it.
    markForGuide(GetParam().markButton ? static_cast<engine::Node*>(button) : other);
    WKGuideFilmView::setState(GetParam().filmState);

    tap(120, 120);
    if (GetParam().delivered) {
        EXPECT_THAT(events_, ElementsAre("button began", "button ended"));
    } else {
        EXPECT_THAT(events_, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, WKTouchDispatcherGateTest, testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTouchDispatcherTest, StepWaitingWithoutMarksHoldsBackEveryTouch)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    tap(120, 120);
    tap(700, 500);
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(WKTouchDispatcherTest, LiftOfAHeldBackTapMovesTheMarkedTipBubbleOn)
{
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    WKGuideView* bubble = WKGuideView::create(0, 1, 0);
    bubble->setStr(std::string("ab"));
    bubble->setPosition(engine::Point(750, 50));
    root_->addChild(bubble);
    // Starts writing the text out. The arrow stays hidden until the text is complete, which makes
    // it the sign of progress checked below.
    bubble->animateWord();
    WKGuideManager::sharedInstance()->setGuideView(bubble);
    markForGuide(bubble);
    engine::Node* arrow = bubble->getChildByTag(WKGuideView::kArrowTag);

    harness_.touchBegan(0, 120, 120);
    harness_.touchMoved(0, 121, 121);
    EXPECT_FALSE(arrow->isVisible());
    // Only the lift moves the bubble on, even though the finger is on the unmarked button and not
    // on the bubble.
    harness_.touchEnded(0, 121, 121);
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_TRUE(arrow->isVisible()) << "the first lift completes the text";
    EXPECT_EQ(bubble->getWord()->getString(), "ab");
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideRun());

    tap(120, 120);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun()) << "the second ends the step";
}

TEST_F(WKTouchDispatcherTest, TouchOnTheBubbleJustTakenAwayIsSwallowedOnce)
{
    RecordingLayer* bubble = addHandler(root_, "bubble", engine::Rect(600, 0, 300, 100));
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->setIsGuideRun(true);
    guide->setRemoveGuideView(bubble);

    harness_.touchBegan(0, 700, 50);
    // With no node marked the gate would hold this touch back anyway, so the cleared pointer is
    // what shows that the removed bubble was taken into account, and for one touch only.
    EXPECT_EQ(guide->getRemoveGuideView(), nullptr);
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(WKTouchDispatcherTest, ScrollViewWhoseNodeUnderTheFingerIsMarkedGetsTheTouch)
{
    engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(400, 300));
    root_->addChild(scroll);
    RecordingLayer* cell = addHandler(scroll->getContainer(), "cell", engine::Rect(0, 0, 100, 100));
    RecordingLayer* otherCell = addHandler(scroll->getContainer(), "other", engine::Rect(200, 0, 100, 100));
    (void)otherCell;
    // The mark is on the cell, not on the scroll view that receives the touch, so the dispatcher
    // has to look at what lies under the finger inside it.
    markForGuide(cell);

    tap(250, 50);  // on the unmarked cell: held back
    tap(50, 50);   // on the marked one: the scroll view passes it on
    EXPECT_THAT(events_, ElementsAre("cell began", "cell ended"));
}

TEST_F(WKTouchDispatcherTest, HeldBackFirstTouchOfASetLetsTheSecondThrough)
{
    RecordingLayer* marked = addHandler(root_, "marked", engine::Rect(500, 100, 50, 50));
    addHandler(root_, "button", engine::Rect(100, 100, 50, 50));
    markForGuide(marked);

    // This entry counts y from the top: 640 - 120 = 520 there is 120 in the scene. Touch 0 thus
    // lands on the unmarked button and touch 1 on the marked layer.
    int ids[] = {0, 1};
    float xs[] = {120, 520};
    float ys[] = {640 - 120, 640 - 120};  // window coordinates
    // Called directly because the harness helpers send one touch per call. Holding back the first
    // must skip that touch alone, not abandon the rest of the set.
    engine::Director::getInstance()->getOpenGLView()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_THAT(events_, ElementsAre("marked began"));
    engine::Director::getInstance()->getOpenGLView()->handleTouchesEnd(2, ids, xs, ys);
    EXPECT_THAT(events_, ElementsAre("marked began", "marked ended"));
}

}  // namespace
