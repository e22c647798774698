// UTF-8 counting and cutting for typed text: limits in characters, deleting the last character.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Characters in `text`: every byte that is not a continuation byte (10xxxxxx) starts one, so
// broken input still counts and cuts without splitting what came before.
size_t utf8Length(const std::string& text);
// The first `count` characters of `text`.
std::string utf8Prefix(const std::string& text, size_t count);
// The start of `added` that fits after `text` under a limit of `maxLength` characters (0 or
// less: no limit); "" when `text` already reaches the limit.
std::string typedTextThatFits(const std::string& text, const std::string& added, int maxLength);
// The byte length of the last character (0 for "").
size_t utf8LastCharacterBytes(const std::string& text);

}  // namespace engine
