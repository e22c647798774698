// Helpers for the actions that run other actions: collecting their list and telling when an
// inner action has reached its end.
#pragma once

#include "engine/base/Ref.h"

#include <cstdarg>  // va_list for the null-terminated factories
#include <vector>

namespace engine {

class FiniteTimeAction;
class Node;

// `first` and the actions after it in `rest`, up to the null that ends the list. Reads `rest`
// with va_arg; the caller still calls va_end.
std::vector<FiniteTimeAction*> actionsUntilNull(FiniteTimeAction* first, va_list rest);

// An inner action ending within this much of the progress counts as ended, so that stepping in
// frame units ends it on the frame that reaches its end, not one later. `span` is the whole in
// the caller's own unit (seconds, or loops of a repeat); the tolerance grows with it because the
// progress arrives as a float (about 7 significant digits).
double endTolerance(double span);

// Whether an action that runs others goes on after one of them had its turn: false once the
// node is gone, or once the action being stepped on it was stopped or cleaned up meanwhile.
bool runGoesOn(const WeakRef<Node>& node);

}  // namespace engine
