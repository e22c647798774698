/*
 * Neutral defaults: a plain action counts as done right after its first step, so a kind that lasts
 * longer must override `isDone`.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

#include <typeinfo>

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    target_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

bool Action::isDone() const
{
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

Action* Action::copy() const
{
    log("actions: this kind cannot be copied (%s)", typeid(*this).name());
    return nullptr;
}

}  // namespace engine
