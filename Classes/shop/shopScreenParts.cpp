/*
 * Registers the action that makes a recharge control on demand and calls recharge() on it.
 */
#include "shop/shopScreenParts.h"

#include "events/eventScreens.h"
#include "shop/WKChongzhiControl.h"

void registerShopScreenParts()
{
    eventScreenActions().add(eventScreens::kShopRecharge, [] {
        if (WKChongzhiControl* control = WKChongzhiControl::create()) control->recharge();
    });
}
