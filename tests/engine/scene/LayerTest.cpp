/*
 * Checks when a layer is registered for touches and keys: only while it is both enabled and
 * running in a scene, whichever comes first. The tests flip the enabled flag and add or remove the
 * layer in the harness's scene, asking the Director's dispatchers after each step.
 */
#include "engine/runtime/Director.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// Registers the way a modal panel does: first, and swallowing.
class ModalLayer : public engine::Layer {
public:
    static ModalLayer* create() { return engine::createAutoreleased<ModalLayer>(); }
    // Takes the place of the base registration, which enters at priority 0 and does not swallow.
    void registerWithTouchDispatcher() override { touchDispatcher()->addTargetedDelegate(this, -128, true); }
};

class LayerTest : public testing::Test {
protected:
    // Fetched from the Director on each call, so a test holds no dispatcher pointer of its own.
    engine::TouchDispatcher* touches() const { return engine::Director::getInstance()->getTouchDispatcher(); }
    engine::KeypadDispatcher* keys() const { return engine::Director::getInstance()->getKeypadDispatcher(); }

    support::Harness harness_;
};

TEST_F(LayerTest, IsWindowSizedAndPlacedByItsLowerLeftCorner)
{
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(960, 640));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_STREQ(layer->getClassName(), "Layer");
}

TEST_F(LayerTest, TouchRegistrationHoldsWhileRunningAndEnabled)
{
    engine::Layer* layer = engine::Layer::create();
    layer->setTouchEnabled(true);
    EXPECT_TRUE(layer->isTouchEnabled());
    // Enabling a layer outside the scene only records the wish; entering the scene carries it out.
    EXPECT_FALSE(touches()->isRegistered(layer));  // not running yet

    harness_.scene()->addChild(layer);
    EXPECT_TRUE(touches()->isRegistered(layer));
    EXPECT_EQ(touches()->getPriority(layer), 0);
    EXPECT_FALSE(touches()->isSwallowing(layer));

    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches()->isRegistered(layer));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(touches()->isRegistered(layer));
    // Leaving the scene must unregister the layer although it is still enabled, or the dispatcher
    // would go on calling a layer that is no longer shown.
    layer->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(layer));
}

TEST_F(LayerTest, OverriddenRegistrationIsUsed)
{
    ModalLayer* layer = ModalLayer::create();
    layer->setTouchEnabled(true);
    // The flag was set earlier, so it is entering the scene that has to reach the override.
    harness_.scene()->addChild(layer);
    EXPECT_EQ(touches()->getPriority(layer), -128);
    EXPECT_TRUE(touches()->isSwallowing(layer));
}

TEST_F(LayerTest, BaseHandlersDecline)
{
    engine::Layer* layer = engine::Layer::create();
    // Null touch and event are enough here, as the base handlers must do nothing with them; the
    // empty log at the end shows that they do not complain either.
    EXPECT_FALSE(layer->ccTouchBegan(nullptr, nullptr));
    layer->ccTouchMoved(nullptr, nullptr);
    layer->ccTouchEnded(nullptr, nullptr);
    layer->ccTouchCancelled(nullptr, nullptr);
    layer->keyBackClicked();
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(LayerTest, KeypadRegistrationHoldsWhileRunningAndEnabled)
{
    engine::Layer* layer = engine::Layer::create();
    harness_.scene()->addChild(layer);
    // The layer is already running, so enabling it registers it at once.
    layer->setKeypadEnabled(true);
    EXPECT_TRUE(keys()->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(keys()->isRegistered(layer));
}

}  // namespace
