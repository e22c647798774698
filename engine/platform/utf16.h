// UTF-8 and UTF-16 conversion for Java strings, which are UTF-16 inside the VM.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Malformed or overlong sequences and encoded surrogates each become U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
// Unpaired surrogates become U+FFFD; pairs become one 4-byte sequence.
std::string utf16ToUtf8(const char16_t* text, size_t length);

}  // namespace engine
