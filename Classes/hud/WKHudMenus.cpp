// The HUD menus' animations on the engine's actions: at most one menu animates from a toggle at
// a time, and every close reaches its reset even when a menu lacks its background or buttons.
#include "hud/WKHudMenus.h"

#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/hudActions.h"
#include "widgets/WKCDTimerLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Control.h"

#include <string>

namespace {
// A wobble has seven turns of this length, 0.49 s in all.
constexpr float kWobbleStep = 0.07f;
constexpr float kFlyStep = 0.08f;
// Follows the last button, both when a side menu has flown in and when it has faded out, before
// the closing step runs.
constexpr float kLastPause = 0.2f;
constexpr float kButtonFade = 0.2f;
constexpr float kBackgroundFade = 0.3f;
constexpr float kSceneMenuSlide = 0.3f;

// The step is a member of WKHudMenus, so `target` has to be the WKHudMenus object, not the node
// that runs the action.
engine::CallFunc* call(engine::Object* target, void (WKHudMenus::*step)())
{
    return engine::CallFunc::create(target, engine::selector<engine::CallFuncSelector>(step));
}

// Returns null for a missing array, an index outside it or an entry that is not a node, so callers
// need a single test.
engine::Node* buttonAt(engine::Array* buttons, int index)
{
    if (!buttons || index < 0 || static_cast<unsigned>(index) >= buttons->count()) return nullptr;
    return dynamic_cast<engine::Node*>(buttons->objectAtIndex(static_cast<unsigned>(index)));
}

int countOf(engine::Array* buttons)
{
    return buttons ? static_cast<int>(buttons->count()) : 0;
}

// Null and nodes that are not controls are passed over, because the cast then gives null.
void setNodeEnabled(engine::Node* node, bool enabled)
{
    if (auto* control = dynamic_cast<engine::Control*>(node)) control->setEnabled(enabled);
}

// Runs `step` after `seconds` on `node`, or at once without a node to carry it.
void after(engine::Node* node, float seconds, engine::Object* target, void (WKHudMenus::*step)())
{
    if (!node) {
        (static_cast<WKHudMenus*>(target)->*step)();
        return;
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), call(target, step), nullptr));
}
}  // namespace

// Parts may be null. The methods below test the views and buttons before use, so an absent one
// shortens an animation instead of stopping it.
WKHudMenus* WKHudMenus::create(const Parts& parts)
{
    auto* menus = new WKHudMenus();
    menus->internalView_ = parts.internalView;
    menus->militaryView_ = parts.militaryView;
    menus->mainButtonsView_ = parts.mainButtonsView;
    menus->cdLabelsView_ = parts.cdLabelsView;
    menus->internalButton_ = parts.internalButton;
    menus->internalButtonBg_ = parts.internalButtonBg;
    menus->militaryButton_ = parts.militaryButton;
    menus->militaryButtonBg_ = parts.militaryButtonBg;
    menus->mainButtonsButton_ = parts.mainButtonsButton;
    menus->block_ = parts.block;
    menus->autorelease();
    return menus;
}

// These flags are true while a menu is at rest, whether open or closed. They go false when an
// opening starts, or when the main menu's toggle starts either movement, and come back with the
// finishing step. Whether a menu is open is told by its mark: 0 closed, 1 open, -1 closing.
bool WKHudMenus::allIdle() const
{
    return isShowInternalView_ && isShowMilitaryView_ && isShowCDLabelsView_ && isShowMainButtonsView_;
}

// --- Toggles -------------------------------------------------------------------------------------

void WKHudMenus::wobble(engine::Node* toggle, void (WKHudMenus::*backgroundStep)())
{
    if (!toggle) {
        // Without a toggle to wobble the menu still opens.
        (this->*backgroundStep)();
        // Stands in the same place as in the sequence below: background first, then the first
        // button step.
        actCallBack();
        return;
    }
    // A wobble still running is dropped, so two of them do not turn the same toggle.
    toggle->stopActionByTag(kWobbleActionTag);
    // The background appears at once, and the buttons start after the first turn, 0.07 s in. They
    // then fly while the toggle keeps rocking in smaller swings, until the last turn brings it
    // back to 0.
    engine::Sequence* sequence = engine::Sequence::create(
        call(this, backgroundStep), engine::RotateTo::create(kWobbleStep, 15), call(this, &WKHudMenus::actCallBack),
        engine::RotateTo::create(kWobbleStep, -15), engine::RotateTo::create(kWobbleStep, 8),
        engine::RotateTo::create(kWobbleStep, -8), engine::RotateTo::create(kWobbleStep, 2),
        engine::RotateTo::create(kWobbleStep, -2), engine::RotateTo::create(kWobbleStep, 0), nullptr);
    sequence->setTag(kWobbleActionTag);
    toggle->runAction(sequence);
}

