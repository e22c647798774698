// A reply can name a picture or a layout; it must not reach outside the game's own files.
#include "framework/plainNames.h"

#include <cstring>

bool isPlainName(const std::string& name, const char* punctuation)
{
    if (name.empty() || name.size() > kPlainNameMaxLength) return false;
    if (name.find("..") != std::string::npos || name == ".") return false;
    for (char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           (c != '\0' && punctuation && std::strchr(punctuation, c));
        if (!plain) return false;
    }
    return true;
}
