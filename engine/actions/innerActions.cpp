/*
 * Shared helpers for composite actions: they gather variadic arguments, give the tolerance for end
 * times and check whether a step may continue.
 */
#include "engine/actions/innerActions.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

std::vector<FiniteTimeAction*> actionsUntilNull(FiniteTimeAction* first, va_list rest)
{
    std::vector<FiniteTimeAction*> actions{first};
    while (FiniteTimeAction* next = va_arg(rest, FiniteTimeAction*)) actions.push_back(next);
    return actions;
}

double endTolerance(double span)
{
    // The fixed part covers short spans; a span of 10 gives 2.2e-6.
    return 1e-6 + span * 1.2e-7;
}

bool runGoesOn(const WeakRef<Node>& node)
{
    // The node is checked first because the manager is reached through it; a node without a
    // manager goes on.
    Node* alive = node.get();
    if (!alive) return false;
    const ActionManager* manager = alive->getActionManager();
    return !(manager && manager->isStepInterrupted());
}

}  // namespace engine
