// An instant action that calls a member operation of an object, with no argument.
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

// The object whose operation is called is retained until the action is destroyed, so it lives
// at least until the call. A null object or selector makes an action that calls nothing. The
// call happens once per run, when the action is reached (again at every loop of a repeat).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Object* selectorTarget, CallFuncSelector selector);
    bool initWithTarget(Object* selectorTarget, CallFuncSelector selector);


    void update(float t) override;
    CallFunc* copy() const override;
    // Makes the call; subclasses pass their arguments.
    virtual void execute();

    // The object whose operation is called (not the node the action runs on).
    Object* getTargetCallback() const { return selectorTarget_; }

protected:
    Ref<Object> selectorTarget_;

private:
    CallFuncSelector selector_ = nullptr;
};

}  // namespace engine
