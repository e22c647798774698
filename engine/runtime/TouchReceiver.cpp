#include "engine/runtime/TouchReceiver.h"

// An interface only; this unit proves the header stands alone.
