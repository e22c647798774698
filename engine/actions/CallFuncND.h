// An instant action that calls a member operation with the node it runs on and a data pointer.
#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Retains its object as `CallFunc` does; the data pointer is passed through, not owned.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Object* selectorTarget, CallFuncNDSelector selector, void* data);
    bool initWithTarget(Object* selectorTarget, CallFuncNDSelector selector, void* data);

    CallFuncND* copy() const override;
    void execute() override;

    void* getData() const { return data_; }

private:
    CallFuncNDSelector selector_ = nullptr;
    void* data_ = nullptr;  // not owned: the caller keeps it valid
};

}  // namespace engine
