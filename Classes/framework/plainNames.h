// Names of layouts and pictures that come from reply data: only plain file names are used.
#pragma once

#include <string>

// The longest name accepted.
constexpr size_t kPlainNameMaxLength = 64;

// The punctuation a file name may hold beside letters and digits.
constexpr const char* kFileNamePunctuation = "_-.";
// The punctuation of a base name: no extension.
constexpr const char* kBaseNamePunctuation = "_";

// True for a non-empty name of at most `kPlainNameMaxLength` bytes made only of ASCII letters,
// digits and the characters of `punctuation`, that is not "." and holds no "..": no folder, no
// escape, no control character.
bool isPlainName(const std::string& name, const char* punctuation = kFileNamePunctuation);