// All buttons fade together, but only the last one carries changeState, so the reset comes once,
// after 0.2 s of fading and 0.2 s of pause. With five buttons, 0 to 3 just fade and 4 ends the
// close.
void WKHudMenus::fadeOutSideMenu(engine::Array* buttons)
{
    const int count = countOf(buttons);
    // A menu without buttons has nothing to fade: it resets at once.
    if (count == 0) {
        changeState();
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Node* button = buttonAt(buttons, i);
        if (!button) continue;
        if (i == count - 1) {
            button->runAction(engine::Sequence::create(engine::FadeOut::create(kButtonFade),
                                                       engine::DelayTime::create(kLastPause),
                                                       call(this, &WKHudMenus::changeState), nullptr));
        } else {
            button->runAction(engine::FadeOut::create(kButtonFade));
        }
    }
}

// The mark becomes -1 before the fade begins, so another tap meanwhile matches neither open nor
// closed. changeState sets it to 0.
void WKHudMenus::closeInternal()
{
    intenalViewMark_ = -1;
    WKInternalView* menu = internalView_.get();
    fadeOutSideMenu(menu ? menu->getButtonsArray() : nullptr);
}

void WKHudMenus::closeMilitary()
{
    militaryViewMark_ = -1;
    WKMilitaryView* menu = militaryView_.get();
    // Keeps the buttons from being pressed while they fade; changeState enables them again for the
    // next opening.
    if (menu) menu->setButtonsEnabled(false);
    fadeOutSideMenu(menu ? menu->getButtonsArray() : nullptr);
}

// An open menu closes, a closed one opens, and one that is closing is left alone. The tap is
// reported even when an animation keeps it from having an effect.
void WKHudMenus::internalButtonAction(engine::Object* sender)
{
    playHudClick();
    if (allIdle()) {
        if (intenalViewMark_ == 1) {
            closeInternal();
        } else if (intenalViewMark_ == 0) {
            // Must be cleared before wobble, because actCallBack reads it to tell which menu to
            // build. Without a toggle that call happens immediately.
            isShowInternalView_ = false;
            isActDone_ = false;
            if (WKInternalView* menu = internalView_.get()) menu->setItemEnable(false);
            // Both side menus count with this one index. That works because allIdle lets a new
            // opening start only when no other is under way.
            flyInIndex_ = 0;
            wobble(internalButton_.get(), &WKHudMenus::showInternalViewBg);
        }
        // Closes the other open menus. The one just handled is not touched: its mark is still 0
        // when it is opening, and -1 or 0 when it is closing.
        closeBtnView();
    }
    reportHudTap(sender);
}

// Sets all the state the fly-in relies on before the wobble starts it. The buttons stay disabled
// until militaryStep has brought in the last one.
void WKHudMenus::openMilitary(bool showBlock)
{
    if (showBlock && block_) block_->setVisible(true);
    isShowMilitaryView_ = false;
    isActDone_ = false;
    if (WKMilitaryView* menu = militaryView_.get()) {
        menu->setItemEnable(false);
        menu->setButtonsEnabled(false);
    }
    flyInIndex_ = 0;
    wobble(militaryButton_.get(), &WKHudMenus::showMilitaryViewBg);
}

// A null sender stands for a call from code and not a tap. It can open the menu even while it is
// closing (mark -1), and then without showing the block; a real tap at that moment changes
// nothing.
void WKHudMenus::militaryButtonAction(engine::Object* sender)
{
    playHudClick();
    if (allIdle()) {
        if (militaryViewMark_ == 1) {
            // Pairs with openMilitary(true), which shows the block.
            if (block_) block_->setVisible(false);
            closeMilitary();
        } else if (militaryViewMark_ == 0) {
            openMilitary(true);
        } else if (!sender) {
            openMilitary(false);
        }
        closeBtnView();
    }
    // NOTE: the older war map's army selection closes here once that map exists.
    reportHudTap(sender);
}

