#include "engine/ui/utf8Text.h"

namespace engine {

namespace {
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

size_t utf8Length(const std::string& text)
{
    size_t count = 0;
    for (char byte : text) {
        if (!isContinuation(byte)) ++count;
    }
    return count;
}

std::string utf8Prefix(const std::string& text, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string typedTextThatFits(const std::string& text, const std::string& added, int maxLength)
{
    if (maxLength <= 0) return added;
    const size_t limit = static_cast<size_t>(maxLength);
    const size_t length = utf8Length(text);
    return length < limit ? utf8Prefix(added, limit - length) : std::string();
}

size_t utf8LastCharacterBytes(const std::string& text)
{
    size_t bytes = 0;
    // A character is at most four bytes: one lead and up to three continuations.
    while (bytes < text.size() && bytes < 4) {
        ++bytes;
        if (!isContinuation(text[text.size() - bytes])) break;
    }
    return bytes;
}

}  // namespace engine
