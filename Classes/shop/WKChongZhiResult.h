// The recharge-success panel "ui/chongzhichenggong": what a purchase brought, measured against
// the gold total noted when it started, from the game server's own player record.
#pragma once

#include "framework/WKInfoPanel.h"

class WKChongZhiResult : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/chongzhichenggong";
    // The record requests' tags begin with it, each followed by its own number.
    static constexpr const char* kRecordTag = "recharge record";

    // The platform says the purchase is paid: the player record is asked of the game server
    // and the panel ({"gold", "money", "vip"}) shows only a gain that record holds. No gain,
    // or a failed request, shows nothing. The records are taken in the order they were asked,
    // and a gain an earlier purchase's panel showed is not shown again.
    static void showChongZhiResultPanel(int goldBefore);
    // The panel for the record now held: null (and nothing shown) when the gold total is not
    // above `goldBefore`.
    static WKInfoPanel* showGainSince(int goldBefore);
};