// The close used when another menu takes over. Because the mark is -1, mainButtonCallBack treats
// its call as the end of a close and moves the menu away.
void WKHudMenus::closeMainButtons()
{
    markMainButtonsView_ = -1;
    WKMainButtonsView* menu = mainButtonsView_.get();
    if (!menu) {
        mainButtonCallBack();
        return;
    }
    menu->setButtonsEnabled(false);
    if (WKButton* background = menu->getPanelBg()) {
        // The background's 0.3 s fade outlasts the buttons' 0.2 s, so the menu is moved only after
        // both have gone.
        background->runAction(engine::Sequence::create(engine::FadeOut::create(kBackgroundFade),
                                                       call(this, &WKHudMenus::mainButtonCallBack), nullptr));
    } else {
        // No background to carry the end of the fade: the menu itself waits as long.
        after(menu, kBackgroundFade, this, &WKHudMenus::mainButtonCallBack);
    }
    for (engine::Object* object : *menu->getButtonsArray())
        if (auto* button = dynamic_cast<engine::Node*>(object)) button->runAction(engine::FadeOut::create(kButtonFade));
}

// Unlike the two side toggles, this one returns before reporting the tap when something is
// animating.
void WKHudMenus::mainButtonsButtonAction(engine::Object* sender)
{
    playHudClick();
    if (!allIdle()) return;
    // Holds off all toggles until mainButtonCallBack sets it back, for opening and closing alike.
    isShowMainButtonsView_ = false;
    WKMainButtonsView* menu = mainButtonsView_.get();
    if (markMainButtonsView_ == 0) {
        if (!menu) {
            mainButtonCallBack();
        } else {
            // The slide starts level with the toggle, or from the menu's own height when there is
            // no toggle.
            const float toggleY = mainButtonsButton_ ? mainButtonsButton_->getPosition().y : menu->getPosition().y;
            const float x = menu->getPosition().x;
            menu->setPosition(engine::Point(x, toggleY));
            // The last close faded the background and buttons to nothing, so their opacity is
            // restored before the menu comes back.
            menu->setOpacity(255);
            if (WKButton* background = menu->getPanelBg()) background->setOpacity(255);
            for (engine::Object* object : *menu->getButtonsArray())
                if (auto* button = dynamic_cast<engine::Node*>(object)) button->setOpacity(255);
            // The way down is the menu's height plus 30, scaled to the window: a height of 300 at
            // scale 0.5 gives 165.
            const float drop = (menu->getContentSize().height + 30) * getMinWinScaleSize();
            menu->runAction(engine::Sequence::create(
                engine::MoveTo::create(kSceneMenuSlide, engine::Point(x, toggleY - drop)),
                call(this, &WKHudMenus::mainButtonCallBack), nullptr));
        }
    } else if (markMainButtonsView_ == 1) {
        // Set before the fade, so that closeBtnView further down does not start the same close
        // again.
        markMainButtonsView_ = -1;
        if (WKButton* background = menu ? menu->getPanelBg() : nullptr) {
            background->runAction(engine::Sequence::create(engine::FadeOut::create(kBackgroundFade),
                                                           call(this, &WKHudMenus::mainButtonCallBack), nullptr));
        } else {
            after(menu, kBackgroundFade, this, &WKHudMenus::mainButtonCallBack);
        }
        if (menu) {
            for (engine::Object* object : *menu->getButtonsArray())
                if (auto* button = dynamic_cast<engine::Node*>(object))
                    button->runAction(engine::FadeOut::create(kButtonFade));
        }
    }
    closeBtnView();
    reportHudTap(sender);
}

// The column fades its labels and the buy title one by one, and CDLablesViewCallBack moves it away
// after 0.3 s.
void WKHudMenus::closeCDLabels()
{
    markShowCDLablesView_ = -1;
    WKCDLabelsView* column = cdLabelsView_.get();
    if (!column) {
        CDLablesViewCallBack();
        return;
    }
    if (WKButton* background = column->getPanelBg()) {
        background->runAction(engine::Sequence::create(engine::FadeOut::create(kBackgroundFade),
                                                       call(this, &WKHudMenus::CDLablesViewCallBack), nullptr));
    } else {
        // The column makes no background of its own: it carries the wait itself.
        after(column, kBackgroundFade, this, &WKHudMenus::CDLablesViewCallBack);
    }
    // The fade goes through the label's runOwnAction, not runAction as for the plain buttons.
    for (engine::Object* object : *column->getCDTimerLabelArr())
        if (auto* label = dynamic_cast<WKCDTimerLabel*>(object)) label->runOwnAction(engine::FadeOut::create(kButtonFade));
    if (WKButton* buy = column->getAddConstructButton())
        if (engine::Node* title = buy->getTitleLabel()) title->runAction(engine::FadeOut::create(kButtonFade));
}

