// A disabled data-bound control lets touches through to what lies behind it.
#include "framework/WKControl.h"

#include "engine/base/Ref.h"

WKControl* WKControl::create() { return engine::createAutoreleased<WKControl>(); }

const char* WKControl::getClassName() const { return "WKControl"; }

engine::Node* WKControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    if (!isEnabled()) return nullptr;
    return Control::hitTest(touch, event);
}
