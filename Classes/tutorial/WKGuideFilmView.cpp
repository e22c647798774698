#include "tutorial/WKGuideFilmView.h"

#include "engine/base/Singletons.h"

namespace {
int gState = WKGuideFilmView::kStateNotShown;
bool gRegistered = false;

void resetState()
{
    gState = WKGuideFilmView::kStateNotShown;
    gRegistered = false;
}
}  // namespace

int WKGuideFilmView::getState()
{
    return gState;
}

void WKGuideFilmView::setState(int state)
{
    // Registered on first change, so every test starts with the film not shown.
    if (!gRegistered) {
        gRegistered = true;
        engine::registerSingleton(&resetState);
    }
    gState = state;
}
