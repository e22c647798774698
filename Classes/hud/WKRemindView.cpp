// The reminder column: a transparent frame kept by the HUD.
#include "hud/WKRemindView.h"

WKRemindView* WKRemindView::create()
{
    auto* view = new WKRemindView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKRemindView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 160, 400))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    setColor(engine::Color3B(139, 0, 0));
    return true;
}
