// Names of layouts and pictures that come from reply data: only plain file names are used.
#pragma once

#include <string>

// The longest name accepted.
constexpr size_t kPlainNameMaxLength = 64;

// True for a non-empty name of at most `kPlainNameMaxLength` bytes made only of ASCII letters,
// digits, "_", "-" and "." that is not "." or ".." and holds no "..": no folder, no escape, no
// control character.
bool isPlainName(const std::string& name);
