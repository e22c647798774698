/*
 * Byte-level text helpers built on a few shared loops. The splitting functions all run through cut
 * and differ only in where the pieces go, and the replacing functions all end in the std::string
 * form of replaceAll. Most functions that take a non-const reference edit the caller's text in
 * place, even when they also return a copy. UTF-8 passes through intact, as the bytes searched for
 * on their own are all ASCII.
 */
#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstring>

namespace {

// Calls `piece(begin, length)` for every piece of `text` cut at `separator`.
template <class Piece>
void cut(const std::string& text, const char* separator, Piece piece)
{
    const size_t separatorLength = separator ? std::strlen(separator) : 0;
    if (separatorLength == 0) {
        // Nothing to cut at: searching for an empty separator would never move on.
        piece(size_t(0), text.size());
        return;
    }
    size_t start = 0;
    // For "a,b," cut at "," the pieces are (0, 1), (2, 1) and (4, 0): a separator at the end
    // yields one last empty piece, and text without a separator yields itself.
    for (;;) {
        size_t found = text.find(separator, start, separatorLength);
        if (found == std::string::npos) {
            piece(start, text.size() - start);
            return;
        }
        piece(start, found - start);
        start = found + separatorLength;
    }
}

bool isWhiteSpace(unsigned char byte)
{
    // Written out so that the result does not follow the C library's locale.
    return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

}  // namespace

// --- Splitting ------------------------------------------------------------------------------

engine::Array* componentsOfString(const char* text, const char* separator)
{
    engine::Array* pieces = engine::Array::create();
    // The null test has to precede the std::string, which must not be built from a null pointer.
    if (!text) {
        engine::log("text: componentsOfString given no text (null)");
        return pieces;
    }
    const std::string whole(text);
    cut(whole, separator, [&](size_t begin, size_t length) {
        pieces->addObject(engine::String::create(whole.substr(begin, length)));
    });
    return pieces;
}

void split(std::string text, const char* separator, std::vector<std::string>& out)
{
    // The text is the function's own copy, so it may come from an element of `out`, whose storage
    // can move as pieces are added.
    cut(text, separator, [&](size_t begin, size_t length) { out.push_back(text.substr(begin, length)); });
}

void split(const char* text, const char* separator, std::vector<std::string>& out)
{
    if (!text) {
        engine::log("text: split given no text (null)");
        return;
    }
    split(std::string(text), separator, out);
}

// --- Filling and replacing ------------------------------------------------------------------

std::string replaceNextFormat(std::string& pattern, std::string value)
{
    // Each call searches from the start, so values must be given in the order of their
    // placeholders: "&/&" filled with 3 and then 5 becomes "3/&" and then "3/5". The value
    // inserted here is part of the text searched for "^" next.
    size_t placeholder = pattern.find('&');
    if (placeholder != std::string::npos) pattern.replace(placeholder, 1, value);
    size_t lineBreak = pattern.find('^');
    if (lineBreak != std::string::npos) pattern.replace(lineBreak, 1, "\n");
    return pattern;
}

std::string& replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty `from` is found at every position, so the loop would not end.
    if (from.empty()) return text;
    size_t position = 0;
    for (;;) {
        position = text.find(from, position);
        if (position == std::string::npos) break;
        text.replace(position, from.size(), to);
        // Steps over the inserted text; replacing "a" by "aa" would otherwise find its own output
        // forever.
        position += to.size();
    }
    return text;
}

std::string& replaceAll(std::string& text, const char* from, const char* to)
{
    if (!from || !*from) return text;
    return replaceAll(text, std::string(from), std::string(to ? to : ""));
}

std::string replace_all(std::string& text, const std::string& from, const std::string& to)
{
    return replaceAll(text, from, to);
}

std::string replace_all(std::string& text, const char* from, const char* to)
{
    return replaceAll(text, from, to);
}

// --- Trimming -------------------------------------------------------------------------------

std::string ltrim(std::string& text)
{
    size_t start = 0;
    while (start < text.size() && isWhiteSpace(static_cast<unsigned char>(text[start]))) ++start;
    text.erase(0, start);
    return text;
}

std::string rtrim(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && isWhiteSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    text.erase(end);
    return text;
}

std::string trim(std::string text)
{
    // Trimming the end first leaves fewer bytes to move when the front is erased.
    rtrim(text);
    ltrim(text);
    return text;
}

// --- Markup ---------------------------------------------------------------------------------

std::string& stripHTMLTags(std::string& text)
{
    // A tag left open at the end is dropped with the rest of this text; the next text is
    // never cut on account of it, since texts from different messages are unrelated.
    size_t open = text.find('<');
    while (open != std::string::npos) {
        size_t close = text.find('>', open + 1);
        if (close == std::string::npos) {
            text.erase(open);
            break;
        }
        text.erase(open, close - open + 1);
        // The search resumes where the tag stood, because the erase has moved the following text
        // there.
        open = text.find('<', open);
    }
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" survives as the visible
    // text "<b>". "&amp;" comes after the angle brackets, so "&amp;lt;" ends as "&lt;" and is not
    // decoded twice; "&nbsp;" comes after it, so "&amp;nbsp;" does end as a space.
    replaceAll(text, "&lt;", "<");
    replaceAll(text, "&gt;", ">");
    replaceAll(text, "&amp;", "&");
    replaceAll(text, "&nbsp;", " ");
    return text;
}
