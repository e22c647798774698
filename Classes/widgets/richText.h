// Colour runs of the rich-text label's mark-up: "[color=ff" + red, green and blue as two
// lower-case hexadecimal digits each + "]" + text + "[/color]".
#pragma once

#include "engine/math/Color.h"

#include <string>

// The text with "\", "[" and "]" written "\\", "\[" and "\]", so that text from outside (another
// player's name or message) reads back as itself and can neither close its run nor open one.
std::string escapeRichText(const std::string& text);
// One opaque run of the colour showing the text, escaped.
std::string richTextRun(const engine::Color3B& color, const std::string& text);
