// The hooks through which core's services reach the screens and the other subsystems, installed
// by the shell at start-up.
#pragma once

// Installs every service hook (core/serviceHooks.h) with the game's own screens behind it.
void installServiceHooks();
