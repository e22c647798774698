#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(Object* target, MenuSelector selector)
{
    MenuItem* item = create();
    item->setTarget(target, selector);
    return item;
}

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() = default;

bool MenuItem::init()
{
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool MenuItem::initWithTarget(Object* target, MenuSelector selector)
{
    if (!MenuItem::init()) return false;
    setTarget(target, selector);
    return true;
}

const char* MenuItem::getClassName() const
{
    return "MenuItem";
}

void MenuItem::setTarget(Object* target, MenuSelector selector)
{
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate()
{
    if (!enabled_ || !selector_) return;
    Object* target = target_.get();
    if (!target) return;
    // The callback may remove the item from its last owner.
    const Ref<MenuItem> keepAlive(this);
    (target->*selector_)(this);
}

void MenuItem::selected()
{
    selected_ = true;
}

void MenuItem::unselected()
{
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

Rect MenuItem::rect() const
{
    return boundingBox();
}

}  // namespace engine
