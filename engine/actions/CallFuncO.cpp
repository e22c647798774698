#include "engine/actions/CallFuncO.h"

namespace engine {

CallFuncO* CallFuncO::create(Object* selectorTarget, CallFuncOSelector selector, Object* object)
{
    CallFuncO* action = new CallFuncO();
    action->initWithTarget(selectorTarget, selector, object);
    action->autorelease();
    return action;
}

bool CallFuncO::initWithTarget(Object* selectorTarget, CallFuncOSelector selector, Object* object)
{
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    object_ = object;
    return true;
}

CallFuncO* CallFuncO::copy() const
{
    return create(selectorTarget_, selector_, object_);
}

void CallFuncO::execute()
{
    if (!selectorTarget_ || !selector_) return;
    // The callback may stop this action and so let go of both objects: hold them through it.
    Ref<Object> callee = selectorTarget_;
    Ref<Object> argument = object_;
    (callee.get()->*selector_)(argument);
}

}  // namespace engine
