#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Node;

class SceneTest : public testing::Test {
protected:
    support::Harness harness_{[] {
        support::HarnessOptions options;
        options.winWidth = 480;
        options.winHeight = 320;
        return options;
    }()};
};

TEST_F(SceneTest, IsWindowSizedAndPlacedByItsLowerLeftCorner)
{
    engine::Scene* scene = engine::Scene::create();
    EXPECT_EQ(scene->getContentSize(), engine::Size(480, 320));
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(scene->convertToNodeSpace(engine::Point(10, 20)), engine::Point(10, 20));
    EXPECT_STREQ(scene->getClassName(), "Scene");
}

TEST_F(SceneTest, HarnessSceneIsRunning)
{
    ASSERT_NE(harness_.scene(), nullptr);
    EXPECT_TRUE(harness_.scene()->isRunning());
    EXPECT_EQ(harness_.scene(), engine::Director::getInstance()->getRunningScene());
}

// --- Visits of a tree that holds still ---

// Runs `onDraw` in its draw, once, then draws as any node.
class HookNode : public Node {
public:
    static HookNode* create() { return engine::createAutoreleased<HookNode>(); }
    void draw() override
    {
        ++draws;
        if (onDraw) std::exchange(onDraw, nullptr)();
        Node::draw();
    }
    std::function<void()> onDraw;
    int draws = 0;
};

// Visits in its own way: with `drawOnly` it draws itself and leaves its children out.
class FramedNode : public Node {
public:
    static FramedNode* create() { return engine::createAutoreleased<FramedNode>(); }
    void visit() override
    {
        ++visits;
        if (drawOnly) {
            draw();
        } else {
            Node::visit();
        }
    }
    bool drawOnly = false;
    int visits = 0;
};

// scene: back (z -1), hook (z 0: hookBelow -1, hookAbove 1), panel (z 0: under -2, over 0),
// framed (z 1: inFramed), front (z 2).
class SceneVisitTest : public testing::Test {
public:
    SceneVisitTest()
    {
        scene_ = harness_.scene();
        back_ = add(scene_, Node::create(), "back", -1);
        hook_ = static_cast<HookNode*>(add(scene_, HookNode::create(), "hook", 0));
        add(hook_, Node::create(), "hookAbove", 1);
        add(hook_, Node::create(), "hookBelow", -1);
        panel_ = add(scene_, Node::create(), "panel", 0);
        add(panel_, Node::create(), "over", 0);
        add(panel_, Node::create(), "under", -2);
        framed_ = static_cast<FramedNode*>(add(scene_, FramedNode::create(), "framed", 1));
        add(framed_, Node::create(), "inFramed", 0);
        add(scene_, Node::create(), "front", 2);
    }

    static Node* add(Node* parent, Node* child, const std::string& name, int z)
    {
        child->setName(name);
        parent->addChild(child, z);
        return child;
    }

    // Steps frames enough for the scene to keep the draws of its still tree and replay them.
    void holdStill() { harness_.stepFrames(8); }

    // The names of the nodes drawn by one frame step ("scene" for the scene).
    std::vector<std::string> drawnInAStep()
    {
        harness_.stepFrame();
        auto* renderer = static_cast<engine::HeadlessRenderer*>(engine::Director::getInstance()->getRenderer());
        std::vector<std::string> names;
        for (const Node* node : renderer->drawnNodes()) names.push_back(node == scene_ ? "scene" : node->getName());
        return names;
    }

    Node* named(const std::string& name) const
    {
        std::function<Node*(Node*)> find = [&](Node* node) -> Node* {
            if (node->getName() == name) return node;
            for (Node* child : node->getChildren()) {
                if (Node* found = find(child)) return found;
            }
            return nullptr;
        };
        return find(scene_);
    }

    support::Harness harness_;
    engine::Scene* scene_ = nullptr;
    Node* back_ = nullptr;
    HookNode* hook_ = nullptr;
    Node* panel_ = nullptr;
    FramedNode* framed_ = nullptr;
};

