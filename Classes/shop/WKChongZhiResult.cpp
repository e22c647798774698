#include "shop/WKChongZhiResult.h"

#include "core/ClientProtocol.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <map>
#include <string>

namespace {

// The one requester of the record after a purchase: it outlives every request it sends, so the
// client may call it whenever the reply comes. Each request has a tag of its own, so a reply is
// measured from the gold of the purchase it answers.
class RechargeRecordCheck : public ClientProtocol {
public:
    void ask(int goldBefore)
    {
        const std::string tag = std::string(WKChongZhiResult::kRecordTag) + " " + std::to_string(++asked_);
        goldBefore_[tag] = goldBefore;
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "getPlayerInfoByUserId", nullptr,
                                                                     tag.c_str(), true);
    }

    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override
    {
        auto asked = tag ? goldBefore_.find(tag) : goldBefore_.end();
        if (asked == goldBefore_.end()) return;
        const int goldBefore = asked->second;
        goldBefore_.erase(asked);
        if (error || !result) {
            engine::log("recharge: no player record after the purchase (%s)", error ? error : "no reply");
            return;
        }
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) player->setDict(result);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
        WKChongZhiResult::showGainSince(goldBefore);
    }

private:
    unsigned long long asked_ = 0;
    std::map<std::string, int> goldBefore_;  // by request tag, until its reply
};

RechargeRecordCheck& recordCheck()
{
    static RechargeRecordCheck check;
    return check;
}

}  // namespace

void WKChongZhiResult::showChongZhiResultPanel(int goldBefore)
{
    recordCheck().ask(goldBefore);
}

WKInfoPanel* WKChongZhiResult::showGainSince(int goldBefore)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) return nullptr;
    // Wide sums: the record's numbers come from the server.
    const long long goldNow = static_cast<long long>(player->getUser_gold()) + player->getSys_gold();
    const long long gained = goldNow - goldBefore;
    if (gained <= 0) {
        engine::log("recharge: the server's record holds no gain (%lld)", gained);
        return nullptr;
    }
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::createWithFormat("%lld", gained / 10), "money");
    info->setObject(engine::String::createWithFormat("%lld", gained), "gold");
    info->setObject(engine::String::createWithFormat("%d", player->getVip()), "vip");
    WKInfoPanel* panel = WKInfoPanel::create(kLayout, info, nullptr);
    if (panel) panel->show(nullptr);
    return panel;
}
