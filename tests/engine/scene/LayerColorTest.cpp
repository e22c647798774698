/*
 * Checks that a coloured layer keeps two separate strengths: the alpha of its fill, given with the
 * colour, and its opacity as a node, which starts at 255 and fades its children. The alpha
 * actually shown is the fill's alpha scaled by the displayed opacity. The later tests build small
 * trees of transparent views with the cascade on, and make sure that a fill alpha of 0 hides
 * neither the children nor the effect of a fade.
 */
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class LayerColorTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(LayerColorTest, PlainCreateIsTransparentBlackAndWindowSized)
{
    engine::LayerColor* layer = engine::LayerColor::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(layer->getFillAlpha(), 0);
    EXPECT_EQ(layer->getOpacity(), 255) << "the fill's alpha is no part of the layer's opacity";
    EXPECT_EQ(layer->getContentSize(), engine::Size(960, 640));
}

TEST_F(LayerColorTest, ColourFormsKeepTheColourAsTheFill)
{
    engine::LayerColor* splash = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(splash->getFillAlpha(), 128);
    EXPECT_EQ(splash->getOpacity(), 255);
    EXPECT_EQ(splash->getContentSize(), engine::Size(960, 640));

    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(10, 20, 30, 255), 200, 40);
    EXPECT_EQ(bar->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(bar->getFillAlpha(), 255);
    EXPECT_EQ(bar->getContentSize(), engine::Size(200, 40));
    bar->setOpacity(0);
    // Replaces red, green and blue only; the fill alpha of 255 must survive it.
    bar->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_EQ(bar->getFillAlpha(), 255);
    // What is shown is 255 × 0 / 255 = 0, while the stored fill alpha stays 255, ready for when
    // the opacity comes back.
    EXPECT_EQ(bar->getDisplayedFillAlpha(), 0);
    EXPECT_EQ(bar->getColor(), engine::Color3B(1, 2, 3));
}

TEST_F(LayerColorTest, BlendFuncDefaultsToPremultipliedAlpha)
{
    engine::LayerColor* layer = engine::LayerColor::create();
    // Source and destination are checked apart, here and after the change, so that a swapped pair
    // would show.
    EXPECT_EQ(layer->getBlendFunc().src, 1u);
    EXPECT_EQ(layer->getBlendFunc().dst, 771u);
    layer->setBlendFunc(engine::BlendFunc{770, 1});
    EXPECT_EQ(layer->getBlendFunc().src, 770u);
    EXPECT_EQ(layer->getBlendFunc().dst, 1u);
}

// A view as the framework makes one: transparent, cascading on.
engine::LayerColor* transparentView()
{
    engine::LayerColor* view = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 100, 100);
    // With this on, the view's opacity is multiplied into its children. Its fill alpha of 0 must
    // not be, or everything inside a transparent view would vanish.
    view->setCascadeOpacityEnabled(true);
    return view;
}

TEST_F(LayerColorTest, TransparentViewsChildSetAfterItWasAddedShowsAtItsOwnOpacity)
{
    engine::LayerColor* view = transparentView();
    engine::Node* button = engine::Node::create();
    engine::Node* title = engine::Node::create();
    button->addChild(title);
    view->addChild(button);
    harness_.scene()->addChild(view);
    button->setOpacity(0);  // a fly-in starts hidden and fades to 255
    // The button never switches a cascade on itself; the title follows because the view above
    // does, and what the button is handed goes on down.
    EXPECT_EQ(title->getDisplayedOpacity(), 0);
    button->setOpacity(255);
    EXPECT_EQ(button->getDisplayedOpacity(), 255);
    EXPECT_EQ(title->getDisplayedOpacity(), 255);
    button->setOpacity(164);
    EXPECT_EQ(button->getDisplayedOpacity(), 164);
}

TEST_F(LayerColorTest, ViewFadedOutAndBackTakesItsChildrenAlongAndItsFillStaysTransparent)
{
    engine::LayerColor* outer = transparentView();
    engine::LayerColor* view = transparentView();
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 10, 10);
    engine::Node* label = engine::Node::create();
    outer->addChild(view);
    view->addChild(panel);
    view->addChild(label);
    label->setOpacity(200);

    view->setOpacity(0);
    EXPECT_EQ(panel->getDisplayedOpacity(), 0);
    EXPECT_EQ(label->getDisplayedOpacity(), 0);
    EXPECT_EQ(view->getDisplayedFillAlpha(), 0);
    view->setOpacity(255);
    // The panel's fill is opaque, so the alpha it shows equals the opacity handed down to it.
    EXPECT_EQ(panel->getDisplayedFillAlpha(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 200);
    EXPECT_EQ(view->getFillAlpha(), 0);
    EXPECT_EQ(view->getDisplayedFillAlpha(), 0) << "a faded-in transparent view stays transparent";

    outer->setOpacity(51);  // a fade from further up
    EXPECT_EQ(label->getDisplayedOpacity(), 40);  // 200 × 51 / 255
    // The fade passes through the inner view, whose own opacity is 255, and scales the panel's
    // fill to 255 × 51 / 255.
    EXPECT_EQ(panel->getDisplayedFillAlpha(), 51);
}

}  // namespace
