#include "engine/runtime/TouchSet.h"

// Everything of the touch set is inline; this unit proves the header stands alone.
