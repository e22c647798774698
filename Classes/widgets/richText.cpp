/*
 * Escapes the text first and only then wraps it in the colour tags, so the only unescaped brackets
 * in a run are those of its own tags.
 */
#include "widgets/richText.h"

#include <cstdio>

std::string escapeRichText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '[' || c == ']') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string richTextRun(const engine::Color3B& color, const std::string& text)
{
    // The tag takes 16 characters plus the terminator.
    char tag[24];
    std::snprintf(tag, sizeof tag, "[color=ff%02x%02x%02x]", color.r, color.g, color.b);
    return tag + escapeRichText(text) + "[/color]";
}
