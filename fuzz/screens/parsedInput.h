// An input parsed once for all the handlers a target gives it to: each handler still gets a
// conversion of its own, as each reply of the game is converted anew, by the reply rules or by
// the second rule set; an empty dictionary when the bytes do not parse.
#pragma once

#include "core/XmlParser.h"

#include "engine/base/Dictionary.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

class ParsedInput {
public:
    ParsedInput(const uint8_t* data, size_t size)
        : parsed_(data && parser_.parse(reinterpret_cast<const char*>(data), size))
    {
    }
    ParsedInput(const ParsedInput&) = delete;
    ParsedInput& operator=(const ParsedInput&) = delete;

    // A new dictionary by the reply rules, as `ScreenRun::reply` converts the bytes.
    engine::Dictionary* reply() { return parsed_ ? parser_.getDictionary() : engine::Dictionary::create(); }
    // A new dictionary by the second rule set.
    engine::Dictionary* replyNew() { return parsed_ ? parser_.getDictionaryNew() : engine::Dictionary::create(); }

private:
    XmlParser parser_;
    bool parsed_;
};

}  // namespace fuzzing
