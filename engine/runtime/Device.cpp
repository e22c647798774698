/*
 * Holds one process-wide screen density, which setDPI replaces as given.
 */
#include "engine/runtime/Device.h"

namespace engine {

namespace {
int dotsPerInch = 160;
}

int Device::getDPI()
{
    return dotsPerInch;
}

void Device::setDPI(int dpi)
{
    dotsPerInch = dpi;
}

}  // namespace engine
