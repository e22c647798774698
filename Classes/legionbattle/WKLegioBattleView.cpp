// The legion-battle screen in its mode.
#include "legionbattle/WKLegioBattleView.h"

WKLegioBattleView* WKLegioBattleView::create(const engine::Size& windowSize, const engine::Size& designSize,
                                             LegioBattleType mode)
{
    auto* view = new WKLegioBattleView();
    view->mode_ = mode;
    if (!view->WKAutoScaleView::init(windowSize, designSize)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

const char* WKLegioBattleView::getClassName() const
{
    return "WKLegioBattleView";
}
