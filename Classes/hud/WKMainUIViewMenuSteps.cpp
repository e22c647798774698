// The menus' motion: the fly-in of the side menus' buttons, the fade-outs, and the completion
// steps that reset each menu.
#include "hud/WKMainUIView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/mainUIViewParts.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// Each fly-in step starts here: the side menu's buttons, with the menu shut to taps while they
// move; null without the menu.
template <class Menu>
engine::Array* buttonsInFlight(Menu* menu)
{
    if (!menu) return nullptr;
    engine::Array* buttons = menu->getButtonsArray();
    // The flag does more than shut out taps: changeState resets only menus that have it set.
    // Clearing it here keeps a finished fade-out of another menu from throwing these buttons off
    // the screen in mid-flight.
    menu->setItemEnable(false);
    return buttons;
}

}  // namespace

// The buttons fade together, but only the last one carries the completion, so changeState is asked
// for once per closing. The fade takes 0.2 seconds and the pause another 0.2, so the reset comes
// at 0.4 seconds, after the buttons have vanished.
void WKMainUIView::fadeOutAndReset(engine::Array* buttons)
{
    const unsigned count = countOf(buttons);
    for (unsigned i = 0; i < count; ++i) {
        engine::Node* button = nodeAt(buttons, i);
        if (!button) continue;
        // With five buttons this holds for index 4. Adding to i instead of subtracting from count
        // avoids an unsigned wrap at zero.
        if (i + 1 == count) {
            button->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 0), engine::DelayTime::create(0.2f),
                                                       callBack(this, &WKMainUIView::changeState), nullptr));
        } else {
            button->runAction(engine::FadeTo::create(0.2f, 0));
        }
    }
    // A menu without buttons still resets once its fade time is over.
    if (count == 0)
        runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), callBack(this, &WKMainUIView::changeState),
                                           nullptr));
}

// Callers set their menu's mark to -1 beforehand, and it is the completion that takes it back to
// 0. It must therefore come even without a background, or the menu could not be opened again.
void WKMainUIView::fadeOutAndCall(engine::Node* background, float seconds, void (WKMainUIView::*member)())
{
    engine::Node* runner = background ? background : this;
    if (background) {
        background->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0), callBack(this, member), nullptr));
    } else {
        // Without a background the completion still comes when its fade would have ended.
        runner->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), callBack(this, member), nullptr));
    }
}

// Begins a side menu's opening. The caller has already cleared that menu's idle flag, which tells
// actCallBack which menu to move. The background step runs first, then the first turn of the
// toggle, and the buttons start after 0.07 seconds while the toggle is still rocking.
void WKMainUIView::startSideMenuOpening(engine::Node* toggle, void (WKMainUIView::*background)())
{
    isActDone_ = false;
    flyInIndex = 0;
    // Without a toggle there is nothing to carry the sequence, so the first fly-in step is called
    // directly. Otherwise the idle flag would stay false and allMenusIdle would block the menus'
    // taps.
    if (!toggle) {
        actCallBack();
        return;
    }
    // Tag 1 marks the wobble set up below. Stopping an earlier one keeps two rotations from
    // pulling at the same toggle.
    toggle->stopActionByTag(1);
    engine::Array* steps = engine::Array::create();
    steps->addObject(callBack(this, background));
    steps->addObject(engine::RotateTo::create(0.07f, 15));
    steps->addObject(callBack(this, &WKMainUIView::actCallBack));
    // The swings die down from 15 degrees and end at 0, so the toggle comes to rest upright. With
    // the first turn that makes seven steps of 0.07 seconds, about half a second.
    for (float angle : {-15.0f, 8.0f, -8.0f, 2.0f, -2.0f, 0.0f}) steps->addObject(engine::RotateTo::create(0.07f, angle));
    engine::Action* wobble = engine::Sequence::create(steps);
    wobble->setTag(1);
    toggle->runAction(wobble);
}

// One link of the fly-in chain: the button moves in and its landing calls actCallBack, which
// launches the next. Opacity and position are set afresh because the last closing left the button
// transparent and off the screen. The last button waits 0.2 seconds more before the menu counts as
// open.
void WKMainUIView::flyIn(engine::Node* button, const engine::Point& from, engine::FiniteTimeAction* move, bool last)
{
    button->setOpacity(255);
    button->setPosition(from);
    if (last) {
        button->runAction(engine::Sequence::create(move, engine::DelayTime::create(0.2f),
                                                   callBack(this, &WKMainUIView::actCallBack), nullptr));
    } else {
        button->runAction(engine::Sequence::create(move, callBack(this, &WKMainUIView::actCallBack), nullptr));
    }
}