const std::vector<std::string> kWholeTree{"back",  "scene", "hookBelow", "hook",     "hookAbove", "under",
                                          "panel", "over",  "framed",    "inFramed", "front"};

TEST_F(SceneVisitTest, EveryFrameOfAStillTreeDrawsTheSameAndAsksTheNodesThatDrawOrVisitThemselves)
{
    for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(drawnInAStep(), kWholeTree) << "frame " << frame;
    EXPECT_EQ(hook_->draws, 12);
    EXPECT_EQ(framed_->visits, 12);

    // Not a change of the tree: the node's own visit decides again in the next frame.
    framed_->drawOnly = true;
    std::vector<std::string> withoutInFramed = kWholeTree;
    withoutInFramed.erase(std::find(withoutInFramed.begin(), withoutInFramed.end(), "inFramed"));
    EXPECT_EQ(drawnInAStep(), withoutInFramed);
}

TEST_F(SceneVisitTest, ChangesBetweenFramesShowInTheNextFrame)
{
    holdStill();
    panel_->setVisible(false);
    named("hookAbove")->setZOrder(-5);
    EXPECT_EQ(drawnInAStep(), (std::vector<std::string>{"back", "scene", "hookAbove", "hookBelow", "hook", "framed",
                                                        "inFramed", "front"}));
    holdStill();
    panel_->setVisible(true);
    framed_->removeFromParent();
    EXPECT_EQ(drawnInAStep(), (std::vector<std::string>{"back", "scene", "hookAbove", "hookBelow", "hook", "under",
                                                        "panel", "over", "front"}));
    holdStill();
    scene_->setVisible(false);
    EXPECT_EQ(drawnInAStep(), std::vector<std::string>{});
}

// Nodes shown and hidden between frames of a tree that holds still otherwise: each frame draws
// what a visit of the tree as it now is draws, and so does the frame after it.
struct VisibilityFrame {
    std::vector<std::pair<const char*, bool>> shown;  // names, each shown (true) or hidden, in turn
    std::vector<std::string> drawn;
};

struct VisibilityCase {
    const char* name;
    std::vector<const char*> hiddenBefore;  // hidden before the tree holds still
    std::vector<VisibilityFrame> frames;
};

void PrintTo(const VisibilityCase& visibility, std::ostream* out)
{
    *out << visibility.name;
}

class SceneVisibilityTest : public SceneVisitTest, public testing::WithParamInterface<VisibilityCase> {};

const std::vector<std::string> kWithoutPanel{"back", "scene", "hookBelow", "hook", "hookAbove",
                                             "framed", "inFramed", "front"};

