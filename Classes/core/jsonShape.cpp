/*
 * Estimates how large a JSON text is in one scan, without parsing or validating it. The scan keeps
 * a stack of open containers, whose top tells whether a comma is followed by a member name or by a
 * value. jsonExceeds runs the scan and compares the result with the same bounds that stopped it.
 */
#include "core/jsonShape.h"

#include <vector>

namespace {

// Covers inner characters of a scalar too, so -1.5e3 is one unbroken run and counts once.
bool startsScalar(char c)
{
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

}  // namespace

JsonShape measureJson(const char* text, size_t length, size_t maxValues, size_t maxDepth)
{
    JsonShape shape;
    if (!text) return shape;
    // Whether each open container is an object; never longer than the depth bound allows.
    std::vector<bool> inObject;
    // One slot above the bound, because a container is pushed before its depth is checked. Testing
    // against 64 first keeps the addition from overflowing and a huge bound from reserving much.
    inObject.reserve(maxDepth < 64 ? maxDepth + 1 : 64);
    bool expectName = false;  // right after an object's "{" or ",": a text there is a name
    bool inScalar = false;    // inside a number, true, false or null
    auto countValue = [&]() { return ++shape.values > maxValues; };

    for (size_t at = 0; at < length; ++at) {
        const char c = text[at];
        if (c == '"') {
            inScalar = false;
            if (expectName) {
                expectName = false;
            } else if (countValue()) {
                return shape;
            }
            // To the closing quote, past escaped characters.
            for (++at; at < length && text[at] != '"'; ++at) {
                // Skips the escaped character, so an escaped quote does not end the text. At the
                // end of the input this may step past length, which both loop conditions tolerate.
                if (text[at] == '\\') ++at;
            }
            continue;
        }
        if (startsScalar(c)) {
            if (!inScalar) {
                inScalar = true;
                // An unquoted name counts as a value: {a:1} gives three, the object, a and 1.
                expectName = false;
                if (countValue()) return shape;
            }
            continue;
        }
        inScalar = false;
        switch (c) {
        case '{':
        case '[':
            if (countValue()) return shape;
            inObject.push_back(c == '{');
            expectName = c == '{';
            // Keeps the deepest level seen; closing a container does not lower it. For
            // {"a":[1,true]} the result is 4 values and depth 2.
            if (inObject.size() > shape.depth) shape.depth = inObject.size();
            if (shape.depth > maxDepth) return shape;
            break;
        case '}':
        case ']':
            // Closers are not matched by kind, and a stray one with nothing open is ignored.
            if (!inObject.empty()) inObject.pop_back();
            expectName = false;
            break;
        case ',':
            expectName = !inObject.empty() && inObject.back();
            break;
        case ':':
            expectName = false;
            break;
        default:
            break;
        }
    }
    return shape;
}

bool jsonExceeds(const char* text, size_t length, size_t maxValues, size_t maxDepth)
{
    const JsonShape shape = measureJson(text, length, maxValues, maxDepth);
    return shape.values > maxValues || shape.depth > maxDepth;
}
