// The chat's texts: the server's HTML font colour tags cut into colour runs, hexadecimal colours,
// the time of day of a row, and the line-breaking label builder.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Array;
}

// Appends the colour runs of `text` to the two lists, one colour per piece, so the lists stay
// paired: text outside font tags (and around any other tag) in `base`, the text of
// <font color='#RRGGBB'> in that colour. A font tag whose colour is not a quote, "#" and six
// hexadecimal digits gives its text `base`; a "<" that no ">" follows is kept as text.
void getHTMLColorTags(const std::string& text, std::vector<engine::Color3B>& colours,
                      std::vector<std::string>& pieces, const engine::Color3B& base);
// Six hexadecimal digits as red, green and blue; any other text gives black.
engine::Color3B convertFromHexString(const std::string& hex);
// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
int hexCharToInt(char character);
// The local time of day of a moment in seconds since 1970, as "HH:MM" (the engine clock's zone).
std::string stringFromTime(int64_t seconds);

// Lays `text` out as single-line labels ("Helvetica" 17 in `colour`) that break before `size`'s
// width plus 10, stepping by whole UTF-8 characters; `x` and `y` move on as the lines fill. The
// labels come back in an array (autoreleased), none added to a parent.
engine::Array* createChatLogLabel(int& x, int& y, const std::string& text, const engine::Color3B& colour,
                                  const engine::Size& size);
