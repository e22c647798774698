// An instant action that calls a member operation with one object argument.
#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Retains both the object whose operation is called and the argument object until the action
// is destroyed (a null argument is passed as null).
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Object* selectorTarget, CallFuncOSelector selector, Object* object);
    bool initWithTarget(Object* selectorTarget, CallFuncOSelector selector, Object* object);


    CallFuncO* copy() const override;
    void execute() override;

    Object* getObject() const { return object_; }

private:
    CallFuncOSelector selector_ = nullptr;
    Ref<Object> object_;
};

}  // namespace engine
