// Reaching into reply and data dictionaries by dot-separated key paths ('player.nation').
#pragma once

#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
class String;
}  // namespace engine

// The string at the path. Null when the dictionary or path is null or a step before the last
// is missing; a new empty string when the last key is missing or holds no string. An array met
// before the last step stands for its first element.
engine::String* valueForKeyPath(engine::Dictionary* dictionary, const char* path);
inline engine::String* valueForKeyPath(engine::Dictionary* dictionary, const std::string& path)
{
    return valueForKeyPath(dictionary, path.c_str());
}

// The object at the path (dictionary, array or string), walked as above; null when missing.
engine::Object* valueForKeyPathA(engine::Dictionary* dictionary, const char* path);
inline engine::Object* valueForKeyPathA(engine::Dictionary* dictionary, const std::string& path)
{
    return valueForKeyPathA(dictionary, path.c_str());
}

// The array at the path, or a new one-element array around a lone dictionary or string, so a
// list of one reads like a list of many. Null when a step is missing or not a dictionary
// (arrays are not entered), or when the dictionary or path is null.
engine::Array* arrayForKey(engine::Dictionary* dictionary, const char* path);
inline engine::Array* arrayForKey(engine::Dictionary* dictionary, const std::string& path)
{
    return arrayForKey(dictionary, path.c_str());
}

// The dictionary under one key (no path); null when it is something else or missing.
engine::Dictionary* dictForKey(engine::Dictionary* dictionary, const char* key);
// The integer reading of the string under one key; 0 when missing or not a string.
int integerForKey(engine::Dictionary* dictionary, const char* key);

// (x, y, width, height) from the strings under those keys, by their leading digits; the zero
// rectangle for a null dictionary.
engine::Rect rectFromDict(engine::Dictionary* dictionary);

// A debug listing of the top level, one line per key, to standard output.
void printCCDictionary(engine::Dictionary* dictionary);
