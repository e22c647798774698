// The activity web site's base address and the addresses of its scripts.
#include "login/activitySiteAddress.h"

#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "login/webAddresses.h"

#include "engine/base/Log.h"
#include "engine/runtime/UserDefault.h"

namespace {

// A value stored under this key takes the place of the built-in `kLoginSiteURL`.
constexpr const char* kActivitySiteKey = "activity_site_url";

}  // namespace

std::string activitySiteBase()
{
    const std::string site = engine::UserDefault::sharedUserDefault()->getStringForKey(kActivitySiteKey, kLoginSiteURL);
    // The script name and a "?" are joined straight onto this text: without the final "/" the name
    // would run into the last path part, and an earlier "?" or "#" would swallow it.
    if (!isWebURL(site) || site.find_first_of("?#") != std::string::npos || site.back() != '/') {
        engine::log("activity site: not a plain web address, nothing sent (%s)", site.c_str());
        return std::string();
    }
    return site;
}

std::string activitySiteUrl(const char* script, const SiteParameters& parameters)
{
    const std::string base = activitySiteBase();
    if (base.empty()) return std::string();
    std::string url = base + script + "?";
    for (const auto& [name, value] : parameters) {
        // Only the first pair finds the "?" at the end, so a=1 and b=2 become "?a=1&b=2". With no
        // parameters the address ends in "?".
        if (url.back() != '?') url += '&';
        url += percentEncode(name) + "=" + percentEncode(value);
    }
    return url;
}
