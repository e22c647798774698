// The food market page "ui/liangcao": buying food for silver at the day's price, more at the
// black market for twice that, and selling it, each within the limits it works out from the
// player's stores and the day's trade quota and hands to its layout's controls.
#pragma once

#include "framework/WKPanelPage.h"

class WKFoodTradePage : public WKPanelPage {
public:
    // The limit codes the layout's conditions read in place of a quantity.
    static constexpr int kNoRoom = -1;      // no more than 100 food free, or the silver store full
    static constexpr int kNoMeans = -2;     // the silver (or the silver room) covers no more than 100 food
    static constexpr int kQuotaUsed = -3;   // the day's trade quota is used up

    // Null when the page does not initialise; the unit price starts at 1, quota and traded at 0.
    static WKFoodTradePage* create();

    WKFoodTradePage();
    const char* getClassName() const override;

    // "price", "maxtrade" and "crutrade" into the fields, then "black price", the six limits
    // and "innewarea" written into the reply before the plain view reload.
    void reloadControls(engine::Dictionary* data) override;

    // The limits from the fields and the player record now: a quantity (a multiple of 100, 0
    // or more) or a code. A unit price of 0 or less gives 0 for every limit.
    int maxiumQuantityOfFoodAllowedToBuy() const;
    int miniumQuantityOfFoodAllowedToBuy() const;
    int maxiumQuantityOfFoodAllowedToBuyFromBlackMarket() const;
    int miniumQuantityOfFoodAllowedToBuyFromBlackMarket() const;
    int maxiumQuantityOfFoodAllowedToSell() const;
    int miniumQuantityOfFoodAllowedToSell() const;

    float getUnitPrice() const { return unitPrice_; }
    void setUnitPrice(float price) { unitPrice_ = price; }
    int getQuota() const { return quota_; }
    void setQuota(int quota) { quota_ = quota; }
    int getTraded() const { return traded_; }
    void setTraded(int traded) { traded_ = traded; }

private:
    long long quotaLeft() const;

    float unitPrice_ = 1.0f;
    int quota_ = 0;
    int traded_ = 0;
};
