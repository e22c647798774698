#include "shop/WKChongZhiResult.h"

#include "core/ClientProtocol.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <string>

namespace {

// The one requester of the record after a purchase: it outlives every request it sends, so the
// client may call it whenever the reply comes. Each request has a tag of its own, so a reply is
// told from the next one. The replies are taken in the order the requests went, a reply that
// comes before an earlier one's waiting for it: a record is never replaced by an older one, and
// each panel is measured from the gold of its own purchase or from the record the panel before
// it was measured to, whichever is more, so no credit is shown twice.
class RechargeRecordCheck : public ClientProtocol {
public:
    void ask(int goldBefore)
    {
        // Forgotten with the shared instances: the client they went through goes with them.
        engine::registerSingleton(&forgetEveryCheck);
        const std::string tag = std::string(WKChongZhiResult::kRecordTag) + " " + std::to_string(++asked_);
        pending_.push_back({tag, goldBefore, false, nullptr});
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "getPlayerInfoByUserId", nullptr,
                                                                     tag.c_str(), true);
    }

    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override
    {
        auto asked = std::find_if(pending_.begin(), pending_.end(),
                                  [tag](const Check& check) { return tag && check.tag == tag; });
        if (asked == pending_.end() || asked->answered) return;
        asked->answered = true;
        if (error || !result) {
            engine::log("recharge: no player record after the purchase (%s)", error ? error : "no reply");
        } else {
            asked->record = result;
        }
        while (!pending_.empty() && pending_.front().answered) {
            const Check check = pending_.front();
            pending_.pop_front();
            if (check.record) take(check);
        }
        // A purchase asked about later starts from its own gold alone.
        if (pending_.empty()) forget();
    }

    void forget()
    {
        pending_.clear();
        shownUpTo_.reset();
        lastFrom_.reset();
        lastOrders_ = 0;
    }

private:
    static void forgetEveryCheck();

    struct Check {
        std::string tag;
        int goldBefore = 0;
        bool answered = false;
        engine::Ref<engine::Dictionary> record;  // the reply, kept until the replies before it came
    };

    void take(const Check& check)
    {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        if (player) player->setDict(check.record.get());
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
        long long from = shownUpTo_ ? std::max<long long>(*shownUpTo_, check.goldBefore) : check.goldBefore;
        // Wide sum: the record's numbers come from the server.
        const long long total = player ? static_cast<long long>(player->getUser_gold()) + player->getSys_gold() : 0;
        int orders = 1;
        if (player && shownUpTo_ && total <= *shownUpTo_ && lastFrom_) {
            // The record before already held this purchase's credit: the panel before showed both,
            // so this one shows their sum again, named as the sum it is.
            from = *lastFrom_;
            orders = lastOrders_ + 1;
        }
        WKChongZhiResult::showGainSince(
            static_cast<int>(std::clamp<long long>(from, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
            orders);
        if (!player) return;
        shownUpTo_ = total;
        lastFrom_ = from;
        lastOrders_ = orders;
    }

    unsigned long long asked_ = 0;
    std::deque<Check> pending_;  // in the order the requests went, until their replies are taken
    // The gold total of the record taken last while other requests were still out.
    std::optional<long long> shownUpTo_;
    // Where the panel shown last was measured from, and the purchases it counted.
    std::optional<long long> lastFrom_;
    int lastOrders_ = 0;
};

RechargeRecordCheck& recordCheck()
{
    static RechargeRecordCheck check;
    return check;
}

void RechargeRecordCheck::forgetEveryCheck()
{
    recordCheck().forget();
}

}  // namespace

void WKChongZhiResult::showChongZhiResultPanel(int goldBefore)
{
    recordCheck().ask(goldBefore);
}

std::string WKChongZhiResult::ordersText(int orders)
{
    return orders > 1 ? "共" + std::to_string(orders) + "笔充值" : std::string();
}

WKInfoPanel* WKChongZhiResult::showGainSince(int goldBefore, int orders)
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
    info->setObject(engine::String::create(ordersText(orders)), "orders");
    WKInfoPanel* panel = WKInfoPanel::create(kLayout, info, nullptr);
    if (panel) panel->show(nullptr);
    return panel;
}
