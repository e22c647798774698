/*
 * Accepts a string as a web address in stages: the scheme fixes where the host begins, the whole
 * text is scanned for blanks and control bytes, and then only the part before the path is
 * examined.
 */
#include "login/webAddresses.h"

namespace {

// The prefix must be in lower case, because only the text is folded.
bool startsWithNoCase(const std::string& text, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebURL(const std::string& url)
{
    size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    const std::string authority = url.substr(hostStart, hostEnd - hostStart);
    if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return false;
    // A host, not only a port.
    return !authority.empty() && authority[0] != ':';
}
