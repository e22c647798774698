// The text rules of value labels: the replacement-table syntax of layouts, the ten-thousand
// abbreviation, the dot rule, the data schemes that rewrite and tint a value, and cutting texts
// only between UTF-8 characters; and the player capacities that a layout's "range" names.
#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <string>

namespace engine {
class Dictionary;
}

// "name=a:b,c:d;name2=..." as a new dictionary from each name to a dictionary from each first
// piece to its second. Entries without "=" and pairs without ":" are skipped; beyond those,
// only the first two pieces count. A repeated name (or first piece) keeps the later one, and a
// repeated name moves to the end, so the order of names is that of their last appearance.
// A null text gives an empty table.
engine::Dictionary* parseValueTables(const char* text);

// A text whose leading integer (as `atoi` reads it) is above 9999 becomes that integer in whole
// ten-thousands followed by "万" (what follows the number is dropped); any other text stays.
std::string abbreviateTenThousands(const std::string& text);

// Drops a fraction made only of zeros from every number in the text ("12.0" gives "12",
// "1.00" gives "1"); any other fraction is kept ("2.05" stays "2.05"), as is a run of digits
// and dots that is not one number ("3.0.0").
std::string dropZeroFractions(const std::string& text);

// The largest length of at most `bytes` that does not end inside a UTF-8 character of `text`.
size_t utf8CutLength(const std::string& text, size_t bytes);
// The UTF-8 character (all its bytes) starting at byte `position`; "" past the end.
std::string utf8CharacterAt(const std::string& text, size_t position);

// What a data scheme makes of a value: the text to show and, when the scheme tints, a colour.
struct ValueSchemeResult {
    std::string text;
    bool tinted = false;
    engine::Color3B color;
};

// The data scheme step for one key: schemes 4 to 7, 13, 17, 18 and 27 to 33 rewrite or tint
// the value from the data; every other number gives the value unchanged and no colour. Without
// data no scheme tints; the text rules that need no data still apply.
ValueSchemeResult valueForScheme(int scheme, const std::string& key, engine::Dictionary* data,
                                 const std::string& value);

// The player's copper, food or troop capacity for the "range" names "copper", "food" and
// "forces"; false (and `capacity` untouched) for any other name.
bool rangeCapacity(const char* name, int* capacity);
