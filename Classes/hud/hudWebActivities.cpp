// The web-site offers of the HUD: addresses and answers.
#include "hud/hudWebActivities.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "core/numbers.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/activitySiteAddress.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Builds the address shared by the check and the claim, which differ in the type value alone:
// "check" or "get". The same player id goes out twice, as userid and as playerid, so player 7 on
// server 3 gives userid=7, gsid=3 and playerid=7.
std::string dailyRewardURL(const char* type, int playerId, int serverId)
{
    const std::string site = activitySiteBase();
    // Without this return a missing base would leave a bare script name, which is not empty and so
    // would pass the test in sendSiteRequest.
    if (site.empty()) return site;
    return site + "activity_20141112.php?" + "type=" + type + "&userid=" +
           std::to_string(playerId) + "&mixflag=" + kChannelTag + "&gsid=" + std::to_string(serverId) +
           "&playerid=" + std::to_string(playerId);
}

// A login-site answer value read as an integer: text or number alike; 0 when missing.
int answerInt(engine::Dictionary* answer, const char* key)
{
    engine::Object* value = answer ? answer->objectForKey(key) : nullptr;
    // The casts run on a null value too and fail, so a missing key falls through to the final 0. A
    // value of some other class ends there as well.
    if (auto* text = dynamic_cast<engine::String*>(value)) return text->intValue();
    if (auto* number = dynamic_cast<engine::Double*>(value)) return truncateToInt(number->getValue());
    if (auto* integer = dynamic_cast<engine::Integer*>(value)) return integer->getValue();
    return 0;
}

// Tells a missing key from a real 0, which answerInt cannot do. Both readers of "result" need
// this, because 0 is a meaningful answer there.
bool hasAnswer(engine::Dictionary* answer, const char* key)
{
    return answer && answer->objectForKey(key);
}

// Gives 0 while there is no player record, so a request sent that early carries playerid=0 instead
// of failing on a null pointer.
int playerId()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getPlayerid() : 0;
}

int serverId()
{
    return WKThirdPartyUtilityManager::sharedInstance()->getServerID();
}

// With no usable site address ("", already logged) nothing goes out.
void sendSiteRequest(const std::string& url, ClientProtocol* requester, const char* tag)
{
    if (url.empty()) return;
    WKWebServiceClient::sharedInstance()->sendRequest(url, requester, false, tag);
}

}  // namespace

std::string dailyRewardCheckURL(int player, int server)
{
    return dailyRewardURL("check", player, server);
}

std::string dailyRewardClaimURL(int player, int server)
{
    return dailyRewardURL("get", player, server);
}

// Takes the platform's login id, which is text, where the daily-reward addresses take the numeric
// player id. That is why this one needs encoding and they do not.
std::string rechargeActivityURL(const std::string& platformUserId, int server)
{
    const std::string site = activitySiteBase();
    if (site.empty()) return site;
    return site + "jw_activity/info_0123.php?" + "&uid=" + percentEncode(platformUserId) +
           "&mixflag=" + kChannelTag + "&gsid=" + std::to_string(server);
}

void sendDailyRewardCheck(ClientProtocol* requester)
{
    sendSiteRequest(dailyRewardCheckURL(playerId(), serverId()), requester, kDailyRewardCheckTag);
}

void sendDailyRewardClaim(ClientProtocol* requester)
{
    sendSiteRequest(dailyRewardClaimURL(playerId(), serverId()), requester, kDailyRewardClaimTag);
}

void sendRechargeActivities(ClientProtocol* requester)
{
    // The login id can be null; it then becomes empty text, and the request still goes out with an
    // empty uid.
    engine::String* uid = WKThirdPartyUtilityManager::sharedInstance()->getPlayerLoginID();
    sendSiteRequest(rechargeActivityURL(uid ? uid->getCString() : "", serverId()), requester, kRechargeActivityTag);
}

DailyRewardOffer dailyRewardOffer(engine::Dictionary* answer)
{
    // A null answer or one without "result" must stop here: answerInt would read it as 0 and the
    // button would be hidden.
    if (!hasAnswer(answer, "result")) return DailyRewardOffer::Unchanged;
    switch (answerInt(answer, "result")) {
    case 1:
        return DailyRewardOffer::Show;
    case 0:
    case 2:
        return DailyRewardOffer::Hide;
    default:
        return DailyRewardOffer::Unchanged;
    }
}

std::string dailyRewardClaimText(engine::Dictionary* answer, bool* granted)
{
    // The flag is cleared before the first return, so the caller gets a defined value on each
    // path. Passing null for it is allowed.
    if (granted) *granted = false;
    if (!hasAnswer(answer, "result")) return "";
    const int result = answerInt(answer, "result");
    if (result == 0) return "领取失败！";
    if (result != 2) return "";
    if (granted) *granted = true;
    char text[256];
    // Amounts missing from the answer are printed as 0. The fixed text and five whole numbers fit
    // well within the 256 bytes.
    std::snprintf(text, sizeof text, "成功领取%d金币！%d银币！%d军功！%d威望！%d军令！", answerInt(answer, "gold"),
                  answerInt(answer, "copper"), answerInt(answer, "jungong"), answerInt(answer, "prestige"),
                  answerInt(answer, "token"));
    return text;
}
