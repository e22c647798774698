// JSON text to dictionaries: objects keep their member order, numbers become `Double`.
#pragma once

#include <string>

namespace engine {

class Dictionary;

class JsonConverter {
public:
    static JsonConverter* sharedConverter();
    static void purgeConverter();

    // A new autoreleased dictionary of the top-level object; an empty one when the text
    // does not parse or its top level is not an object.
    Dictionary* dictionaryFrom(const char* text);
    Dictionary* dictionaryFrom(const std::string& text) { return dictionaryFrom(text.c_str()); }
};

}  // namespace engine
