/*
 * Checks the table that maps class names to node loaders, then the standard loaders behind it. The
 * small tests register, replace, remove and purge loaders and look at what getNodeLoader returns.
 * The last test goes the whole way: it writes two layout files, lets a LayoutReader build nodes
 * through the shared library and checks the children one by one by their index. Its root is a
 * RecordingLayer, which notes the selectors it is asked for and the events it receives. Those
 * notes add up during the test, so the order of the checks matters.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/base/Singletons.h"
#include "engine/layout/LabelBMFont.h"
#include "engine/layout/LayerGradient.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "recordingNodes.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::NodeLoaderLibrary;

class NodeLoaderLibraryTest : public testing::Test {
protected:
    // Also collects the log lines, which two of the tests compare in full.
    support::Harness harness_;
};

// The lookup needs the whole name: "CCControl" gives null although "CCControlButton" is known. An
// unknown class gives null too, not a default loader.
TEST_F(NodeLoaderLibraryTest, SharedLibraryKnowsEveryStandardClass)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    for (const char* name : {"CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCLabelBMFont",
                             "CCLabelTTF", "CCScale9Sprite", "CCScrollView", "CCBFile", "CCMenu", "CCMenuItemImage",
                             "CCControlButton", "CCParticleSystemQuad"}) {
        // The name is streamed into the message because the loop would otherwise not tell which
        // class was missing.
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
    EXPECT_EQ(library->getNodeLoader("CCControl"), nullptr);
    EXPECT_EQ(library->getNodeLoader("WKControl"), nullptr);
}

// The last step matters: after the second loader is removed the name gives null, so the first was
// dropped when it was replaced and does not come back.
TEST_F(NodeLoaderLibraryTest, SecondRegistrationReplacesTheFirst)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::library();
    engine::NodeLoader* first = engine::NodeLoader::loader();
    engine::NodeLoader* second = engine::NodeLoader::loader();
    library->registerNodeLoader("WKControl", first);
    library->registerNodeLoader("WKControl", second);
    EXPECT_EQ(library->getNodeLoader("WKControl"), second);
    library->unregisterNodeLoader("WKControl");
    EXPECT_EQ(library->getNodeLoader("WKControl"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, NullLoaderIsRefused)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::library();
    library->registerNodeLoader("WKView", nullptr);
    EXPECT_EQ(library->getNodeLoader("WKView"), nullptr);
    // ElementsAre compares the whole log, so the refusal must give exactly one line, with the
    // class name in quotes.
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(R"(layout: null loader for class "WKView" refused)"));
}

// The purge takes the standard classes as well, and the same library object does not bring them
// back at the next lookup. Compare the reset test below, where a new start does.
TEST_F(NodeLoaderLibraryTest, PurgeForgetsEveryLoader)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->purge();
    EXPECT_EQ(library->getNodeLoader("CCNode"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, ResetSharedLibraryStartsAgainWithTheStandardClasses)
{
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("WKButton", engine::NodeLoader::loader());
    engine::killAllSingletons();
    // The library is fetched again because a pointer from before killAllSingletons() must not be
    // used. The new one has the standard classes but not the "WKButton" added above.
    NodeLoaderLibrary* again = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    EXPECT_EQ(again->getNodeLoader("WKButton"), nullptr);
    EXPECT_NE(again->getNodeLoader("CCSprite"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, StandardLoadersApplyTheirStandardNames)
{
    support::LayoutFixture layouts(harness_);
    // Both files must exist before the reader starts, because the first layout takes in content
    // from another one, and the second is the only other file written here.
    ASSERT_TRUE(layouts.writeFixture("every-standard-class", "every-standard-class"));
    ASSERT_TRUE(layouts.writeFixture("ccb/scroll-content", "scroll-content"));
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // The root's class is not a standard one, so its loader has to be registered before the file
    // is read. Otherwise the cast below would not find a RecordingLayer.
    library->registerNodeLoader("RecordingLayer", layouttest::RecordingLayerLoader::loader());
    engine::LayoutReader reader(library);
    auto* root = dynamic_cast<layouttest::RecordingLayer*>(reader.readNodeGraphFromFile("every-standard-class"));
    ASSERT_NE(root, nullptr);
    const std::vector<Node*>& nodes = root->getChildren();
    // The checks below index the children by position, so a change to the order in the fixture has
    // to be followed here. The assertion also keeps those indexes in range.
    ASSERT_EQ(nodes.size(), 12u);
    EXPECT_TRUE(root->isTouchEnabled());
    EXPECT_EQ(root->getContentSize(), engine::Size(400, 300));

    // The cast is itself a check: it gives null unless the loader made a node of the expected
    // class, and the assertion after it stops before the null is used.
    auto* colour = dynamic_cast<engine::LayerColor*>(nodes[0]);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getContentSize(), engine::Size(200, 150));
    EXPECT_EQ(colour->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(colour->getFillAlpha(), 128) << "a colour layer's opacity in a layout is its fill's alpha";
    // The layout's 128 reached the fill alone; the node's own opacity is still 255.
    EXPECT_EQ(colour->getOpacity(), 255);
    EXPECT_EQ(colour->getBlendFunc().src, 770u);

    auto* gradient = dynamic_cast<engine::LayerGradient*>(nodes[1]);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(gradient->getEndColor(), engine::Color3B(4, 5, 6));
    EXPECT_EQ(gradient->getStartOpacity(), 100);
    EXPECT_EQ(gradient->getEndOpacity(), 200);
    EXPECT_EQ(gradient->getVector(), engine::Point(1, 0));

    auto* sprite = dynamic_cast<engine::Sprite*>(nodes[2]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 20));  // the picture's own size
    EXPECT_EQ(sprite->getPosition(), engine::Point(10, 20));
    EXPECT_EQ(sprite->getOpacity(), 77);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 0, 0));
    // The two flips differ, so an exchange of the axes would fail.
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->getBlendFunc().dst, 1u);
    auto* fromSheet = dynamic_cast<engine::Sprite*>(nodes[3]);
    ASSERT_NE(fromSheet, nullptr);
    ASSERT_NE(fromSheet->displayFrame(), nullptr);
    // The frame is recognised by its name, which shows that the sprite took the named frame out of
    // a sheet.
    EXPECT_EQ(fromSheet->displayFrame()->getName(), "icons/sword.png");

    auto* nine = dynamic_cast<engine::Scale9Sprite*>(nodes[4]);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getPreferredSize(), engine::Size(120, 40));
    EXPECT_EQ(nine->getContentSize(), engine::Size(120, 40));  // "contentSize" is not the nine-slice's
    // Four different insets, 5 to 8, so that a mix-up of two sides cannot pass.
    EXPECT_EQ(nine->getInsetLeft(), 5.0f);
    EXPECT_EQ(nine->getInsetTop(), 6.0f);
    EXPECT_EQ(nine->getInsetRight(), 7.0f);
    EXPECT_EQ(nine->getInsetBottom(), 8.0f);
    EXPECT_EQ(nine->getOpacity(), 200);

    auto* label = dynamic_cast<engine::LabelTTF*>(nodes[5]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "font/x.ttf");
    EXPECT_EQ(label->getFontSize(), 20.0f);
    EXPECT_EQ(label->getDimensions(), engine::Size(100, 0));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Center);
    EXPECT_EQ(label->getString(), "返回");
    EXPECT_EQ(label->getColor(), engine::Color3B(1, 1, 1));

    auto* bitmap = dynamic_cast<engine::LabelBMFont*>(nodes[6]);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getFntFile(), "fonts/a.fnt");
    EXPECT_EQ(bitmap->getString(), "42");
    EXPECT_EQ(bitmap->getBlendFunc().src, 770u);

    auto* button = dynamic_cast<engine::ControlButton*>(nodes[7]);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Titles are kept per control state, and the different texts show that the highlighted title
    // did not overwrite the normal one.
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "OK");
    EXPECT_EQ(button->getTitleForState(engine::kControlStateHighlighted), "OK!");
    EXPECT_EQ(button->getTitleTTFForState(engine::kControlStateNormal), "Arial");
    EXPECT_EQ(button->getTitleTTFSizeForState(engine::kControlStateNormal), 15.0f);
    EXPECT_EQ(button->getTitleColorForState(engine::kControlStateNormal), engine::Color3B(0, 255, 0));
    EXPECT_NE(button->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);
    EXPECT_EQ(button->getLabelAnchorPoint(), engine::Point(0.5f, 0.4f));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(80, 30));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    // Sends the event directly. The button is disabled, yet the root still receives it, so being
    // disabled does not block this call. The root notes the event as 32.
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(root->events, (std::vector<unsigned>{32}));

    auto* scroll = dynamic_cast<engine::ScrollView*>(nodes[8]);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), engine::Size(200, 100));
    EXPECT_EQ(scroll->getDirection(), engine::ScrollViewDirection::Vertical);
    EXPECT_FALSE(scroll->isClippingToBounds());
    EXPECT_FALSE(scroll->isBounceable());
    ASSERT_NE(scroll->getContainer(), nullptr);
    // The content size is that of the scrolled content, 200 by 600, and not the 200 by 100 of the
    // view. The content is therefore 500 taller than the window it moves in.
    EXPECT_EQ(scroll->getContentSize(), engine::Size(200, 600));
    ASSERT_EQ(scroll->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(scroll->getContainer()->getChildren()[0]->getPosition(), engine::Point(100, 60));

    auto* particles = dynamic_cast<engine::ParticleSystem*>(nodes[9]);
    ASSERT_NE(particles, nullptr);
    // A single colour property with variance carries eight numbers, as in the Color4FVar row of
    // the writer tests. The loader has to split them into the colour and its variance.
    EXPECT_EQ(particles->getStartColor(), engine::Color4F(1, 0.5f, 0, 1));
    EXPECT_EQ(particles->getStartColorVar(), engine::Color4F(0, 0, 0, 0.5f));
    ASSERT_NE(particles->getTexture(), nullptr);
    // The width tells the intended picture from some other texture.
    EXPECT_EQ(particles->getTexture()->getPixelsWide(), 5u);

    auto* menu = dynamic_cast<engine::Menu*>(nodes[10]);
    ASSERT_NE(menu, nullptr);
    auto* item = dynamic_cast<engine::MenuItemImage*>(menu->getChildren()[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    // Had this call got through, the list below would hold three entries. Only the call after
    // setEnabled(true) adds one, a 0 behind the button's 32.
    item->activate();  // disabled: nothing
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(root->events, (std::vector<unsigned>{32, 0}));
    // Each selector is asked for exactly once, the button's before the menu item's, and the kind
    // of lookup is noted with the name.
    EXPECT_THAT(root->asked, testing::ElementsAre("control onOk", "menu onMenu"));

    // A placeholder at the end: the nested root stands in its place.
    EXPECT_EQ(nodes[11]->getContentSize(), engine::Size(200, 600));
    EXPECT_EQ(nodes[11]->getPosition(), engine::Point(1, 2));

    // The first two checks name particular messages; the third demands an empty log. The index in
    // its message is safe from an empty list because googletest evaluates the streamed part only
    // when the check fails.
    EXPECT_FALSE(harness_.logged("unexpected"));
    EXPECT_FALSE(harness_.logged("not taken"));
    EXPECT_TRUE(harness_.logLines().empty()) << harness_.logLines()[0];
}

}  // namespace
