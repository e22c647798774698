// What the widget suites share: data written as readable JSON text, a tap of the first finger
// and the page of bars and a slider.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace support {
class Harness;
class LayoutFixture;
}  // namespace support

namespace widgetstest {

// A dictionary from JSON text (strings, arrays and dictionaries), autoreleased; null when the
// text does not parse.
engine::Dictionary* dictFromJson(const std::string& json);

// The first finger touches down and lifts at (x, y) of the screen.
void tap(support::Harness& harness, float x, float y);

// The layout tests/fixtures/widgets/progress-and-slider.json, written to `files` and read with
// the progress bar's and the slider's loaders in the shared library, on the running scene; the
// widgets fixture folder is a search path. Null when it does not read.
engine::Node* readBarsPage(support::Harness& harness, support::LayoutFixture& files);

}  // namespace widgetstest
