// What the shop offers the folders below it: the recharge page's platform purchase for the
// activity list's recharge offers.
#pragma once

// Fills those entries; the shell calls it once at start-up.
void registerShopScreenParts();
