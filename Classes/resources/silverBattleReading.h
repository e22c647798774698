// Reading the silver-mine battle's replies: repeated elements, and values taken only when present.
#pragma once

#include <climits>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
class Object;
}

// A repeated element of a reply: a lone element (a dictionary) is a list of one, a list gives its
// elements; anything else (a missing key, a text) gives none.
struct SilverElements {
    bool any = false;                           // at least one element, of any kind
    std::vector<engine::Dictionary*> records;   // the elements that are dictionaries, in order
};
SilverElements silverElements(engine::Object* value);

// The integer at `key` handed to `set` when the key is present; nothing otherwise.
void setIntIfPresent(engine::Dictionary* reply, std::string_view key, const std::function<void(int)>& set);
// The integer at `key`, 0 when it is missing or not a number.
int silverInt(engine::Dictionary* reply, std::string_view key);

// A map coordinate worked out in 64 bits, held to the range of int: a cell the server places far
// off the board lands at the edge of the number range instead of overflowing.
inline int silverCoordinate(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
