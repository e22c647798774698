#include "core/urlParameters.h"

#include <algorithm>

namespace {

// ASCII ranges written out: the C library's character classes follow the locale, which could
// count bytes of UTF-8 text as letters and let them through unencoded.
bool isUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

bool isSecretName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    for (const char* secret : {"password", "passwd", "pwd", "token", "ticket", "sign", "key", "session"}) {
        if (name.find(secret) != std::string::npos) return true;
    }
    // Names that carry the platform identity (user id, account, device hash): whole names only,
    // so a parameter such as "guideid" stays readable.
    // A mail's body ("content") is the player's own words and may carry gift codes; "code" is a
    // gift code itself.
    for (const char* identity : {"uid", "userid", "account", "accid", "accname", "udid", "content", "code"}) {
        if (name == identity) return true;
    }
    return false;
}

}  // namespace

std::string percentEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded.push_back(static_cast<char>(byte));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string maskSecretParameters(const std::string& url)
{
    const size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string masked = url.substr(0, query + 1);
    size_t start = query + 1;
    while (start <= url.size()) {
        size_t end = url.find('&', start);
        if (end == std::string::npos) end = url.size();
        const std::string pair = url.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && isSecretName(pair.substr(0, equals))) {
            masked += pair.substr(0, equals + 1) + "***";
        } else {
            masked += pair;
        }
        if (end == url.size()) break;
        masked.push_back('&');
        start = end + 1;
    }
    return masked;
}
