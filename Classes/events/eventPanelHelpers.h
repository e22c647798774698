// What the event panels share: matching reply tags, the one-button error alert, and reading the
// lists and texts of their replies.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

// True when the tag is set and equals `expected`.
bool eventTagIs(const char* tag, const char* expected);
// Shows a set, non-empty error text in a one-button alert; false (and nothing shown) otherwise.
bool showEventError(const char* error);
// The configured name of a tapped control; "" for anything without a configuration.
std::string eventControlName(engine::Object* control);
// The list under `key` of the dictionary: an array as it is, a lone dictionary as a list of one;
// null for anything else.
engine::Array* eventListOf(engine::Dictionary* dictionary, const char* key);
// The value under `key` as a whole number: a string of digits (an optional sign first) or an
// integer or a whole-valued double; false (and `*value` untouched) for anything else.
bool eventWholeNumber(engine::Dictionary* dictionary, const char* key, long long* value);
