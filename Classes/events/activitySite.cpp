// The activity web site's level-rush signature and replies.
#include "events/activitySite.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/serverSettings.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"

std::string rushLevelSignature(const std::string& type, const std::string& loginId, const std::string& channel,
                               int serverId, int level)
{
    // The order of the parts belongs to the signature. Type "get", login "u1", channel "c", server
    // 3 and level 45 give "getu1c345" followed by the salt; any other order gives another digest.
    const std::string signedText =
        type + loginId + channel + std::to_string(serverId) + std::to_string(level) + kActivitySignSalt;
    return WKThirdPartyUtilityManager::sharedInstance()->getMD5(signedText.c_str());
}

std::string rushLevelUrl(const std::string& type)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    engine::String* login = bridge->getPlayerLoginID();
    // Without a login id the request is still built and signed, over an empty text.
    const std::string loginId = login ? login->getString() : std::string();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Level and server are each read once and used for both the query and the signature. Reading
    // them again could sign a value other than the one sent. Without a player record the level is
    // 0.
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
    // Empty text is answered here and does not reach the converter.
    if (text.empty()) return nullptr;
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
}
