// An instant action that calls a member operation with the node the action runs on.
#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Retains its object as `CallFunc` does.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Object* selectorTarget, CallFuncNSelector selector);
    bool initWithTarget(Object* selectorTarget, CallFuncNSelector selector);

    CallFuncN* copy() const override;
    void execute() override;

private:
    CallFuncNSelector selector_ = nullptr;
};

}  // namespace engine
