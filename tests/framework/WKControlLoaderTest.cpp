/*
 * Checks how properties in a layout file are shared out between the binding part and the engine's
 * own loader, and how a disabled WKControl behaves under touches. The loader fixture registers
 * loaders by class name, reads one layout and keeps its node graph; the tests then look at single
 * children and at the log, where properties nobody took leave a line. The touch tests need no
 * layout: they build controls by hand, put them in the harness scene and call hitTest.
 */
#include "framework/WKControlLoader.h"

#include "framework/WKControl.h"
#include "framework/boundControls.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Ref.h"
#include "engine/base/Array.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using frameworktest::BoundControl;
using frameworktest::BoundLoader;
using frameworktest::BoundNode;

// The members depend on their order: layouts_ is built from harness_, and root_ is declared last
// so that the node graph is released before the two.
class WKControlLoaderTest : public testing::Test {
protected:
    // Loaders have to be registered before the file is read, because the reader finds them by the
    // class names in the layout. The shared fixture file is written out as the layout "controls"
    // first, so the reader can open it by that name.
    WKControlLoaderTest() : layouts_(harness_)
    {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader("BoundControl", BoundLoader<BoundControl>::loader());
        library->registerNodeLoader("WKControl", BoundLoader<WKControl>::loader());
        library->registerNodeLoader("BoundNode", BoundLoader<BoundNode>::loader());
        EXPECT_TRUE(layouts_.write("controls", support::readFile(support::Harness::fixtureRoot() +
                                                                 "framework/control-properties.json")));
        engine::LayoutReader reader(library);
        root_ = reader.readNodeGraphFromFile("controls");
    }

    // Gives null when the layout could not be read or is too short, so a test stops at its ASSERT
    // instead of indexing past the children.
    engine::Node* child(unsigned index) const
    {
        return root_ && index < root_->getChildrenCount() ? root_->getChildren()[index] : nullptr;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> root_;
};

// Strings and checks from the file reach the binding part through the loader, so the defaults
// change: first reload, true on a new part, is false here.
TEST_F(WKControlLoaderTest, BindingPartTakesItsStringsAndChecks)
{
    auto* control = dynamic_cast<BoundControl*>(child(0));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(static_cast<WKControlConfig*>(control)->getName(), "levy");
    EXPECT_EQ(control->getCommandModule(), "city");
    ASSERT_NE(control->getShowConditions(), nullptr);
    EXPECT_EQ(control->getShowConditions()->count(), 1u);
    EXPECT_FALSE(control->getFirstReload());
}

// The binding part could take "gold confirm id" if asked directly, but this loader sends integers
// straight to the engine. There "tag" is known and applied, while the other ends as a logged
// custom property and the field keeps its default of -1.
TEST_F(WKControlLoaderTest, IntegersGoToTheEngineNotToTheBindingPart)
{
    auto* control = dynamic_cast<BoundControl*>(child(0));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getTag(), 7);
    EXPECT_EQ(control->getGoldConfirmID(), -1);
    EXPECT_TRUE(harness_.logged("custom property \"gold confirm id\""));
}

// A string that the binding part refuses is passed on, and the engine loader reports it as a
// custom property; this log line is how a misspelt name in a layout shows up.
TEST_F(WKControlLoaderTest, UnknownStringReachesTheEngineLoader)
{
    EXPECT_TRUE(harness_.logged("custom property \"unknown words\""));
}

TEST_F(WKControlLoaderTest, ControlPropertiesOfTheEngineStillApply)
{
    auto* control = dynamic_cast<BoundControl*>(child(0));
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(control->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(control->getContentSize(), engine::Size(120, 40));
}

// Goes through the whole log, since a dropped property has to vanish silently and not turn up as a
// custom one.
TEST_F(WKControlLoaderTest, LookPropertiesAreDroppedWithoutALogLine)
{
    for (const std::string& line : harness_.logLines()) {
        SCOPED_TRACE(line);
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("color"), testing::HasSubstr("fontName"),
                                                      testing::HasSubstr("fontSize"),
                                                      testing::HasSubstr("displayFrame"))));
    }
}

// With no binding part to store it, the string "name" is swallowed without a log line, while the
// anchor point from the same entry still applies.
TEST_F(WKControlLoaderTest, StringOnAControlWithoutBindingPartIsLost)
{
    ASSERT_NE(child(1), nullptr);
    EXPECT_EQ(child(1)->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_FALSE(harness_.logged("\"name\""));
}

// The node's class decides what applies. The binding part still gets its name and check, but the
// anchor and size stay at zero because this node is neither a WKControl nor an engine control.
TEST_F(WKControlLoaderTest, PlainNodeKeepsItsBindingPartButNoControlGeometry)
{
    auto* node = dynamic_cast<BoundNode*>(child(2));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(static_cast<WKControlConfig*>(node)->getName(), "label");
    EXPECT_FALSE(node->getFirstReload());
    EXPECT_EQ(node->getAnchorPoint(), engine::Point(0, 0)) << "anchorPoint only on a WKControl";
    EXPECT_EQ(node->getContentSize(), engine::Size(0, 0)) << "sizes only on an engine control";
}

class WKControlTest : public testing::Test {
protected:
    // Takes a point measured from the bottom left and also supplies the flipped one, for a height
    // of 640: (20, 20) is passed on as (20, 620) and (20, 20).
    engine::Touch* touchAt(float x, float y)
    {
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(0, engine::Point(x, 640 - y), engine::Point(x, y));
        return touch;
    }
    support::Harness harness_;
};

// Null after disabling means that the child is not offered the touch either, so a disabled control
// takes its whole subtree out of hit testing.
TEST_F(WKControlTest, DisabledControlIsNotHitNorAreItsChildren)
{
    WKControl* control = WKControl::create();
    control->setContentSize(engine::Size(100, 100));
    engine::Node* inner = engine::Node::create();
    inner->setContentSize(engine::Size(50, 50));
    control->addChild(inner);
    harness_.scene()->addChild(control);

    EXPECT_NE(control->hitTest(touchAt(20, 20), nullptr), nullptr);
    control->setEnabled(false);
    EXPECT_EQ(control->hitTest(touchAt(20, 20), nullptr), nullptr);
}

TEST_F(WKControlTest, DisabledControlLetsTheTouchThroughToWhatLiesBehind)
{
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(960, 640));
    WKControl* behind = WKControl::create();
    WKControl* front = WKControl::create();
    for (WKControl* control : {behind, front}) {
        // Anchored at the corner, both controls cover 0 to 100 in each direction, so the touch at
        // (20, 20) lies in both and only their order decides.
        control->setAnchorPoint(engine::Point(0, 0));
        control->setContentSize(engine::Size(100, 100));
        panel->addChild(control);
    }
    harness_.scene()->addChild(panel);

    // The control added last lies in front and wins. Once disabled it does not swallow the touch,
    // which goes on to its sibling rather than stopping there.
    EXPECT_EQ(panel->hitTest(touchAt(20, 20), nullptr), front);
    front->setEnabled(false);
    EXPECT_EQ(panel->hitTest(touchAt(20, 20), nullptr), behind);
}

}  // namespace
