// The city's activity strip.
#include "events/WKActivityView.h"

#include "engine/base/Ref.h"

WKActivityView* WKActivityView::create()
{
    return engine::createAutoreleased<WKActivityView>();
}

const char* WKActivityView::getClassName() const
{
    return "WKActivityView";
}

void WKActivityView::loadInfo() {}
