// A touchable entry of a menu: enabled and selected states and a target's selector to call.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

// Placed by its centre (anchor (0.5, 0.5)). The target is not retained; one that has died is
// not called.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Object* target, MenuSelector selector);

    MenuItem();
    ~MenuItem() override;
    bool init() override;
    bool initWithTarget(Object* target, MenuSelector selector);
    const char* getClassName() const override;

    void setTarget(Object* target, MenuSelector selector);
    // Calls the selector with the item as sender while the item is enabled.
    virtual void activate();
    // The finger is on the item, or has left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item's box in its parent's space.
    Rect rect() const;

private:
    WeakRef<Object> target_;
    MenuSelector selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
