// The silver-mine battle view's construction.
#include "resources/WKSilverBattleView.h"

WKSilverBattleView* WKSilverBattleView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    auto* view = new WKSilverBattleView();
    if (!view->init(windowSize, designSize)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

const char* WKSilverBattleView::getClassName() const
{
    return "WKSilverBattleView";
}
