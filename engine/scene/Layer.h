// A window-sized node that is also a targeted touch handler and a keypad handler.
#pragma once

#include "engine/runtime/KeypadDelegate.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class KeypadDispatcher;
class TouchDispatcher;

// Touch and keypad registrations with the director's dispatchers hold while the layer runs and
// its switch is on; onExit and destruction remove them.
class Layer : public Node, public TargetedTouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;
    bool init() override;
    const char* getClassName() const override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Registers with the touch dispatcher; the base: targeted, priority 0, not swallowing.
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // The base declines (false) and does nothing else.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    // The base does nothing.
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

protected:
    TouchDispatcher* touchDispatcher() const;
    KeypadDispatcher* keypadDispatcher() const;

private:
    Ref<TouchDispatcher> touchDispatcher_;
    Ref<KeypadDispatcher> keypadDispatcher_;
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
