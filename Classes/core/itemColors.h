// Item qualities (1 to 6) and their display colours, and the server's colour codes for them.
#pragma once

#include "engine/math/Color.h"

#include <string>

// The display colour of a quality; grey for 0 and every value outside 1 to 6.
engine::Color3B itemColor(int quality);
// The quality whose display colour this is exactly; 0 for grey and unknown colours.
int ccc3ToItemQuality(const engine::Color3B& colour);
bool iscc3Equal(engine::Color3B a, engine::Color3B b);

// Cuts item markup (a tag whose colour code stands between apostrophes, the name, a closing
// tag, then the rest, typically a count) into the name, the rest and the display colour of
// the code's quality. An unknown code gives grey and one log line; a null text counts as empty.
void warMapFormatItem(const char* text, std::string& name, std::string& rest, engine::Color3B& colour);
