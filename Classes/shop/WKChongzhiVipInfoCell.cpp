/*
 * Creates a privilege row and fills it by handing its dictionary straight to WKView's reload,
 * adding nothing.
 */
#include "shop/WKChongzhiVipInfoCell.h"

WKChongzhiVipInfoCell* WKChongzhiVipInfoCell::create()
{
    return engine::createAutoreleased<WKChongzhiVipInfoCell>();
}

const char* WKChongzhiVipInfoCell::getClassName() const { return "WKChongzhiVipInfoCell"; }

void WKChongzhiVipInfoCell::reloadControls(engine::Dictionary* data)
{
    WKView::reloadControls(data);
}
