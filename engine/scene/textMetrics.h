// The one text-metric rule every text in the engine is measured by (labels, button titles,
// text fields, rich labels), and the alignment values text nodes share.
#pragma once

#include "engine/math/Geometry.h"

#include <string>

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

// Each code point advances fontSize × 0.5 below U+0080 and fontSize × 1.0 otherwise; "\n" starts
// a new line; a line is fontSize × 1.25 high. The font's name never matters.
// - dimensions (0, 0): width = the widest line, height = lines × line height;
// - (w, 0): lines wrap at w (before the code point that would pass w, or after the line's last
//   ASCII space, which is dropped; a space that would pass w ends the line and is dropped);
//   width = w, height = lines × line height;
// - (w, h): w × h whatever the text; (0, h): the natural width and height h.
// Measured values are rounded up to whole pixels. "" measures (0, 0), and so does any text
// that is not valid UTF-8, whatever the dimensions: it cannot be rendered.
Size measureText(const std::string& text, float fontSize, const Size& dimensions = Size());

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(const std::string& text);

}  // namespace engine
