#include "login/WKStartFilmView.h"

WKStartFilmView* WKStartFilmView::create()
{
    return engine::createAutoreleased<WKStartFilmView>();
}

const char* WKStartFilmView::getClassName() const
{
    return "WKStartFilmView";
}

void WKStartFilmView::enableStartBtn(bool flag)
{
    startBtnEnabled_ = flag;
}
