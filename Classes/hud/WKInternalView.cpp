// The internal-affairs menu's buttons and their pages.
#include "hud/WKInternalView.h"

#include "framework/WKButton.h"
#include "hud/hudActions.h"

#include "engine/base/Selectors.h"

namespace {
constexpr const char* kBackdrop = "zhuui/zhuui_pic_neizhengbj.png";

struct InternalButton {
    const char* frame;
    void (WKInternalView::*handler)(engine::Object*, unsigned);
};

// Row order is both the order of buttonsArray_ and the left-to-right order of the slots, so moving
// a row also changes which button an index refers to.
const InternalButton kButtons[] = {
    {"zhuui_btn_jingji.png", &WKInternalView::showLevyPanel},
    {"zhuui_btn_renshi.png", &WKInternalView::showXiaomishuPanel},
    {"zhuui_btn_juntuan.png", &WKInternalView::showBuyPanel},
    {"zhuui_btn_renwu.png", &WKInternalView::showTaskPanel},
};
}  // namespace

WKInternalView* WKInternalView::create()
{
    // The new view is released if init fails; on success autorelease hands it over, so the caller
    // must attach or retain it to keep it.
    auto* view = new WKInternalView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKInternalView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 700, 90))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    // Must come before the button loop, which adds to buttonsArray_ without a null check.
    setButtonsArray(engine::Array::create());

    // An unreadable picture only leaves the menu without a backdrop, whereas a button that cannot
    // be created fails the whole init.
    if (engine::Sprite* backdrop = engine::Sprite::create(kBackdrop)) {
        backdrop->setAnchorPoint(engine::Point(0, 0));
        backdrop->setPosition(engine::Point(-108, -16));
        backdrop->setVisible(false);
        addChild(backdrop);
        setBgSprite(backdrop);
    }

    int index = 0;
    for (const InternalButton& entry : kButtons) {
        WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
        if (!button) return false;
        button->setZoomOnTouchDown(true);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPreferredSize(engine::Size(115, 90));
        // Parked well left of the 700-wide strip; the slot the button belongs in is recorded
        // separately as its guide position.
        button->setPosition(engine::Point(-1000, 0));
        addChild(button, 2);
        setHudButtonPicture(button, entry.frame, engine::kControlStateNormal | engine::kControlStateHighlighted);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(entry.handler), engine::kControlEventTouchUpInside);
        // Slot centres are 105 apart, at x = 100, 205, 310 and 415, with y at half the strip's
        // height of 90.
        button->setGuidePosition(engine::Point(100 + 105.0f * index, 45));
        // A hidden button stays a child but is left out of the array. The index still advances, so
        // later buttons keep their own slots.
        if (button->isVisible()) buttonsArray_->addObject(button);
        ++index;
    }
    return true;
}

// Shared by the page handlers, which differ only in the key. Open panels are closed before the new
// page opens; in the reverse order the closing step would also take the page just opened.
void WKInternalView::openPage(engine::Object* sender, const char* key)
{
    playHudClick();
    chkScreenPanel();
    openHudTabPanel(key);
    reportHudTap(sender);
}

void WKInternalView::showLevyPanel(engine::Object* sender, unsigned)
{
    openPage(sender, "economic.zhengshou");
}

void WKInternalView::showXiaomishuPanel(engine::Object* sender, unsigned)
{
    openPage(sender, "policy.shengguan");
}

void WKInternalView::showBuyPanel(engine::Object* sender, unsigned)
{
    openPage(sender, "legion.juntuanliebiao");
}

void WKInternalView::showTaskPanel(engine::Object* sender, unsigned)
{
    openPage(sender, "task.renwu");
}

void WKInternalView::showBowlderPanel(engine::Object* sender, unsigned)
{
    openPage(sender, "jade.caiji");
}

void WKInternalView::chkScreenPanel()
{
    closeTabAndBuildingPanels();
}

void WKInternalView::hideSomeBtn()
{
    // NOTE: the tutorial's hiding hooks are not part of it yet; the buttons they take are the
    // ones at index 1 ("GUIDE_UI_SHIJIE", trigger 1), 2 ("GUIDE_UI_JUNTUAN", 26) and 3
    // ("GUIDE_UI_RENWU", 30).
}
