// The kill functions of every shared instance, so tests can reset them all at once.
#pragma once

namespace engine {

// Called by a shared instance when it is made; `kill` must tolerate a second call. A kill
// function registered again is listed once, as the most recently registered.
void registerSingleton(void (*kill)());
// Runs every registered kill function, the most recently registered first, then forgets them.
void killAllSingletons();

}  // namespace engine
