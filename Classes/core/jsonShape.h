// The size of a JSON text as the reply bounds measure it, read without building anything.
#pragma once

#include <cstddef>

// What a JSON text holds: its values (objects, arrays, texts, numbers, true, false and null;
// a member's name is not a value) and the deepest nesting of objects and arrays (a top-level
// object is one deep).
struct JsonShape {
    size_t values = 0;
    size_t depth = 0;
};

// The text measured up to the point where it passes `maxValues` values or `maxDepth` levels,
// where the reading stops (the shape then counts one past the bound it passed). It reads what
// parses and what does not alike, in one pass and in constant memory: text that is not JSON
// is counted as far as it looks like JSON, never to more than one value per byte.
JsonShape measureJson(const char* text, size_t length, size_t maxValues, size_t maxDepth);

// True when the text holds more than `maxValues` values or nests deeper than `maxDepth`.
bool jsonExceeds(const char* text, size_t length, size_t maxValues, size_t maxDepth);
