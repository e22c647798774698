#include "engine/actions/CallFuncND.h"

namespace engine {

CallFuncND* CallFuncND::create(Object* selectorTarget, CallFuncNDSelector selector, void* data)
{
    CallFuncND* action = new CallFuncND();
    action->initWithTarget(selectorTarget, selector, data);
    action->autorelease();
    return action;
}

bool CallFuncND::initWithTarget(Object* selectorTarget, CallFuncNDSelector selector, void* data)
{
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    data_ = data;
    return true;
}

CallFuncND* CallFuncND::copy() const
{
    return create(selectorTarget_, selector_, data_);
}

void CallFuncND::execute()
{
    if (!selectorTarget_ || !selector_) return;
    // The callback may stop this action and so let go of its object: hold it through the call.
    Ref<Object> callee = selectorTarget_;
    (callee.get()->*selector_)(target_, data_);
}

}  // namespace engine
