// The test harness as benchmarks use it: without the list of live objects that lets a test name
// a leak, which the game never keeps and which would be timed with every object made.
#pragma once

#include "support/Harness.h"

namespace benchsupport {

inline support::HarnessOptions untrackedOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

}  // namespace benchsupport
