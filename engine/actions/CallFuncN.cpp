#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(Object* selectorTarget, CallFuncNSelector selector)
{
    CallFuncN* action = new CallFuncN();
    action->initWithTarget(selectorTarget, selector);
    action->autorelease();
    return action;
}

bool CallFuncN::initWithTarget(Object* selectorTarget, CallFuncNSelector selector)
{
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

CallFuncN* CallFuncN::copy() const
{
    return create(selectorTarget_, selector_);
}

void CallFuncN::execute()
{
    if (!selectorTarget_ || !selector_) return;
    // The callback may stop this action and so let go of its object: hold it through the call.
    Ref<Object> callee = selectorTarget_;
    (callee.get()->*selector_)(target_);
}

}  // namespace engine
