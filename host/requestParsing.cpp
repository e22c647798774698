/*
 * Reads the text of a request strictly: a query string into ordered pairs, a cookie header into a
 * map, and from the query's pairs the verdict on a session ticket. Both parsers refuse oversized
 * input and control characters, and leave `out` empty when they return false, so a caller never
 * sees half a result. `checkSessionTicket` works on decoded parameters, so `parseQuery` comes
 * before it.
 */
#include "host/requestParsing.h"

#include "login/WKThirdPartyUtilityManager.h"

#include <cstdlib>

namespace host {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each "%" must be followed by two hex digits: "%41" gives 4 * 16 + 1 = 65, an "A", while "%4" at
// the end fails. A "+" stays a plus. On false, `out` may hold the part decoded so far.
bool decodePercent(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return false;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return false;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so "%0A" is refused like a raw line feed. The unsigned cast lets
        // bytes from 0x80 up, as in UTF-8, pass where `char` is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        out.push_back(c);
    }
    return true;
}

bool allDigits(const std::string& text, size_t maxLength)
{
    if (text.empty() || text.size() > maxLength) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool isLowerHex(const std::string& text)
{
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

bool parseQuery(const std::string& query, QueryParams& out)
{
    out.clear();
    if (query.size() > kMaxRequestTextBytes) return false;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        // Split before decoding, so an encoded "%26" stays part of its value. "a=1&&b" gives a
        // with "1" and b with an empty value; the empty segment is skipped.
        const std::string segment = query.substr(start, end - start);
        start = end + 1;
        if (segment.empty()) continue;
        const size_t equals = segment.find('=');
        std::string key;
        std::string value;
        if (!decodePercent(segment.substr(0, equals), key) ||
            (equals != std::string::npos && !decodePercent(segment.substr(equals + 1), value)) || key.empty()) {
            out.clear();
            return false;
        }
        out.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

// With a repeated key the first one wins. The pointer refers into `params` and holds only while
// that list lives unchanged.
const std::string* findParam(const QueryParams& params, const std::string& key)
{
    for (const auto& param : params) {
        if (param.first == key) return &param.second;
    }
    return nullptr;
}

bool parseCookies(const std::string& header, std::map<std::string, std::string>& out)
{
    out.clear();
    if (header.size() > kMaxRequestTextBytes) return false;
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find(';', start);
        if (end == std::string::npos) end = header.size();
        std::string pair = header.substr(start, end - start);
        start = end + 1;
        const size_t first = pair.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // Only spaces are trimmed; a tab stays in the pair and gets the whole header refused
        // below.
        pair = pair.substr(first, pair.find_last_not_of(' ') - first + 1);
        const size_t equals = pair.find('=');
        bool clean = equals != std::string::npos && equals > 0;
        for (char c : pair) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) clean = false;
        }
        if (!clean) {
            out.clear();
            return false;
        }
        // The first "=" divides the pair, so a value may contain more of them. Values are not
        // percent-decoded, and a repeated name keeps its last value.
        out[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return true;
}

TicketCheck checkSessionTicket(const QueryParams& params, const std::string& salt)
{
    const std::string* uid = findParam(params, "accid");
    const std::string* server = findParam(params, "serverid");
    const std::string* stamp = findParam(params, "tstamp");
    const std::string* ticket = findParam(params, "ticket");
    // Absence is told before bad form, so `Missing` wins when one parameter is absent and another
    // malformed.
    if (!uid || !server || !stamp || !ticket) return TicketCheck::Missing;
    // Nine digits keep the server id inside an int; a time stamp has at most twenty.
    if (uid->empty() || !allDigits(*server, 9) || !allDigits(*stamp, 20) || !isLowerHex(*ticket)) {
        return TicketCheck::Malformed;
    }
    const int serverId = static_cast<int>(std::strtol(server->c_str(), nullptr, 10));
    // The ticket is computed anew from the account id, the server number and the stamp's text as
    // received, then compared exactly; `isLowerHex` has already refused capitals.
    return sessionTicket(*uid, serverId, *stamp, salt) == *ticket ? TicketCheck::Valid : TicketCheck::Wrong;
}

const char* ticketCheckName(TicketCheck check)
{
    switch (check) {
    case TicketCheck::Valid: return "valid";
    case TicketCheck::Missing: return "missing";
    case TicketCheck::Malformed: return "malformed";
    case TicketCheck::Wrong: return "wrong";
    }
    // Reached only by a value outside the four enumerators.
    return "unknown";
}

}  // namespace host
