#include "login/WKSplashView.h"

WKSplashView* WKSplashView::create()
{
    return engine::createAutoreleased<WKSplashView>();
}

const char* WKSplashView::getClassName() const
{
    return "WKSplashView";
}
