#include "engine/scene/LayerColor.h"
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
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getContentSize(), engine::Size(960, 640));
}

TEST_F(LayerColorTest, ColourFormsKeepColourAndOpacity)
{
    engine::LayerColor* splash = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(splash->getOpacity(), 128);
    EXPECT_EQ(splash->getContentSize(), engine::Size(960, 640));

    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(10, 20, 30, 255), 200, 40);
    EXPECT_EQ(bar->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(bar->getOpacity(), 255);
    EXPECT_EQ(bar->getContentSize(), engine::Size(200, 40));
    bar->setOpacity(0);
    bar->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_EQ(bar->getColor(), engine::Color3B(1, 2, 3));
}

TEST_F(LayerColorTest, BlendFuncDefaultsToPremultipliedAlpha)
{
    engine::LayerColor* layer = engine::LayerColor::create();
    EXPECT_EQ(layer->getBlendFunc().src, 1u);
    EXPECT_EQ(layer->getBlendFunc().dst, 771u);
    layer->setBlendFunc(engine::BlendFunc{770, 1});
    EXPECT_EQ(layer->getBlendFunc().src, 770u);
    EXPECT_EQ(layer->getBlendFunc().dst, 1u);
}

TEST_F(LayerColorTest, OpacityCascadesFromAView)
{
    engine::LayerColor* view = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 10, 10);
    view->addChild(panel);
    view->setCascadeOpacityEnabled(true);
    EXPECT_EQ(panel->getDisplayedOpacity(), 0);
    view->setOpacity(255);
    EXPECT_EQ(panel->getDisplayedOpacity(), 255);
}

}  // namespace
