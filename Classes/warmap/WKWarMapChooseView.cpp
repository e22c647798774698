#include "warmap/WKWarMapChooseView.h"

#include "engine/runtime/Director.h"
#include "engine/ui/ScrollView.h"

WKWarMapChooseView* WKWarMapChooseView::create()
{
    auto* view = new WKWarMapChooseView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

WKWarMapChooseView::WKWarMapChooseView() = default;

WKWarMapChooseView::~WKWarMapChooseView() = default;

bool WKWarMapChooseView::init()
{
    if (!engine::Layer::init()) return false;
    contentView_ = engine::ScrollView::create(engine::Director::getInstance()->getWinSize());
    if (!contentView_) return false;
    addChild(contentView_);
    return true;
}

const char* WKWarMapChooseView::getClassName() const
{
    return "WKWarMapChooseView";
}

engine::ScrollView* WKWarMapChooseView::getContentView() const
{
    return contentView_;
}
