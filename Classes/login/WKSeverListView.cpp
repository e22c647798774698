#include "login/WKSeverListView.h"

WKSeverListView* WKSeverListView::create()
{
    return engine::createAutoreleased<WKSeverListView>();
}

const char* WKSeverListView::getClassName() const
{
    return "WKSeverListView";
}

bool WKSeverListView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 960, 640))) return false;
    // The colour never shows: the base view's layer is fully transparent.
    setColor(engine::Color3B(139, 0, 0));
    setSwallowsTouches(false);
    return true;
}
