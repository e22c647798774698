/*
 * Checks which delegates a key message reaches through KeypadDispatcher, in what order, and what
 * it returns: true if it was delivered, false if nobody was there or the message is unknown.
 * Layers join by being enabled and in the running scene, plain delegates through addDelegate.
 * MainLayer reports through gLog, which the fixture points at its own log for the length of a
 * test.
 */
#include "engine/runtime/KeypadDispatcher.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/KeypadDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* gLog = nullptr;

// The main scene's way: run the base, then its own answer.
class MainLayer : public engine::Layer {
public:
    static MainLayer* create(std::string name)
    {
        auto* layer = engine::createAutoreleased<MainLayer>();
        layer->name_ = std::move(name);
        return layer;
    }
    // Writes through gLog without a check, so this may run only while the fixture is alive.
    void keyBackClicked() override
    {
        Layer::keyBackClicked();
        gLog->push_back(name_ + " back");
    }

private:
    std::string name_;
};

class KeypadDispatcherTest : public testing::Test {
protected:
    KeypadDispatcherTest() : keys_(engine::Director::getInstance()->getKeypadDispatcher()) { gLog = &log_; }
    ~KeypadDispatcherTest() override { gLog = nullptr; }

    std::vector<std::string> log_;
    support::Harness harness_;
    engine::KeypadDispatcher* keys_;
};

TEST_F(KeypadDispatcherTest, BackKeyReachesEveryEnabledRunningLayerInOrder)
{
    MainLayer* first = MainLayer::create("first");
    MainLayer* second = MainLayer::create("second");
    MainLayer* off = MainLayer::create("off");
    harness_.scene()->addChild(first);
    harness_.scene()->addChild(second);
    harness_.scene()->addChild(off);
    // Enabled in the reverse of the order they were added to the scene: delivery follows the
    // enabling, so "second" comes first.
    second->setKeypadEnabled(true);
    first->setKeypadEnabled(true);
    EXPECT_TRUE(keys_->dispatchKeypadMSG(engine::KeypadMessage::Back));
    EXPECT_EQ(log_, (std::vector<std::string>{"second back", "first back"}));
}

TEST_F(KeypadDispatcherTest, LayerOutsideTheSceneGetsNoKey)
{
    MainLayer* layer = MainLayer::create("main");
    layer->setKeypadEnabled(true);
    EXPECT_FALSE(keys_->dispatchKeypadMSG(engine::KeypadMessage::Back));
    // The layer was enabled earlier, and entering the scene is enough to make it reachable without
    // enabling it again.
    harness_.scene()->addChild(layer);
    EXPECT_TRUE(keys_->dispatchKeypadMSG(engine::KeypadMessage::Back));
    layer->setKeypadEnabled(false);
    EXPECT_FALSE(keys_->dispatchKeypadMSG(engine::KeypadMessage::Back));
    EXPECT_EQ(log_, (std::vector<std::string>{"main back"}));
}

TEST_F(KeypadDispatcherTest, DelegateMayLeaveDuringTheDelivery)
{
    struct Leaving : engine::KeypadDelegate {
        engine::KeypadDispatcher* keys = nullptr;
        engine::KeypadDelegate* other = nullptr;
        int calls = 0;
        void keyBackClicked() override
        {
            ++calls;
            // Both removals happen while the dispatcher is delivering, and "other", whose turn had
            // not yet come, must be skipped.
            keys->removeDelegate(this);
            keys->removeDelegate(other);
        }
    };
    Leaving leaving;
    Leaving other;
    leaving.keys = keys_;
    leaving.other = &other;
    keys_->addDelegate(&leaving);
    keys_->addDelegate(&other);
    // Adding a delegate twice has no effect, so the count below is 2.
    keys_->addDelegate(&leaving);
    EXPECT_EQ(keys_->delegateCount(), 2u);
    keys_->dispatchKeypadMSG(engine::KeypadMessage::Back);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(other.calls, 0);
}

TEST_F(KeypadDispatcherTest, DyingDelegateIsForgotten)
{
    auto delegate = std::make_unique<engine::KeypadDelegate>();
    keys_->addDelegate(delegate.get());
    // No removeDelegate call is made: destroying the delegate has to take it off the list.
    delegate.reset();
    EXPECT_EQ(keys_->delegateCount(), 0u);
    EXPECT_FALSE(keys_->dispatchKeypadMSG(engine::KeypadMessage::Back));
}

TEST_F(KeypadDispatcherTest, UnknownMessageIsRefusedWithOneLogLine)
{
    EXPECT_FALSE(keys_->dispatchKeypadMSG(static_cast<engine::KeypadMessage>(99)));
    EXPECT_TRUE(harness_.logged("keypad: unknown key message (99)"));
}

}  // namespace
