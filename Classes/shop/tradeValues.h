// Values of trade replies that go back to the server or into picture paths: ids only as plain
// integers, picture names only as plain names.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// The most digits an id may have (so it fits an int).
constexpr size_t kPlainIdMaxDigits = 9;

// The text of the value when it is a string of 1 to `kPlainIdMaxDigits` ASCII digits; "" for
// anything else (a sign, a space, a fraction, a non-string).
std::string plainIdText(engine::Object* value);
// The same for the string under one key of the dictionary; "" for a null dictionary.
std::string plainIdOf(engine::Dictionary* record, const char* key);
// A picture name from a reply: letters, digits, "_" and "-", bounded; anything else is refused
// with one log line naming the area, and gives false.
bool acceptedPictureName(const std::string& name, const char* area);
