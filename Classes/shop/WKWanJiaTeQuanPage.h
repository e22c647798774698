// The player-privilege page: the achievements' privileges newest first, the newest reached one
// marked "new" and the next to aim for marked "target", the list scrolled to them.
#pragma once

#include "framework/WKPanelPage.h"

class WKWanJiaTeQuanPage : public WKPanelPage {
public:
    static constexpr int kListTag = 1234;
    static constexpr int kRowHeight = 110;

    // Null when the page does not initialise.
    static WKWanJiaTeQuanPage* create();
    const char* getClassName() const override;

    // Rebuilds "achievement" (reversed, marked) and "newtequan", reloads the controls from
    // them alone, then scrolls the list and marks the target row.
    void reloadControls(engine::Dictionary* data) override;

private:
    void scrollTo(int newestOffset, int rows);
    void markTarget(int position);
};