// Acts on menus with mark 1 and passes over those closed or already closing, so calling it
// repeatedly does not restart a fade. Several menus can close in one call.
void WKHudMenus::closeBtnView()
{
    if (intenalViewMark_ == 1) closeInternal();
    if (militaryViewMark_ == 1) closeMilitary();
    if (markShowCDLablesView_ == 1) closeCDLabels();
    if (markMainButtonsView_ == 1) closeMainButtons();
}

// --- Action steps ------------------------------------------------------------------------------

void WKHudMenus::actCallBack()
{
    // The flag that is false names the menu being opened. When both are true the opening has
    // finished, and the call does nothing.
    if (!isShowInternalView_) {
        internalStep();
    } else if (!isShowMilitaryView_) {
        militaryStep();
    }
}

// Brings in one button per call. The button's action ends in actCallBack, which leads back here
// for the next one. With five buttons, five calls fly them in and the sixth marks the menu open, 5
// x 0.08 + 0.2 = 0.6 s after the first call.
void WKHudMenus::internalStep()
{
    WKInternalView* menu = internalView_.get();
    if (!menu) return;
    menu->setItemEnable(false);
    engine::Array* buttons = menu->getButtonsArray();
    const int n = countOf(buttons);
    const int k = flyInIndex_;
    // Also true on the first call for a menu without buttons, which then counts as open right
    // away.
    if (k >= n) {
        isActDone_ = true;
        delayMark_ = false;
        isShowInternalView_ = true;
        intenalViewMark_ = 1;
        // More than a touch setting: changeState uses it to recognise a menu that had opened fully
        // and now has to be reset.
        menu->setItemEnable(true);
        return;
    }
    // Advanced before the action starts, so the step it triggers finds the next button.
    ++flyInIndex_;
    engine::Node* button = buttonAt(buttons, k);
    if (!button) return;
    button->setOpacity(255);
    // Closing left the button transparent and far off to the left. It starts at 105k and moves 100
    // to the right: button 2 goes from 210 to 310.
    button->setPosition(engine::Point(105.0f * k, menu->getContentSize().height / 2));
    engine::FiniteTimeAction* move = engine::MoveBy::create(kFlyStep, engine::Point(100, 0));
    if (k == n - 1) {
        button->runAction(engine::Sequence::create(move, engine::DelayTime::create(kLastPause),
                                                   call(this, &WKHudMenus::actCallBack), nullptr));
    } else {
        button->runAction(engine::Sequence::create(move, call(this, &WKHudMenus::actCallBack), nullptr));
    }
}

