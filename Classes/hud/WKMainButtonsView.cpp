// The scene-switch menu: its stacking by scene mode and its scene buttons.
#include "hud/WKMainButtonsView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "hud/hudActions.h"

namespace {
constexpr float kColumnXShift = 34;
constexpr float kRowHeight = 68;
constexpr float kTopGap = 20;

// Without player info this answers false, so the menu falls back to the rules for the ordinary
// area.
bool inNewWorldArea()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player && player->getInnewarea() == 1;
}

// The click, the switch, the report: every handler's three steps.
void sceneTap(engine::Object* sender, const char* entry)
{
    playHudClick();
    // A null entry, as farmButtonAction passes, skips the switch but keeps the click and the
    // report.
    if (entry) switchHudScene(entry);
    reportHudTap(sender);
}
}  // namespace

WKMainButtonsView* WKMainButtonsView::create()
{
    auto* view = new WKMainButtonsView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKMainButtonsView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 144, 293))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    setFillAlpha(0);
    setButtonsArray(engine::Array::create());
    return true;
}

// Visibility and position are worked out afresh for each button on every call, so it must run
// again after the mode, the player's area or the array's content changes.
void WKMainButtonsView::updateButtons(int mode)
{
    if (!buttonsArray_) return;
    const bool newWorld = inNewWorldArea();
    const engine::Size& size = getContentSize();
    // Counts only the buttons shown, so a hidden one takes up no row.
    int k = 0;
    for (engine::Object* object : *buttonsArray_) {
        auto* button = dynamic_cast<WKButton*>(object);
        if (!button) continue;
        const int tag = button->getTag();
        // With tags 1 to 5 in the array and mode 3, the new world area shows 1, 4 and 5, while the
        // ordinary area shows 2 and 5.
        const bool ruledOut = newWorld ? tag == 2 : (tag == 1 || tag == 4);
        if (tag == mode || ruledOut) {
            button->setVisible(false);
            continue;
        }
        button->setVisible(true);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // At the initial size of 144 x 293, x is 72 + 34 = 106 and the rows sit at y = 245, 177,
        // 109 and 41; a fifth would fall to -27, below the column.
        button->setPosition(engine::Point(size.width / 2 + kColumnXShift, size.height + kTopGap - kRowHeight * (k + 1)));
        ++k;
    }
}

// Covers hidden buttons too, so one that updateButtons shows later already has the right state.
void WKMainButtonsView::setButtonsEnabled(bool enabled)
{
    if (!buttonsArray_) return;
    for (engine::Object* object : *buttonsArray_)
        if (auto* button = dynamic_cast<WKButton*>(object)) button->setEnabled(enabled);
}

// The index follows what is visible now, not the place in the array: if the first button is
// hidden, index 1 gives the second. The result can therefore change after updateButtons.
WKButton* WKMainButtonsView::getButtonByIndex(int index)
{
    if (!buttonsArray_ || index < 1) return nullptr;
    int seen = 0;
    for (engine::Object* object : *buttonsArray_) {
        auto* button = dynamic_cast<WKButton*>(object);
        if (!button || !button->isVisible()) continue;
        if (++seen == index) return button;
    }
    return nullptr;
}

void WKMainButtonsView::warButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showMap");
}

void WKMainButtonsView::cityButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showCity");
}

void WKMainButtonsView::outCityButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showOutCity");
}

void WKMainButtonsView::farmButtonAction(engine::Object* sender)
{
    sceneTap(sender, nullptr);
}

void WKMainButtonsView::bowlderButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showBowlder");
}

void WKMainButtonsView::areaButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showRegion");
}

void WKMainButtonsView::worldButtonAction(engine::Object* sender)
{
    if (!inNewWorldArea()) {
        sceneTap(sender, "showWorld");
        return;
    }
    // sceneTap would end with the tutorial report, so this branch makes the click and the switch
    // itself.
    playHudClick();
    switchHudScene("showNewWorld");
}

// Goes to the new world whatever the player's area, and reports the tap, unlike the new-area
// branch of worldButtonAction.
void WKMainButtonsView::newWorldButtonAction(engine::Object* sender)
{
    sceneTap(sender, "showNewWorld");
}
