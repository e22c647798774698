// A layer of menu items: the item under the finger is selected while it stays there and
// activated when the finger leaves the screen on it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// Window-sized, placed by its lower-left corner. While running it is registered with the
// engine's touch dispatcher at priority −128, swallowing, ahead of everything else; it claims
// only touches that begin on an enabled, visible item. In the game's hit test it answers itself
// for such a touch.
class Menu : public Layer {
public:
    static Menu* create();
    Menu();
    ~Menu() override;
    bool init() override;
    const char* getClassName() const override;

    // A disabled menu takes no touch. Default: enabled.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    Node* hitTest(Touch* touch, Event* event) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

private:
    // The topmost enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;

    bool enabled_ = true;
    WeakRef<MenuItem> selectedItem_;  // the game may remove it mid-touch
    bool tracking_ = false;
};

}  // namespace engine
