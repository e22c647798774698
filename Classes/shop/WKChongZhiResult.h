// The recharge-success panel "ui/chongzhichenggong": what a purchase brought, measured against
// the gold total noted when it started, from the game server's own player record.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKChongZhiResult : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/chongzhichenggong";
    // The record requests' tags begin with it, each followed by its own number.
    static constexpr const char* kRecordTag = "recharge record";

    // The platform says the purchase is paid: the player record is asked of the game server
    // and the panel ({"gold", "money", "vip", "orders"}) shows only a gain that record holds.
    // No gain, or a failed request, shows nothing. The records are taken in the order they were
    // asked, and a gain an earlier purchase's panel showed is not shown again: when an earlier
    // record already held a later purchase's credit, the later purchase's panel shows the sum of
    // both, named as such by "orders".
    static void showChongZhiResultPanel(int goldBefore);
    // The panel for the record now held, the credit of `orders` purchases: null (and nothing
    // shown) when the gold total is not above `goldBefore`.
    static WKInfoPanel* showGainSince(int goldBefore, int orders = 1);
    // What "orders" reads for a panel of that many purchases: empty for one.
    static std::string ordersText(int orders);
};
