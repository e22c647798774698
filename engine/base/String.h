// Immutable UTF-8 text object, with the number readings every reply value goes through.
#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <string>

namespace engine {

class String : public Object {
public:
    static String* create(std::string text);
    // C printf formatting in the C locale.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text = std::string()) : text_(std::move(text)) {}
    // The bytes need not end in a zero: a slice of a larger text.
    String(const char* text, size_t length) : text_(text, length) {}

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    // Length in bytes.
    unsigned length() const { return static_cast<unsigned>(text_.size()); }

    // Leading white space, optional sign, then decimal digits up to the first other
    // character; no digits gives 0. Read in 64 bits (saturating), low 32 bits kept.
    int intValue() const;
    // Leading numeric part as C `strtod`; no number gives 0.
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }
    // False for exactly "", "0" and "false".
    bool boolValue() const;

    int compare(const char* text) const;
    bool isEqual(const Object* object) const;

private:
    std::string text_;
};

// The readings of `String`, for plain text.
int textIntValue(const char* text);
double textDoubleValue(const char* text);
bool textBoolValue(const char* text);

}  // namespace engine
