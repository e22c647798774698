// Cutting, filling and cleaning the byte texts of replies, layouts and message templates.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Array;
}

// The pieces of `text` between occurrences of `separator`, empty pieces kept ('a,,b' gives
// 'a', '', 'b'; '' gives one empty piece), as a new array of strings. An empty or null
// separator gives the whole text as one piece; a null text gives an empty array.
engine::Array* componentsOfString(const char* text, const char* separator);
// The same cut, appended to `out` (which is not cleared first). A null text appends nothing
// and logs one line.
void split(std::string text, const char* separator, std::vector<std::string>& out);
void split(const char* text, const char* separator, std::vector<std::string>& out);

// Replaces the first "&" of `pattern` by `value`, then the first "^" by a line feed (one
// placeholder per call); returns a copy of the edited pattern.
std::string replaceNextFormat(std::string& pattern, std::string value);

// Replaces every occurrence of `from`, never searching inserted text again; an empty or null
// `from` changes nothing, a null `to` counts as empty. `replace_all` returns a copy,
// `replaceAll` the edited text itself.
std::string replace_all(std::string& text, const std::string& from, const std::string& to);
std::string replace_all(std::string& text, const char* from, const char* to);
std::string& replaceAll(std::string& text, const std::string& from, const std::string& to);
std::string& replaceAll(std::string& text, const char* from, const char* to);

// White space is space and tab to carriage return (0x09 to 0x0D); UTF-8 bytes never are.
std::string ltrim(std::string& text);
std::string rtrim(std::string& text);
std::string trim(std::string text);

// Removes markup tags (a "<" left open drops the rest of this text only), then decodes
// "&lt;", "&gt;", "&amp;" and "&nbsp;" in that order. Each call stands on its own.
std::string& stripHTMLTags(std::string& text);
