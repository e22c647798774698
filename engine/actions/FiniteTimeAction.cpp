#include "engine/actions/FiniteTimeAction.h"

// Everything of the finite-time base is inline; this unit proves the header stands alone.