// The first three buttons form a column and arrive together; the rest form a row and come one per
// call, chained through actCallBack as in internalStep.
void WKHudMenus::militaryStep()
{
    WKMilitaryView* menu = militaryView_.get();
    if (!menu) return;
    menu->setItemEnable(false);
    engine::Array* buttons = menu->getButtonsArray();
    const int n = countOf(buttons);
    const float w = menu->getContentSize().width;
    // Once the index has passed the last button the menu is open: its mark becomes 1, and the
    // buttons disabled by openMilitary can be pressed.
    if (flyInIndex_ >= n) {
        isActDone_ = true;
        delayMark_ = false;
        isShowMilitaryView_ = true;
        militaryViewMark_ = 1;
        menu->setItemEnable(true);
        menu->setButtonsEnabled(true);
        return;
    }
    if (flyInIndex_ <= 2) {
        // The column of up to three comes at once; when no row follows it, its last button
        // carries the pause and the next step, so a short menu still finishes opening.
        const int columnEnd = n < 3 ? n : 3;
        for (int i = 0; i < columnEnd; ++i) {
            engine::Node* button = buttonAt(buttons, i);
            if (!button) continue;
            button->setOpacity(255);
            button->setPosition(engine::Point(w - 80, 0));
            // The column stands at x = w - 60 with y at 105, 175 and 245, each button sliding up
            // from a common start at (w - 80, 0).
            engine::FiniteTimeAction* move = engine::MoveTo::create(kFlyStep, engine::Point(w - 60, 70.0f * i + 105));
            if (i == columnEnd - 1 && n <= 3) {
                button->runAction(engine::Sequence::create(move, engine::DelayTime::create(kLastPause),
                                                           call(this, &WKHudMenus::actCallBack), nullptr));
            } else {
                button->runAction(move);
            }
        }
        // Goes to 3 even for a shorter menu, so the step carried by its last button finds the
        // index at or past n and finishes. With more than three buttons the same call goes on to
        // start button 3.
        flyInIndex_ += 3;
        if (n <= 3) return;
    }
    const int k = flyInIndex_;
    ++flyInIndex_;
    engine::Node* button = buttonAt(buttons, k);
    if (!button) return;
    button->setOpacity(255);
    // Button 3 goes from w - 40 to w - 155, button 4 from w - 135 to w - 250: the row grows to the
    // left at steps of 95.
    button->setPosition(engine::Point(w - 40 - (95.0f * k - 285), 0));
    engine::FiniteTimeAction* move = engine::MoveBy::create(kFlyStep, engine::Point(-115, 0));
    if (k == n - 1) {
        button->runAction(engine::Sequence::create(move, engine::DelayTime::create(kLastPause),
                                                   call(this, &WKHudMenus::actCallBack), nullptr));
    } else {
        button->runAction(engine::Sequence::create(move, call(this, &WKHudMenus::actCallBack), nullptr));
    }
}

// Ends the fade of either side menu. It isn't told which one closed, so it resets each one whose
// items are enabled, a state the step methods set at the end of an opening.
void WKHudMenus::changeState()
{
    if (WKInternalView* menu = internalView_.get()) {
        if (menu->getItemEnable()) {
            // The faded buttons stay in the scene but are moved far to the left; internalStep
            // gives them position and opacity again.
            for (engine::Object* object : *menu->getButtonsArray())
                if (auto* button = dynamic_cast<engine::Node*>(object)) button->setPosition(engine::Point(-1000, 0));
            menu->setItemEnable(false);
            intenalViewMark_ = 0;
            delayMark_ = true;
        }
    } else if (intenalViewMark_ == -1) {
        // With no menu to put away, the mark alone goes back to closed so the toggle can be used
        // again.
        intenalViewMark_ = 0;
    }
    if (WKMilitaryView* menu = militaryView_.get()) {
        if (menu->getItemEnable()) {
            for (engine::Object* object : *menu->getButtonsArray())
                if (auto* button = dynamic_cast<engine::Node*>(object)) button->setPosition(engine::Point(1000, 0));
            menu->setItemEnable(false);
            // Undoes the disabling done by closeMilitary.
            menu->setButtonsEnabled(true);
            militaryViewMark_ = 0;
            delayMark_ = true;
        }
    } else if (militaryViewMark_ == -1) {
        militaryViewMark_ = 0;
    }
}

// Ends both movements of the main menu, and the mark tells which one it was: 0 means it has just
// slid in and becomes 1, while -1 means it has faded out, so the menu is moved away and the mark
// returns to 0.
void WKHudMenus::mainButtonCallBack()
{
    isShowMainButtonsView_ = true;
    WKMainButtonsView* menu = mainButtonsView_.get();
    if (menu) menu->setButtonsEnabled(true);
    if (markMainButtonsView_ == 0) {
        markMainButtonsView_ = 1;
        return;
    }
    if (menu) {
        const float height = engine::Director::getInstance()->getWinSize().height;
        // Puts the menu 100 beyond the window's height. The next opening sets y again from the
        // toggle and keeps x.
        menu->setPosition(engine::Point(menu->getPosition().x, height + 100));
    }
    markMainButtonsView_ = 0;
}

// Works like mainButtonCallBack: mark 0 turns to open, anything else ends a close and sends the
// column far out of view with its x unchanged.
void WKHudMenus::CDLablesViewCallBack()
{
    isShowCDLabelsView_ = true;
    if (markShowCDLablesView_ == 0) {
        markShowCDLablesView_ = 1;
        return;
    }
    if (WKCDLabelsView* column = cdLabelsView_.get())
        column->setPosition(engine::Point(column->getPosition().x, getWinScaleY() * 10000));
    markShowCDLablesView_ = 0;
}