const VisibilityCase kVisibilityCases[] = {
    {"HidesANodeWithItsChildrenAndShowsItAgain", {},
     {{{{"panel", false}}, kWithoutPanel}, {{{"panel", true}}, kWholeTree}}},
    {"ShowsNodesHiddenWhenTheDrawsWereKept", {"hook", "under"},
     {{{{"hook", true}}, {"back", "scene", "hookBelow", "hook", "hookAbove", "panel", "over", "framed", "inFramed",
                          "front"}},
      {{{"under", true}}, kWholeTree}}},
    {"KeepsAChildHiddenInsideAParentShownAgain", {},
     {{{{"over", false}, {"panel", false}}, kWithoutPanel},
      {{{"panel", true}}, {"back", "scene", "hookBelow", "hook", "hookAbove", "under", "panel", "framed", "inFramed",
                           "front"}},
      {{{"over", true}}, kWholeTree}}},
    {"HidesTheFirstAndTheLastDrawn", {},
     {{{{"back", false}, {"front", false}},
       {"scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "framed", "inFramed"}},
      {{{"front", true}, {"back", true}}, kWholeTree}}},
    {"HidesAndShowsANodeBeforeTheNextFrame", {}, {{{{"panel", false}, {"panel", true}}, kWholeTree}}},
    {"HidesTheScene", {}, {{{{"scene", false}}, {}}, {{{"scene", true}}, kWholeTree}}},
    {"HidesANodeUnderANodeThatVisitsItself", {},
     {{{{"inFramed", false}}, {"back", "scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "framed",
                               "front"}},
      {{{"framed", false}}, {"back", "scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "front"}},
      {{{"framed", true}, {"inFramed", true}}, kWholeTree}}},
};

TEST_P(SceneVisibilityTest, EachFrameDrawsTheTreeAsItNowIs)
{
    for (const char* name : GetParam().hiddenBefore) named(name)->setVisible(false);
    holdStill();
    for (size_t frame = 0; frame < GetParam().frames.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const VisibilityFrame& step = GetParam().frames[frame];
        for (const auto& [name, shown] : step.shown) {
            Node* node = std::string(name) == "scene" ? scene_ : named(name);
            ASSERT_NE(node, nullptr) << name;
            node->setVisible(shown);
        }
        EXPECT_EQ(drawnInAStep(), step.drawn);
        EXPECT_EQ(drawnInAStep(), step.drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Visibility, SceneVisibilityTest, testing::ValuesIn(kVisibilityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneVisitTest, NodesShownAndHiddenOutsideTheTreeLeaveItsDrawsAsTheyWere)
{
    holdStill();
    engine::Ref<Node> outside(Node::create());
    // More than a kept list follows one by one: the tree is then visited afresh.
    for (int i = 0; i < 3000; ++i) outside->setVisible(i % 2 != 0);
    EXPECT_EQ(drawnInAStep(), kWholeTree);
    panel_->setVisible(false);
    outside->setVisible(false);
    EXPECT_EQ(drawnInAStep(), kWithoutPanel);
    holdStill();
    panel_->setVisible(true);
    EXPECT_EQ(drawnInAStep(), kWholeTree);
}

// Keeps the names of the nodes it is given; runs `onDraw` once, when it is given `trigger`.
class ChangingRenderer : public engine::Renderer {
public:
    void beginFrame() override
    {
        engine::Renderer::beginFrame();
        drawn.clear();
    }
    void drawNode(const Node* node) override
    {
        drawn.push_back(node->getName().empty() ? "scene" : node->getName());
        if (drawn.back() == trigger && onDraw) std::exchange(onDraw, nullptr)();
    }
    std::string trigger;
    std::function<void()> onDraw;
    std::vector<std::string> drawn;
};

TEST_F(SceneVisitTest, ARendererThatChangesTheTreeInADrawHasTheRestDrawnFromTheChangedTree)
{
    engine::Ref<ChangingRenderer> renderer(new ChangingRenderer());
    renderer->release();
    engine::Director::getInstance()->setRenderer(renderer.get());
    holdStill();
    ASSERT_EQ(renderer->drawn, kWholeTree);

    // The scene and the node below the hook come one after the other, both drawn as any node.
    renderer->trigger = "scene";
    renderer->onDraw = [this] { named("hookBelow")->setVisible(false); };
    harness_.stepFrame();
    EXPECT_EQ(renderer->drawn, (std::vector<std::string>{"back", "scene", "hook", "hookAbove", "under", "panel",
                                                         "over", "framed", "inFramed", "front"}));
}

// A change made inside a draw, once the tree has held still: the rest of that frame goes on over the tree as it now is, as nested visits would, and the next frames
// draw the changed tree.
struct DrawChangeCase {
    const char* name;
    std::function<void(SceneVisitTest&)> change;  // run inside the hook's draw
    std::vector<std::string> thatFrame;
    std::vector<std::string> nextFrames;
};

void PrintTo(const DrawChangeCase& change, std::ostream* out)
{
    *out << change.name;
}

class SceneVisitChangeTest : public SceneVisitTest, public testing::WithParamInterface<DrawChangeCase> {};

const DrawChangeCase kDrawChangeCases[] = {
    {"HidesALaterSibling", [](SceneVisitTest& t) { t.named("panel")->setVisible(false); },
     {"back", "scene", "hookBelow", "hook", "hookAbove", "framed", "inFramed", "front"},
     {"back", "scene", "hookBelow", "hook", "hookAbove", "framed", "inFramed", "front"}},
    {"RemovesALaterSibling", [](SceneVisitTest& t) { t.named("panel")->removeFromParent(); },
     {"back", "scene", "hookBelow", "hook", "hookAbove", "framed", "inFramed", "front"},
     {"back", "scene", "hookBelow", "hook", "hookAbove", "framed", "inFramed", "front"}},
    {"HidesItselfAndStillDrawsItsLaterChildren",
     [](SceneVisitTest& t) { t.named("hook")->setVisible(false); }, kWholeTree,
     {"back", "scene", "under", "panel", "over", "framed", "inFramed", "front"}},
    {"RemovesItsOwnLaterChild", [](SceneVisitTest& t) { t.named("hookAbove")->removeFromParent(); },
     {"back", "scene", "hookBelow", "hook", "under", "panel", "over", "framed", "inFramed", "front"},
     {"back", "scene", "hookBelow", "hook", "under", "panel", "over", "framed", "inFramed", "front"}},
    {"AddsAChildAfterItself",
     [](SceneVisitTest& t) {
         Node* added = Node::create();
         added->setName("added");
         t.named("hook")->addChild(added, 5);
     },
     {"back", "scene", "hookBelow", "hook", "hookAbove", "added", "under", "panel", "over", "framed", "inFramed",
      "front"},
     {"back", "scene", "hookBelow", "hook", "hookAbove", "added", "under", "panel", "over", "framed", "inFramed",
      "front"}},
    {"AddsAChildToAnEarlierParentWhoseDrawIsOver",
     [](SceneVisitTest& t) {
         Node* added = Node::create();
         added->setName("added");
         t.named("back")->addChild(added);
     },
     kWholeTree, {"back", "added", "scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "framed",
                  "inFramed", "front"}},
    // The scene's own walk goes on by index: a child put in front of the hook visits the hook again.
    {"PutsASiblingInFrontOfItself",
     [](SceneVisitTest& t) {
         Node* added = Node::create();
         added->setName("added");
         t.scene_->addChild(added, -1);
     },
     {"back", "scene", "hookBelow", "hook", "hookAbove", "hookBelow", "hook", "hookAbove", "under", "panel", "over",
      "framed", "inFramed", "front"},
     {"back", "added", "scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "framed", "inFramed",
      "front"}},
    // ... and one taken from in front of it makes the walk step over the next sibling.
    {"MovesAnEarlierSiblingToTheEnd", [](SceneVisitTest& t) { t.named("back")->setZOrder(3); },
     {"back", "scene", "hookBelow", "hook", "hookAbove", "framed", "inFramed", "front", "back"},
     {"scene", "hookBelow", "hook", "hookAbove", "under", "panel", "over", "framed", "inFramed", "front", "back"}},
    {"VisitsTheSceneAgain", [](SceneVisitTest& t) { t.scene_->visit(); },
     {"back",     "scene",  "hookBelow", "back",  "scene", "hookBelow", "hook",   "hookAbove",
      "under",    "panel",  "over",      "framed", "inFramed", "front", "hook", "hookAbove",
      "under",    "panel",  "over",      "framed", "inFramed", "front"},
     kWholeTree},
};

TEST_P(SceneVisitChangeTest, GoesOnOverTheChangedTree)
{
    holdStill();
    hook_->onDraw = [this] { GetParam().change(*this); };
    EXPECT_EQ(drawnInAStep(), GetParam().thatFrame);
    EXPECT_EQ(drawnInAStep(), GetParam().nextFrames);
    EXPECT_EQ(drawnInAStep(), GetParam().nextFrames);
}

INSTANTIATE_TEST_SUITE_P(Changes, SceneVisitChangeTest, testing::ValuesIn(kDrawChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
