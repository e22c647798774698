// App version texts ("1.2.0"): the four numbers they are read into.
#pragma once

#include <array>
#include <cstdint>

using VersionNumbers = std::array<int32_t, 4>;

// Reads the dotted components of `text` into `out` in order, each as its leading decimal
// digits (0 when there are none, clamped to the 32-bit range); components past the fourth are
// ignored and components not in the text are left as they were.
void get_version(const char* text, VersionNumbers& out);
