// What the stand-in server reads from a request: the query string, the cookie header and the
// session ticket. Each refuses malformed input rather than guessing.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Parameters in the order sent, decoded ("+" stays "+": the client encodes spaces as "%20").
using QueryParams = std::vector<std::pair<std::string, std::string>>;

// The longest query or cookie header read; a longer one is refused.
constexpr size_t kMaxRequestTextBytes = 8192;

// Splits "a=1&b=%E6%9B%B9&123" into pairs; a bare word is a key with an empty value and empty
// segments ("&&") are skipped. False (and `out` cleared) for a broken percent escape, an empty
// key ("=1"), a control character or NUL once decoded, or a text over the limit.
bool parseQuery(const std::string& query, QueryParams& out);

// The value of the first parameter named `key`; null when there is none.
const std::string* findParam(const QueryParams& params, const std::string& key);

// Splits a Cookie header "a=1; b=2" into names and values. False (and `out` cleared) for a
// pair without "=" or name, a control character, or a header over the limit.
bool parseCookies(const std::string& header, std::map<std::string, std::string>& out);

enum class TicketCheck { Valid, Missing, Malformed, Wrong };

// Checks "root/start.action"'s ticket against the game's own formula: accid, serverid, tstamp
// and ticket must be present, serverid a decimal number, tstamp digits only and the ticket 32
// lower-case hexadecimal characters; `Wrong` when it is well formed but does not match.
TicketCheck checkSessionTicket(const QueryParams& params, const std::string& salt);
const char* ticketCheckName(TicketCheck check);

}  // namespace host
