// Ids that come from replies, data files or typed text and go into requests: only plain
// decimal integers are sent.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class String;
}

// True for 1 to `maxDigits` ASCII digits and nothing else (no sign, space or other character).
bool isDecimalDigits(const std::string& text, size_t maxDigits);

// True for 1 to 10 ASCII digits of a value from 0 to INT_MAX (no sign, space or other
// character); `id`, when given, receives the value.
bool plainIdOf(const std::string& text, int* id = nullptr);

// The id of `text` written again as a decimal ("%d"); null when `text` is null or no plain id,
// with one log line naming `what` and the refused text.
engine::String* plainIdText(engine::String* text, const char* what);
