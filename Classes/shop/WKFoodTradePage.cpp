/*
 * Works out how much food the player may buy or sell and hands the limits to the layout. Each
 * maximum is the smallest of several bounds, checked in a fixed order so that a code names the
 * first one that fails, and each minimum follows from its maximum. Nothing is cached: a limit is
 * computed from the fields and the player record at each call, so reloadControls stores the
 * reply's price and quota before asking for any.
 */
#include "shop/WKFoodTradePage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr long long kStep = 100;

// A quotient of server numbers as a whole quantity, truncated toward zero; a quotient past
// what an int holds counts as that much (it is only ever compared with smaller amounts).
long long wholeQuantity(double quotient)
{
    // Converting a double that does not fit the integer type is undefined in C++, so such values
    // are caught before the cast.
    if (!std::isfinite(quotient)) return std::numeric_limits<int>::max();
    if (quotient >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (quotient <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<long long>(quotient);
}

long long roundedDown(long long quantity)
{
    // 1250 becomes 1200 and 99 becomes 0.
    return quantity - quantity % kStep;
}

int asLimit(long long quantity)
{
    return static_cast<int>(std::min<long long>(quantity, std::numeric_limits<int>::max()));
}

int minimumBeside(int maximum)
{
    // The negative codes are not 0 either, so beside them the minimum is 100; only a maximum of 0
    // gives 0.
    return maximum != 0 ? 100 : 0;
}

float decimalOf(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    if (!text) return 0.0f;
    const double value = std::strtod(text->getCString(), nullptr);
    // A value too large for a float is read as 0, which as a price makes every limit 0.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(value);
}

int integerOf(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

}  // namespace

WKFoodTradePage* WKFoodTradePage::create()
{
    return engine::createAutoreleased<WKFoodTradePage>();
}

WKFoodTradePage::WKFoodTradePage() = default;

const char* WKFoodTradePage::getClassName() const { return "WKFoodTradePage"; }

long long WKFoodTradePage::quotaLeft() const
{
    // Widened before subtracting, so that extreme server numbers cannot overflow an int.
    return static_cast<long long>(quota_) - traded_;
}

int WKFoodTradePage::maxiumQuantityOfFoodAllowedToBuy() const
{
    WKPlayerInfo* player = record();
    // No price to divide by: nothing can be worked out, so nothing is offered.
    if (!player || !(unitPrice_ > 0)) return 0;
    const long long room = static_cast<long long>(player->getMaxFood()) - player->getFood();
    // Exactly 100 free still gives the code; 101 is the least that passes, and it rounds down to
    // 100.
    if (room <= 100) return kNoRoom;
    const long long affordable = wholeQuantity(static_cast<float>(player->getCopper()) / unitPrice_);
    if (affordable <= 100) return kNoMeans;
    // A quota overdrawn by the server is as used up as one met exactly.
    const long long left = quotaLeft();
    if (left <= 0) return kQuotaUsed;
    // With room for 3770, silver 5000 at price 2 (2500 affordable) and 2350 of the quota left, the
    // result is 2300. A remaining quota of 50 passes the check above but rounds down to 0.
    return asLimit(roundedDown(std::min({room, affordable, left})));
}

int WKFoodTradePage::miniumQuantityOfFoodAllowedToBuy() const
{
    return minimumBeside(maxiumQuantityOfFoodAllowedToBuy());
}

int WKFoodTradePage::maxiumQuantityOfFoodAllowedToBuyFromBlackMarket() const
{
    WKPlayerInfo* player = record();
    if (!player || !(unitPrice_ > 0)) return 0;
    const long long room = static_cast<long long>(player->getMaxFood()) - player->getFood();
    if (room <= 100) return kNoRoom;
    // Here the price counts double and the day's quota plays no part: silver 5000 at price 2
    // affords 1250, so 1200 is offered if there is room.
    const long long affordable = wholeQuantity(static_cast<float>(player->getCopper()) / (unitPrice_ + unitPrice_));
    if (affordable <= 100) return kNoMeans;
    return asLimit(roundedDown(std::min(room, affordable)));
}

int WKFoodTradePage::miniumQuantityOfFoodAllowedToBuyFromBlackMarket() const
{
    return minimumBeside(maxiumQuantityOfFoodAllowedToBuyFromBlackMarket());
}

int WKFoodTradePage::maxiumQuantityOfFoodAllowedToSell() const
{
    WKPlayerInfo* player = record();
    if (!player || !(unitPrice_ > 0)) return 0;
    // When selling, the store that can run full is the silver store, so the room is measured in
    // silver and the price turns it into food.
    const long long silverRoom = static_cast<long long>(player->getMaxCopper()) - player->getCopper();
    if (silverRoom <= 0) return kNoRoom;
    const long long sellable = wholeQuantity(static_cast<double>(silverRoom) / unitPrice_);
    if (sellable <= 100) return kNoMeans;
    const long long left = quotaLeft();
    if (left <= 0) return kQuotaUsed;
    // A negative stock counts as none, which makes both the maximum and the minimum 0.
    const long long food = std::max(player->getFood(), 0);
    // Silver room of 900 at price 2 takes 450 food; with 380 in store and 1000 of the quota left,
    // the result is 300.
    return asLimit(roundedDown(std::min({sellable, food, left})));
}

int WKFoodTradePage::miniumQuantityOfFoodAllowedToSell() const
{
    return minimumBeside(maxiumQuantityOfFoodAllowedToSell());
}

void WKFoodTradePage::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    unitPrice_ = decimalOf(data, "price");
    quota_ = integerOf(data, "maxtrade");
    traded_ = integerOf(data, "crutrade");

    const auto put = [data](const char* key, int value) {
        data->setObject(engine::String::createWithFormat("%d", value), key);
    };
    data->setObject(engine::String::createWithFormat("%.2f", static_cast<double>(unitPrice_) * 2), "black price");
    put("min to buy", miniumQuantityOfFoodAllowedToBuy());
    put("max to buy", maxiumQuantityOfFoodAllowedToBuy());
    put("min to sell", miniumQuantityOfFoodAllowedToSell());
    put("max to sell", maxiumQuantityOfFoodAllowedToSell());
    put("min to buy from bm", miniumQuantityOfFoodAllowedToBuyFromBlackMarket());
    put("max to buy from bm", maxiumQuantityOfFoodAllowedToBuyFromBlackMarket());
    WKPlayerInfo* player = record();
    put("innewarea", player ? player->getInnewarea() : 0);
    // Comes last because the view is filled from this same dictionary and needs the entries
    // written above.
    WKView::reloadControls(data);
}
