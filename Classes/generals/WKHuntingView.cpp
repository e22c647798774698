/*
 * Builds the row of mode tabs from the first page data and keeps the selection they share.
 * Construction adds only the frame; the tabs wait for a reload, which also makes the first
 * selection by clicking tab 0 in code. From then on the tabs write the selected tab, sound state
 * and string value back into the bar.
 */
#include "generals/WKHuntingView.h"

#include "core/keyPaths.h"
#include "generals/WKHuntingTabbar.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kFramePicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_shouliekuang.png";

}  // namespace

WKHuntingView* WKHuntingView::create() { return engine::createAutoreleased<WKHuntingView>(); }

WKHuntingView::WKHuntingView() = default;
WKHuntingView::~WKHuntingView() = default;

const char* WKHuntingView::getClassName() const { return "WKHuntingView"; }

bool WKHuntingView::init()
{
    if (!WKControl::init()) return false;
    initUI();
    return true;
}

void WKHuntingView::initUI()
{
    // A missing frame picture leaves the bar without its frame; the tabs still work.
    engine::Sprite* frame = engine::Sprite::create(kFramePicture);
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(0, 0));
    addChild(frame, 0);
}

WKHuntingTabbar* WKHuntingView::getHuntingBar() const { return huntingBar_; }
void WKHuntingView::setHuntingBar(WKHuntingTabbar* tab) { huntingBar_ = tab; }
engine::Sprite* WKHuntingView::getHuntingImg() const { return huntingImg_; }
void WKHuntingView::setHuntingImg(engine::Sprite* sprite) { huntingImg_ = sprite; }
engine::Sprite* WKHuntingView::getHeadSprite() const { return headSprite_; }
void WKHuntingView::setHeadSprite(engine::Sprite* sprite) { headSprite_ = sprite; }

void WKHuntingView::reloadData(engine::Dictionary* data)
{
    // The click on tab 0 below sets this field, so a second reload does not stack another set of
    // tabs.
    if (huntingBar_) return;
    engine::Array* modes = arrayForKey(data, "refreshmodel");
    // A missing list counts as 0 and disables all tabs, though tab 0 is still selected.
    const int open = modes ? static_cast<int>(modes->count()) : 0;
    for (int i = 0; i < kTabCount; ++i) {
        WKHuntingTabbar* tab = WKHuntingTabbar::create(i);
        if (!tab) continue;
        tab->setTarget(this);
        tab->setMarkTag(i);
        // With two modes, tabs 0 and 1 stay enabled while 2 and 3 are disabled.
        if (i >= open) tab->setEnabled(false);
        tab->setPosition(engine::Point(kTabSpacing * i, 0));
        // The click needs the target set above; without it btnClick returns at once.
        if (i == 0) tab->btnClick();
        addChild(tab, 0);
    }
}
