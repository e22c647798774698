// The recharge result panel: what a purchase brought, from the gold total before it.
#pragma once

// NOTE: only its entry so far; the panel itself comes with the shop.
class WKChongZhiResult {
public:
    // Shows the panel for a purchase started with `goldBefore` gold (logged until the panel exists).
    static void showChongZhiResultPanel(int goldBefore);
};
