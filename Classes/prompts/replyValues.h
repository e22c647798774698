// Reading the values of command replies the way the feedback schemes do: absent entries read as
// the empty text or 0.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

// The text at a key path; "" when the entry is absent or not a text.
std::string replyText(engine::Dictionary* reply, const char* path);
// The integer reading of that text; 0 when absent or not a number.
int replyInt(engine::Dictionary* reply, const char* path);
// A template with one "%d" filled.
std::string formatNumber(const char* pattern, int value);