// Runs again after each landing, with flyInIndex remembering how far the menu has come. An
// internal menu of four buttons takes five calls: four launch indices 0 to 3, and the fifth finds
// index 4 and marks the menu open.
void WKMainUIView::actCallBack()
{
    // Past the last button the menu is open, and every menu may move again.
    auto opened = [this](bool* idle, int* mark) {
        isActDone_ = true;
        delayMark_ = false;
        *idle = true;
        *mark = 1;
    };
    // Despite its name, a false flag here means that the menu is in motion. The tap that opens a
    // menu clears it, and opened sets it again.
    if (!isShowInternalView_) {
        WKInternalView* menu = internalView_.get();
        engine::Array* buttons = buttonsInFlight(menu);
        const int n = static_cast<int>(countOf(buttons));
        // A missing menu yields no buttons and lands here at once, so its flags still end up as
        // open. Past this point the menu is known to exist.
        if (flyInIndex >= n) {
            opened(&isShowInternalView_, &intenalViewMark_);
            if (menu) menu->setItemEnable(true);
            return;
        }
        const int k = flyInIndex++;
        // The starting points lie 105 apart and the move adds 100, so button 2 starts at x 210 and
        // lands at 310.
        if (engine::Node* button = nodeAt(buttons, static_cast<unsigned>(k)))
            flyIn(button, engine::Point(105.0f * k, menu->getContentSize().height / 2),
                  engine::MoveBy::create(0.08f, engine::Point(100, 0)), k == n - 1);
    } else if (!isShowMilitaryView_) {
        WKMilitaryView* menu = militaryView_.get();
        engine::Array* buttons = buttonsInFlight(menu);
        const int n = static_cast<int>(countOf(buttons));
        if (flyInIndex >= n) {
            opened(&isShowMilitaryView_, &militaryViewMark_);
            if (menu) {
                menu->setItemEnable(true);
                // Undoes the lock that militaryButtonAction set when the opening began.
                menu->setButtonsEnabled(true);
            }
            return;
        }
        const float w = menu->getContentSize().width;
        // True only on the first pass, since the index then jumps by three. With five buttons, the
        // first call sends 0 to 2 into the column and goes on to launch 3; its landing launches 4,
        // and the landing of 4 opens the menu.
        if (flyInIndex <= 2) {
            // The first three come at once into a column; with no more buttons the last of them
            // carries the next step.
            const int column = n < 3 ? n : 3;
            for (int i = 0; i < column; ++i) {
                engine::Node* button = nodeAt(buttons, static_cast<unsigned>(i));
                if (!button) continue;
                // The column stands 60 left of the menu's right edge, at heights 105, 175 and 245.
                engine::MoveTo* to = engine::MoveTo::create(0.08f, engine::Point(w - 60, 70.0f * i + 105));
                // With more than three buttons the row below carries the chain. A second callback
                // from the column would then advance the index twice.
                if (n <= 3 && i == column - 1) {
                    flyIn(button, engine::Point(w - 80, 0), to, true);
                } else {
                    button->setOpacity(255);
                    button->setPosition(w - 80, 0);
                    button->runAction(to);
                }
            }
            flyInIndex += 3;
            if (flyInIndex >= n) return;
        }
        const int k = flyInIndex++;
        // For button 3 the offset 95 * 3 - 285 is 0, so the row starts at w - 40 and lands at w -
        // 155. Button 4 lands 95 further left, at w - 250.
        if (engine::Node* button = nodeAt(buttons, static_cast<unsigned>(k)))
            flyIn(button, engine::Point(w - 40 - (95.0f * k - 285), 0), engine::MoveBy::create(0.08f, engine::Point(-115, 0)),
                  k == n - 1);
    }
}

// Takes closed side menus back to their resting state: buttons off the screen, mark 0, ready to
// open. It tells a menu to reset by its item flag and clears that flag, so when two menus close
// together the second call finds nothing left to do.
void WKMainUIView::changeState()
{
    WKInternalView* internal = internalView_.get();
    if (internal && internal->getItemEnable()) {
        engine::Array* buttons = internal->getButtonsArray();
        for (unsigned i = 0; i < countOf(buttons); ++i) {
            if (engine::Node* button = nodeAt(buttons, i)) button->setPosition(-1000, 0);
        }
        internal->setItemEnable(false);
        intenalViewMark_ = 0;
        delayMark_ = true;
    }
    WKMilitaryView* military = militaryView_.get();
    if (military && military->getItemEnable()) {
        engine::Array* buttons = military->getButtonsArray();
        for (unsigned i = 0; i < countOf(buttons); ++i) {
            if (engine::Node* button = nodeAt(buttons, i)) button->setPosition(1000, 0);
        }
        military->setItemEnable(false);
        // closeMilitaryMenu locked the buttons for the fade; they are unlocked now that they are
        // out of reach.
        military->setButtonsEnabled(true);
        militaryViewMark_ = 0;
        delayMark_ = true;
    }
}

// Ends both motions of the scene menu, and the mark tells which one: 0 means an opening has
// finished and becomes 1, while the -1 of a closing sends the menu back above the window and
// becomes 0.
void WKMainUIView::mainButtonCallBack()
{
    isShowMainButtonsView_ = true;
    if (mainButtonsView_) mainButtonsView_->setButtonsEnabled(true);
    if (markMainButtonsView_ == 0) {
        markMainButtonsView_ = 1;
        return;
    }
    if (mainButtonsView_)
        mainButtonsView_->setPosition(mainButtonsView_->getPosition().x, getContentSize().height + 100);
    markMainButtonsView_ = 0;
}

// Follows the same mark scheme as mainButtonCallBack. A closed column is put far outside the
// window: at a scale of 0.5 its y becomes 5000.
void WKMainUIView::CDLablesViewCallBack()
{
    isShowCDLabelsView_ = true;
    if (markShowCDLablesView_ == 0) {
        markShowCDLablesView_ = 1;
        return;
    }
    if (cDLablesView_) cDLablesView_->setPosition(cDLablesView_->getPosition().x, cDLablesView_->getScaleY() * 10000);
    markShowCDLablesView_ = 0;
}

// Runs as the first step of the toggle's wobble, so the backdrop is there before the first button
// flies in.
void WKMainUIView::showInternalViewBg()
{
    if (internalView_) setVisibleIf(internalView_->getBgSprite(), true);
}

void WKMainUIView::showMilitaryViewBg() {}

void WKMainUIView::showMilitaryViewBg1()
{
    if (militaryView_) setVisibleIf(militaryView_->getBgSprite1(), true);
}