// Given to wobble as its first step, so the background is there before the first button flies in.
void WKHudMenus::showInternalViewBg()
{
    WKInternalView* menu = internalView_.get();
    if (engine::Sprite* background = menu ? menu->getBgSprite() : nullptr) background->setVisible(true);
}

// The military menu needs nothing at this point, but wobble calls the step it is given, so there
// has to be one.
void WKHudMenus::showMilitaryViewBg() {}

void WKHudMenus::showMilitaryViewBg1()
{
    WKMilitaryView* menu = militaryView_.get();
    if (engine::Sprite* background = menu ? menu->getBgSprite1() : nullptr) background->setVisible(true);
}

// --- Tutorial hooks ------------------------------------------------------------------------------

namespace {
// Ties a script name to a place in a menu's button array. Reordering the buttons of a menu means
// changing these indexes too.
struct CellName {
    const char* name;
    char menu;  // 'M' military button, 'I' internal button
    int index;
};

// The tutorial scripts name buttons by these; the two tables differ on purpose of the scripts.
const CellName kEnableNames[] = {
    {"zhengzhan", 'M', 0}, {"shijie", 'M', 1}, {"nongtian", 'M', 2}, {"huicheng", 'M', 3}, {"wujiang", 'M', 4},
    {"baowu", 'M', 5},     {"keji", 'M', 6},   {"jingji", 'I', 0},   {"renshi", 'I', 1},   {"renwu", 'I', 2},
    {"yuanbao", 'I', 3},   {"yushi", 'I', 4},
};

// The same name can mean another button here: "renwu" is military button 3, but internal button 2
// in the table above. Index 6 is "juntuan" here and "keji" there.
const CellName kVisibleNames[] = {
    {"zhengzhan", 'M', 0}, {"shijie", 'M', 1}, {"nongtian", 'M', 2}, {"renwu", 'M', 3},
    {"wujiang", 'M', 4},   {"baowu", 'M', 5},  {"juntuan", 'M', 6},
};
}  // namespace

// The names "junshi" and "neizheng" switch a toggle together with its background; the others are
// looked up in kEnableNames. Returns the button concerned, or null for an unknown name or a button
// that isn't there.
engine::Node* WKHudMenus::setCellEnable(const std::string& name, bool enabled)
{
    if (name == "junshi") {
        setNodeEnabled(militaryButtonBg_.get(), enabled);
        setNodeEnabled(militaryButton_.get(), enabled);
        return militaryButton_.get();
    }
    if (name == "neizheng") {
        setNodeEnabled(internalButtonBg_.get(), enabled);
        setNodeEnabled(internalButton_.get(), enabled);
        return internalButton_.get();
    }
    for (const CellName& cell : kEnableNames) {
        if (name != cell.name) continue;
        WKMilitaryView* military = militaryView_.get();
        WKInternalView* internal = internalView_.get();
        engine::Array* buttons = cell.menu == 'M' ? (military ? military->getButtonsArray() : nullptr)
                                                  : (internal ? internal->getButtonsArray() : nullptr);
        engine::Node* button = buttonAt(buttons, cell.index);
        // Accepts the null that buttonAt gives for a missing menu or index.
        setNodeEnabled(button, enabled);
        return button;
    }
    return nullptr;
}

// For "junshi" this hides or shows the toggle's background and returns that background, whereas
// setCellEnable returns the toggle button. "neizheng" has no entry here and gives null.
engine::Node* WKHudMenus::setCellVisible(const std::string& name, bool visible)
{
    if (name == "junshi") {
        if (militaryButtonBg_) militaryButtonBg_->setVisible(visible);
        return militaryButtonBg_.get();
    }
    for (const CellName& cell : kVisibleNames) {
        if (name != cell.name) continue;
        WKMilitaryView* military = militaryView_.get();
        // Looks in the military menu for each name, so the table may hold only buttons of that
        // menu.
        engine::Node* button = buttonAt(military ? military->getButtonsArray() : nullptr, cell.index);
        if (button) button->setVisible(visible);
        return button;
    }
    return nullptr;
}

// Index 0 is the toggle itself. Other indexes go to the menu unchanged, without subtracting one
// for the toggle.
engine::Node* WKHudMenus::getMainButton(int index)
{
    if (index == 0) return mainButtonsButton_.get();
    WKMainButtonsView* menu = mainButtonsView_.get();
    return menu ? menu->getButtonByIndex(index) : nullptr;
}
