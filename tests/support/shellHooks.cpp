/*
 * Passes the call on to the shell's global installer.
 */
#include "support/shellHooks.h"

#include "app/shellHooks.h"

namespace support {

// The leading `::` in the body selects the global function; without it this one would call itself.
void installShellHooks()
{
    ::installShellHooks();
}

}  // namespace support
