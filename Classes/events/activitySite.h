// Requests to the activity web site: its base address (a setting), queries whose every value is
// percent-encoded, and the signature of the level-rush scripts.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Dictionary;
}

using SiteParameters = std::vector<std::pair<std::string, std::string>>;

// The site's base address, ending in "/"; "" (with one log line) when the setting is not a
// plain web address without a query of its own.
std::string activitySiteBase();
// base + script + "?" + the parameters in order, names and values percent-encoded; "" when
// there is no usable base address.
std::string activitySiteUrl(const char* script, const SiteParameters& parameters);
// The MD5 (32 lower-case hex digits) of the raw type word, login id, channel tag, server id,
// level and the signing salt, with no separators: the site checks it over the values as they
// are, before any encoding.
std::string rushLevelSignature(const std::string& type, const std::string& loginId, const std::string& channel,
                               int serverId, int level);
// The level-rush request of that type ("get" or "check") for the player on show, signed.
std::string rushLevelUrl(const std::string& type);
// The site's JSON reply as a dictionary; null for an empty text or one that is no object.
engine::Dictionary* siteReply(const std::string& text);
