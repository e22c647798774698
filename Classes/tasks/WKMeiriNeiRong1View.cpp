// A daily-task cell: the task's pictures, then the sub-view's binding.
#include "tasks/WKMeiriNeiRong1View.h"

#include "tasks/dailyTaskCells.h"

WKMeiriNeiRong1View* WKMeiriNeiRong1View::create()
{
    return engine::createAutoreleased<WKMeiriNeiRong1View>();
}

const char* WKMeiriNeiRong1View::getClassName() const
{
    return "WKMeiriNeiRong1View";
}

void WKMeiriNeiRong1View::reloadControls(engine::Dictionary* data)
{
    drawDailyTaskCell(this, data);
    WKSubView::reloadControls(data);
}
