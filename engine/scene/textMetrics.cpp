#include "engine/scene/textMetrics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr double kAsciiAdvance = 0.5;
constexpr double kWideAdvance = 1.0;
constexpr double kLineHeight = 1.25;
// Sums of fractional advances must not round a whole pixel up to the next one, nor let a line
// that exactly fills the width count as passing it.
constexpr double kSlack = 1e-4;

// Decodes the code point at `at` and moves past it; false for a malformed sequence.
bool nextCodePoint(const std::string& text, size_t* at, char32_t* codePoint)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = *at;
    unsigned char lead = bytes[i];
    if (lead < 0x80) {
        *codePoint = lead;
        *at = i + 1;
        return true;
    }
    size_t extra;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xc2 && lead <= 0xdf) {
        extra = 1, value = lead & 0x1f, minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        extra = 2, value = lead & 0x0f, minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (text.size() - i - 1 < extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char next = bytes[i + k];
        if ((next & 0xc0) != 0x80) return false;
        value = (value << 6) | (next & 0x3f);
    }
    if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return false;
    *codePoint = value;
    *at = i + 1 + extra;
    return true;
}

// Decodes into `out`, which has room for one code point per byte of the text; the count decoded
// comes back in `count`.
bool decode(const std::string& text, char32_t* out, size_t* count)
{
    size_t at = 0;
    size_t n = 0;
    char32_t codePoint = 0;
    while (at < text.size()) {
        if (!nextCodePoint(text, &at, &codePoint)) return false;
        out[n++] = codePoint;
    }
    *count = n;
    return true;
}

double advanceOf(char32_t codePoint)
{
    return codePoint < 0x80 ? kAsciiAdvance : kWideAdvance;
}

double roundUp(double value)
{
    return std::ceil(value - kSlack);
}

struct LineCount {
    size_t lines = 0;
    double widest = 0;  // in units of the font size
};

// Lines and the widest line of one paragraph (a run without "\n"), wrapped at `wrapWidth`
// (in units of the font size) when it is above zero.
void measureParagraph(const char32_t* begin, const char32_t* end, double wrapWidth, LineCount* count)
{
    const char32_t* lineStart = begin;
    while (true) {
        double width = 0;
        const char32_t* at = lineStart;
        const char32_t* lastSpace = nullptr;
        double widthBeforeSpace = 0;
        while (at != end) {
            double advance = advanceOf(*at);
            if (wrapWidth > 0 && width + advance > wrapWidth + kSlack && at != lineStart) break;
            if (*at == ' ') {
                lastSpace = at;
                widthBeforeSpace = width;
            }
            width += advance;
            ++at;
        }
        if (at == end) {
            ++count->lines;
            count->widest = std::max(count->widest, width);
            return;
        }
        const char32_t* next = at;
        if (*at == ' ') {
            next = at + 1;  // the space that would pass the width ends the line
        } else if (lastSpace && lastSpace != lineStart) {
            width = widthBeforeSpace;
            next = lastSpace + 1;
        }
        ++count->lines;
        count->widest = std::max(count->widest, width);
        lineStart = next;
        if (lineStart == end) return;
    }
}

}  // namespace

bool isValidUtf8(const std::string& text)
{
    size_t at = 0;
    char32_t codePoint = 0;
    while (at < text.size()) {
        if (!nextCodePoint(text, &at, &codePoint)) return false;
    }
    return true;
}

Size measureText(const std::string& text, float fontSize, const Size& dimensions)
{
    if (text.empty()) return Size();
    const double fixedWidth = dimensions.width > 0 ? dimensions.width : 0;
    const double fixedHeight = dimensions.height > 0 ? dimensions.height : 0;
    // A fixed box needs no measuring, only a text that decodes.
    if (fixedWidth > 0 && fixedHeight > 0) return isValidUtf8(text) ? dimensions : Size();
    // Labels are mostly short: their code points fit on the stack.
    char32_t onStack[64];
    std::vector<char32_t> onHeap;
    char32_t* codePoints = onStack;
    if (text.size() > sizeof onStack / sizeof onStack[0]) {
        onHeap.resize(text.size());
        codePoints = onHeap.data();
    }
    size_t codePointCount = 0;
    if (!decode(text, codePoints, &codePointCount)) return Size();
    const double size = fontSize > 0 ? fontSize : 0;

    const double wrapWidth = fixedWidth > 0 && size > 0 ? fixedWidth / size : 0;
    LineCount count;
    const char32_t* paragraph = codePoints;
    const char32_t* end = paragraph + codePointCount;
    for (const char32_t* at = paragraph;; ++at) {
        if (at == end || *at == '\n') {
            measureParagraph(paragraph, at, wrapWidth, &count);
            if (at == end) break;
            paragraph = at + 1;
        }
    }
    double width = fixedWidth > 0 ? fixedWidth : roundUp(count.widest * size);
    double height = fixedHeight > 0 ? fixedHeight : roundUp(count.lines * kLineHeight * size);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine
