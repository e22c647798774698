// What the widget suites share: data written as readable JSON text, and a tap of the first finger.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}  // namespace engine

namespace support {
class Harness;
}  // namespace support

namespace widgetstest {

// A dictionary from JSON text (strings, arrays and dictionaries), autoreleased; null when the
// text does not parse.
engine::Dictionary* dictFromJson(const std::string& json);

// The first finger touches down and lifts at (x, y) of the screen.
void tap(support::Harness& harness, float x, float y);

}  // namespace widgetstest
