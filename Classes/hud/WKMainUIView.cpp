#include "hud/WKMainUIView.h"

#include "engine/runtime/Director.h"

namespace {
constexpr int kTag = 10000;
}  // namespace

WKMainUIView* WKMainUIView::create()
{
    return engine::createAutoreleased<WKMainUIView>();
}

bool WKMainUIView::init()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, window.width, window.height))) return false;
    setTag(kTag);
    return true;
}

const char* WKMainUIView::getClassName() const
{
    return "WKMainUIView";
}

void WKMainUIView::updateInfo() {}

void WKMainUIView::updateCDLables() {}

void WKMainUIView::closeBtnView() {}
