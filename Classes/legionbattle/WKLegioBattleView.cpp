#include "legionbattle/WKLegioBattleView.h"

WKLegioBattleView* WKLegioBattleView::create(const engine::Size& windowSize, const engine::Size& designSize, int mode)
{
    auto* view = new WKLegioBattleView();
    if (!view->init(windowSize, designSize)) {
        view->release();
        return nullptr;
    }
    view->setMode(mode);
    view->autorelease();
    return view;
}

WKLegioBattleView::WKLegioBattleView() = default;
WKLegioBattleView::~WKLegioBattleView() = default;

const char* WKLegioBattleView::getClassName() const
{
    return "WKLegioBattleView";
}
