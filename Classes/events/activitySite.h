// Requests to the activity web site: the signature of the level-rush scripts and the site's replies;
// its addresses come from login/activitySiteAddress.h.
#pragma once

#include "login/activitySiteAddress.h"

#include <string>

namespace engine {
class Dictionary;
}

// The MD5 (32 lower-case hex digits) of the raw type word, login id, channel tag, server id,
// level and the signing salt, with no separators: the site checks it over the values as they
// are, before any encoding.
std::string rushLevelSignature(const std::string& type, const std::string& loginId, const std::string& channel,
                               int serverId, int level);
// The level-rush request of that type ("get" or "check") for the player on show, signed.
std::string rushLevelUrl(const std::string& type);
// The site's JSON reply as a dictionary; null for an empty text or one that is no object.
engine::Dictionary* siteReply(const std::string& text);
