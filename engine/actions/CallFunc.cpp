#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Object* selectorTarget, CallFuncSelector selector)
{
    CallFunc* action = new CallFunc();
    action->initWithTarget(selectorTarget, selector);
    action->autorelease();
    return action;
}

bool CallFunc::initWithTarget(Object* selectorTarget, CallFuncSelector selector)
{
    selectorTarget_ = selectorTarget;
    selector_ = selector;
    return true;
}

void CallFunc::update(float)
{
    execute();
}

CallFunc* CallFunc::copy() const
{
    return create(selectorTarget_, selector_);
}

void CallFunc::execute()
{
    if (!selectorTarget_ || !selector_) return;
    // The callback may stop this action and so let go of its object: hold it through the call.
    Ref<Object> callee = selectorTarget_;
    (callee.get()->*selector_)();
}

}  // namespace engine
