// A daily-task cell: the task's pictures, then the sub-view's binding.
#include "tasks/WKMeiriNeiRong2View.h"

#include "tasks/dailyTaskCells.h"

#include <cstring>

// Draws the task's pictures before the sub-view binds the same data, and gives the current control
// back after a successful reply other than the page data or a reward claim.
WKMeiriNeiRong2View* WKMeiriNeiRong2View::create()
{
    return engine::createAutoreleased<WKMeiriNeiRong2View>();
}

const char* WKMeiriNeiRong2View::getClassName() const
{
    return "WKMeiriNeiRong2View";
}

void WKMeiriNeiRong2View::reloadControls(engine::Dictionary* data)
{
    drawDailyTaskCell(this, data);
    WKSubView::reloadControls(data);
}

void WKMeiriNeiRong2View::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) return;
    // A null tag fails this test without reaching strcmp(), so an untagged success also re-enables
    // the control.
    if (tag && (std::strcmp(tag, "page data") == 0 || std::strcmp(tag, "getPerdayTaskReward") == 0)) return;
    setCurrentControlEnabled(true);
}
