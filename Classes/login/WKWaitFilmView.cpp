#include "login/WKWaitFilmView.h"

WKWaitFilmView* WKWaitFilmView::create()
{
    return engine::createAutoreleased<WKWaitFilmView>();
}

const char* WKWaitFilmView::getClassName() const
{
    return "WKWaitFilmView";
}
