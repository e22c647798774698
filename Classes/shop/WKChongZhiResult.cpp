#include "shop/WKChongZhiResult.h"

#include "engine/base/Log.h"

void WKChongZhiResult::showChongZhiResultPanel(int goldBefore)
{
    engine::log("recharge result: panel for a purchase from %d gold", goldBefore);
}
