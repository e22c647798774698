#include "engine/runtime/Event.h"

// The event carries nothing; this unit proves the header stands alone.
