// The activity web site's addresses and signature.
#include "events/activitySite.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/webAddresses.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"

namespace {

constexpr const char* kActivitySiteKey = "activity_site_url";

}  // namespace

std::string activitySiteBase()
{
    const std::string site = engine::UserDefault::sharedUserDefault()->getStringForKey(kActivitySiteKey, kLoginSiteURL);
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
        if (url.back() != '?') url += '&';
        url += percentEncode(name) + "=" + percentEncode(value);
    }
    return url;
}

std::string rushLevelSignature(const std::string& type, const std::string& loginId, const std::string& channel,
                               int serverId, int level)
{
    const std::string signedText =
        type + loginId + channel + std::to_string(serverId) + std::to_string(level) + kActivitySignSalt;
    return WKThirdPartyUtilityManager::sharedInstance()->getMD5(signedText.c_str());
}

std::string rushLevelUrl(const std::string& type)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    engine::String* login = bridge->getPlayerLoginID();
    const std::string loginId = login ? login->getString() : std::string();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const int level = player ? player->getPlayerlevel() : 0;
    const int server = bridge->getServerID();
    return activitySiteUrl("activity_0704_jw.php", {{"type", type},
                                                    {"userid", loginId},
                                                    {"mixflag", kChannelTag},
                                                    {"gsid", std::to_string(server)},
                                                    {"curlv", std::to_string(level)},
                                                    {"sign", rushLevelSignature(type, loginId, kChannelTag, server, level)}});
}

engine::Dictionary* siteReply(const std::string& text)
{
    if (text.empty()) return nullptr;
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
}
