// The hooks through which core's services and the lower folders (framework, widgets, prompts,
// tutorial, login) reach the screens and subsystems above them, installed by the shell at
// start-up.
#pragma once

// Installs every hook below with the game's own screens behind it, and has the screen folders
// fill the lower folders' registries; the main scene's start-up calls it.
void installShellHooks();

// Installs every service hook (core/serviceHooks.h).
void installServiceHooks();
