// XML property lists read into dictionaries and arrays. Every scalar becomes a `String`
// holding its text as written; <true/> reads "1" and <false/> "0".
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Array;
class Dictionary;
class Object;

// The root object of a plist text (a dictionary, an array or a string), autoreleased;
// null with one log line naming `origin` when the text is not a well-formed plist.
Object* objectFromPlist(const char* text, size_t length, const std::string& origin);

}  // namespace engine
