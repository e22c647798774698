/*
 * Reads C strings as ints, doubles and booleans, and wraps text in reference-counted objects. The
 * number and boolean methods hand their stored text to the free functions, so both routes share
 * one set of rules. Both factories return an autoreleased object, which a caller that keeps it
 * must retain.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

int textIntValue(const char* text)
{
    if (!text) return 0;
    // Read as strtoll reads in the C locale (white space, a sign, decimal digits, saturating at
    // the 64-bit limits), without its locale look-ups: every number of every reply comes here.
    const char* at = text;
    while (*at == ' ' || (*at >= '\t' && *at <= '\r')) ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+') ++at;
    const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    uint64_t magnitude = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        const unsigned digit = static_cast<unsigned>(*at - '0');
        // Tested before the multiplication, so the product cannot wrap. With a limit of
        // 9223372036854775807 and 922337203685477580 read so far, a next digit 7 still fits, while
        // 8 saturates.
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    // Two's complement in 64 bits; the cast keeps the low 32.
    const uint64_t value = negative ? 0 - magnitude : magnitude;
    // So "4294967297" reads as 1, and a positive number past the 64-bit limit reads as -1.
    return static_cast<int>(static_cast<uint32_t>(value));
}

double textDoubleValue(const char* text)
{
    if (!text) return 0;
    return std::strtod(text, nullptr);
}

bool textBoolValue(const char* text)
{
    if (!text) return false;
    return !(text[0] == '\0' || std::strcmp(text, "0") == 0 || std::strcmp(text, "false") == 0);
}

String* String::create(std::string text)
{
    String* string = new String(std::move(text));
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This first pass just measures, and it uses up its argument list, hence the copy. A negative
    // size (an error) or 0 leaves the text empty.
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(size));
    }
    va_end(args);
    return create(std::move(text));
}

int String::intValue() const
{
    return textIntValue(text_.c_str());
}

double String::doubleValue() const
{
    return textDoubleValue(text_.c_str());
}

bool String::boolValue() const
{
    return textBoolValue(text_.c_str());
}

int String::compare(const char* text) const
{
    // Null compares as empty text. The comparison stops at the first zero byte, whereas `isEqual`
    // compares the full length.
    return std::strcmp(text_.c_str(), text ? text : "");
}

bool String::isEqual(const Object* object) const
{
    auto* other = dynamic_cast<const String*>(object);
    return other && other->text_ == text_;
}

}  // namespace engine
