// The HUD's offers from the login and activity web site: the daily-reward check and claim and
// the recharge activities, their addresses and the reading of their answers. The HUD sends them
// with itself as requester and hands the converted answers here.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}
class ClientProtocol;

// Request tags of the three scripts.
constexpr const char* kDailyRewardCheckTag = "pre check award";
constexpr const char* kDailyRewardClaimTag = "get award";
constexpr const char* kRechargeActivityTag = "recharge_activity";

// The addresses, the activity site's base address (the setting) in front; "" when the setting is
// no usable address, and then the senders send nothing. The platform user id is percent-encoded:
// it comes from outside and must not add parameters of its own.
std::string dailyRewardCheckURL(int playerId, int serverId);
std::string dailyRewardClaimURL(int playerId, int serverId);
std::string rechargeActivityURL(const std::string& platformUserId, int serverId);

// Sends each on the plain reply path with the requester; the ids come from the player record
// and the platform bridge.
void sendDailyRewardCheck(ClientProtocol* requester);
void sendDailyRewardClaim(ClientProtocol* requester);
void sendRechargeActivities(ClientProtocol* requester);

// What a check answer says of the daily-reward button.
enum class DailyRewardOffer { Unchanged, Show, Hide };
DailyRewardOffer dailyRewardOffer(engine::Dictionary* answer);
// The text a claim answer floats: "" for none ("result" 2 grants, 0 fails, others say
// nothing). `granted` tells whether the reward was granted (the record is then refilled).
std::string dailyRewardClaimText(engine::Dictionary* answer, bool* granted);
