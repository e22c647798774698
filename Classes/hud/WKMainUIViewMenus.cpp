// The side menus and the scene menu: their toggles and backdrops, the taps that open and close
// them, and the closing of every open one.
#include "hud/WKMainUIView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/hudActions.h"
#include "hud/hudScreenCalls.h"
#include "hud/mainUIViewParts.h"
#include "widgets/WKCDTimerLabel.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// The size of a picture as loaded (a missing one gives the zero size).
engine::Size pictureSize(const char* picture)
{
    // The sprite is made only to read its size and is not added to the scene.
    engine::Sprite* sprite = makeSprite(picture);
    return sprite ? sprite->getContentSize() : engine::Size();
}

// A menu toggle or backdrop: a green button as large as its normal picture.
WKButton* pictureButton(WKMainUIView* hud, engine::ControlSelector handler, const engine::Point& anchor,
                        const char* normal, const char* highlighted)
{
    WKButton* button = greenButton(hud, handler);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    setPictures(button, normal, highlighted);
    button->setPreferredSize(pictureSize(normal));
    return button;
}

// A side-menu toggle's tap: the click; while no menu moves, the toggle's own step and the
// closing of every open menu; then the report to the tutorial.
template <class Step>
void sideMenuTap(WKMainUIView* hud, engine::Object* sender, bool menusIdle, Step step, bool closesArmySelection = false)
{
    // The click and the report happen on every tap, but the menus react only when none is moving.
    // A tap during a motion is thus heard and reported without disturbing the fly-in, which shares
    // a single index between the side menus.
    playHudClick();
    if (menusIdle) {
        // The step must run before the closing. A menu it closes is then at -1 and one it opens is
        // still at 0, so closeBtnView, which acts only on 1, passes over both and closes just the
        // other open menus. In the reverse order, a tap meant to close would find the mark already
        // at -1.
        step();
        hud->closeBtnView();
    }
    // The older war map's army selection closes with the military menu's toggle.
    if (closesArmySelection) callHudScreen(hudScreens::kOldWarMapCloseArmy);
    reportHudTap(sender);
}

}  // namespace

// Builds the toggles and their menus in an order that matters: later pieces read the positions of
// earlier ones, and a piece that could not be made counts as position 0. The cDLabelsButton_ has
// to exist before this runs, since the column at the end is placed by it.
void WKMainUIView::buildMenuToggles()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();

    // Backdrop and toggle share one handler, so a tap on either works the menu. The layers run
    // from the menu at 0 through the backdrop at 1 to the toggle at 2, which lets the buttons
    // slide out from behind.
    if (WKButton* backdrop = pictureButton(this, hudAction(&WKMainUIView::internalButtonAction),
                                           engine::Point(0, 0), "zhuui_pic_neizheng.png", "zhuui_pic_neizheng.png")) {
        backdrop->setScale(s);
        backdrop->setPosition(5 * sx, 5 * s);
        addChild(backdrop, 1);
        setInternalButtonBg(backdrop);
    }
    if (WKButton* toggle = pictureButton(this, hudAction(&WKMainUIView::internalButtonAction),
                                         engine::Point(0.5f, 0.5f), "zhuui_btn_piqiu.png", "zhuui_btn_piqiu.png")) {
        toggle->setScale(s);
        toggle->setZoomOnTouchDown(true);
        const engine::Size own = toggle->getPreferredSize();
        const float k = toggle->getScale();
        // The anchor is the centre, so half the scaled size is added to set the lower left corner
        // at 57 * s and 17 * s. A toggle 100 wide at a scale of 0.5 gets x = 25 + 28.5 = 53.5.
        toggle->setPosition(own.width * k / 2 + 60 * s - 3 * s, own.height * k / 2 + 20 * s - 3 * s);
        addChild(toggle, 2);
        setInternalButton(toggle);
    }
    if (WKInternalView* menu = WKInternalView::create()) {
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setScale(s);
        // The menu begins at the toggle's centre, which is where its buttons appear to come from.
        const float x = internalButton_ ? internalButton_->getPosition().x : 0;
        const float y = internalButtonBg_ ? internalButtonBg_->getPosition().y : 0;
        menu->setPosition(x, y + 10 * s);
        addChild(menu, 0);
        setInternalView(menu);
    }
    if (WKButton* military = pictureButton(this, hudAction(&WKMainUIView::militaryButtonAction),
                                           engine::Point(0.5f, 0.5f), "zhuui_pic_junshi.png", "zhuui_pic_junshi2.png")) {
        military->setZoomOnTouchDown(true);
        const engine::Size own = military->getPreferredSize();
        const float k = military->getScale();
        const float internalX = internalButton_ ? internalButton_->getPosition().x : 0;
        // The x mirrors the internal toggle across the window: with a width of 960 and that toggle
        // at 60, this one stands at 900 plus 8 * s.
        military->setPosition((window.width - internalX) + 8 * s, own.height * k / 2 + 20 * s + 3 * s);
        // The button starts hidden, yet militaryButtonAction still hands it to
        // startSideMenuOpening as the node that carries the opening.
        military->setVisible(false);
        addChild(military, 3);
        setMilitaryButton(military);
    }
    if (WKButton* sceneSwitch = greenButton(this, hudAction(&WKMainUIView::mainButtonsButtonAction))) {
        setPictures(sceneSwitch, "zhuui_pic_changjingqiehuandi.png", "zhuui_pic_changjingqiehuandi.png");
        sceneSwitch->setAnchorPoint(engine::Point(0, 0.5f));
        sceneSwitch->setPreferredSize(engine::Size(156, 60));
        sceneSwitch->setScale(s);
        sceneSwitch->setPosition(window.width / 2 + 50 * s, window.height - 40 * s);
        setmainButtonsButton(sceneSwitch);
        if (engine::Sprite* skin = makeSprite("zhuui_btn_zhucheng.png")) {
            skin->setPosition(37, sceneSwitch->getContentSize().height / 2);
            sceneSwitch->addChild(skin);
            setCurrentButtonSkin(skin);
        }
    }
    if (WKMainButtonsView* menu = WKMainButtonsView::create()) {
        menu->setScale(s);
        // The scene menu waits above the window's top edge, lined up with its switch.
        // mainButtonsButtonAction brings it down and mainButtonCallBack puts it back.
        const float x = mainButtonsButton_ ? mainButtonsButton_->getPosition().x : 0;
        menu->setPosition(x - 33 * s, window.height + 100 * s);
        addChild(menu, 0);
        setMainButtonsView(menu);
    }
    if (WKButton* delayTest = greenButton(this, hudAction(&WKMainUIView::delayShowPanel))) {
        setPictures(delayTest, "zhuui_btn_chuizi.png", "zhuui_btn_chuizi2.png");
        delayTest->setAnchorPoint(engine::Point(0.5f, 0.5f));
        delayTest->setPreferredSize(engine::Size(70, 80));
        delayTest->setScale(s);
        delayTest->setPosition(160 * s, window.height - 275 * s);
        delayTest->setVisible(false);
        addChild(delayTest, 2);
    }
    if (WKCDLabelsView* column = WKCDLabelsView::create()) {
        column->setScale(s);
        // The button's x in the frame's coordinates, scaled with the frame into the window.
        const float buttonX = cDLabelsButton_ ? cDLabelsButton_->getPosition().x * s : 0;
        // The column stands 160 * s to the left of the button. With the button at 200 and s at
        // 0.5, that is 100 - 80 = 20.
        column->setPosition(buttonX - 160 * s, window.height);
        addChild(column, 0);
        setCDLablesView(column);
    }
}

// The backdrop uses the same handler as the military button, so a tap on it opens and closes that
// menu too.
void WKMainUIView::buildMilitaryBackdrop()
{
    const float s = getMinWinScaleSize();
    WKButton* backdrop = pictureButton(this, hudAction(&WKMainUIView::militaryButtonAction), engine::Point(1, 0),
                                       "zhuui_pic_junshi.png", "zhuui_pic_junshi2.png");
    if (!backdrop) return;
    backdrop->setScale(s);
    backdrop->setPosition(getContentSize().width, 0);
    addChild(backdrop, 3);
    setMilitaryButtonBg(backdrop);
    // This is the scale that stands. The anchor is the lower right corner and sits in the window's
    // corner, so the picture shrinks towards that corner and leaves no gap.
    backdrop->setScale(0.8f * s);
}

// The mark -1 means closing. Until changeState sets it to 0, neither a tap on the toggle nor
// closeBtnView starts anything on this menu, so the fade is not begun twice.
void WKMainUIView::closeInternalMenu()
{
    intenalViewMark_ = -1;
    fadeOutAndReset(internalView_ ? internalView_->getButtonsArray() : nullptr);
}

// The buttons are locked before the fade so that they take no taps while they vanish; changeState
// unlocks them.
void WKMainUIView::closeMilitaryMenu()
{
    militaryViewMark_ = -1;
    if (militaryView_) militaryView_->setButtonsEnabled(false);
    fadeOutAndReset(militaryView_ ? militaryView_->getButtonsArray() : nullptr);
}

// The background's fade of 0.3 seconds carries the completion, while the buttons are gone after
// 0.2. The menu is therefore moved away only when nothing of it can be seen. If the menu is
// missing, the HUD waits out the same time itself.
void WKMainUIView::closeSceneMenu()
{
    markMainButtonsView_ = -1;
    engine::Array* buttons = mainButtonsView_ ? mainButtonsView_->getButtonsArray() : nullptr;
    if (mainButtonsView_) mainButtonsView_->setButtonsEnabled(false);
    fadeOutAndCall(mainButtonsView_ ? mainButtonsView_->getPanelBg() : nullptr, 0.3f, &WKMainUIView::mainButtonCallBack);
    for (unsigned i = 0; i < countOf(buttons); ++i) {
        if (engine::Node* button = nodeAt(buttons, i)) button->runAction(engine::FadeTo::create(0.2f, 0));
    }
}

// Closes what is fully open and nothing else. Menus at 0 are closed already or still opening, and
// those at -1 are on their way out, so calling this repeatedly starts no second fade.
void WKMainUIView::closeBtnView()
{
    if (intenalViewMark_ == 1) closeInternalMenu();
    if (militaryViewMark_ == 1) closeMilitaryMenu();
    if (markShowCDLablesView_ == 1) {
        // Set before the fade begins, so that CDLablesViewCallBack takes its closing path and not
        // the one for a finished opening.
        markShowCDLablesView_ = -1;
        fadeOutAndCall(cDLablesView_ ? cDLablesView_->getPanelBg() : nullptr, 0.3f, &WKMainUIView::CDLablesViewCallBack);
        engine::Array* labels = cDLablesView_ ? cDLablesView_->getCDTimerLabelArr() : nullptr;
        for (unsigned i = 0; i < countOf(labels); ++i) {
            // The array holds plain objects, so an entry that is not a timer label is passed over.
            if (auto* label = dynamic_cast<WKCDTimerLabel*>(labels->objectAtIndex(i)))
                label->runOwnAction(engine::FadeTo::create(0.2f, 0));
        }
        // The purchase button may be missing, and so may its title; only a title that exists is
        // faded along with the labels.
        WKButton* buy = cDLablesView_ ? cDLablesView_->getAddConstructButton() : nullptr;
        if (engine::Node* title = buy ? buy->getTitleLabel() : nullptr) title->runAction(engine::FadeTo::create(0.2f, 0));
    }
    if (markMainButtonsView_ == 1) closeSceneMenu();
}

// The flags are true at rest, whether a menu is open or closed, and false during a motion begun by
// its toggle. A fade begun by closeBtnView does not clear them and shows only in the mark -1.
bool WKMainUIView::allMenusIdle() const
{
    return isShowInternalView_ && isShowMilitaryView_ && isShowMainButtonsView_ && isShowCDLabelsView_;
}

// The mark decides: 1 closes the menu, 0 opens it, and -1 leaves the running fade alone.
void WKMainUIView::internalButtonAction(engine::Object* sender, unsigned)
{
    sideMenuTap(this, sender, allMenusIdle(), [this] {
        if (intenalViewMark_ == 1) {
            closeInternalMenu();
        } else if (intenalViewMark_ == 0) {
            // Clearing this flag makes the internal menu the one that actCallBack moves. It
            // returns to true only after the last button has landed.
            isShowInternalView_ = false;
            if (internalView_) internalView_->setItemEnable(false);
            startSideMenuOpening(internalButton_.get(), &WKMainUIView::showInternalViewBg);
        }
    });
}

// A call without a sender may start the opening even while the mark is -1, but it still closes an
// open menu, as that test comes first. The final argument makes the tap close the army selection
// as well, even when the menus are busy and the step is skipped.
void WKMainUIView::militaryButtonAction(engine::Object* sender, unsigned)
{
    sideMenuTap(this, sender, allMenusIdle(), [this, sender] {
        if (militaryViewMark_ == 1) {
            setVisibleIf(block_.get(), false);
            closeMilitaryMenu();
        } else if (militaryViewMark_ == 0 || !sender) {
            // The block is shown only when opening from the resting state, before the buttons set
            // off.
            if (militaryViewMark_ == 0) setVisibleIf(block_.get(), true);
            isShowMilitaryView_ = false;
            if (militaryView_) {
                // Both locks go on before the opening: the first keeps changeState from resetting
                // this menu, the second holds its buttons until actCallBack reports it open.
                militaryView_->setItemEnable(false);
                militaryView_->setButtonsEnabled(false);
            }
            // The background step given here is empty, so this menu opens without showing a
            // backdrop.
            startSideMenuOpening(militaryButton_.get(), &WKMainUIView::showMilitaryViewBg);
        }
    }, true);
}

// The scene menu slides as a whole and does not use the fly-in chain. A tap during another motion
// makes only the click and, unlike those of the side menus, is not reported.
void WKMainUIView::mainButtonsButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (!allMenusIdle()) return;
    // mainButtonCallBack sets this back to true at the end of either motion. If the mark is -1,
    // neither branch below runs, and the completion of the fade already under way restores the
    // flag.
    isShowMainButtonsView_ = false;
    WKMainButtonsView* menu = mainButtonsView_.get();
    if (markMainButtonsView_ == 0) {
        if (menu) {
            const float y = mainButtonsButton_ ? mainButtonsButton_->getPosition().y : 0;
            menu->setPosition(menu->getPosition().x, y);
            menu->setOpacity(255);
            // closeSceneMenu faded the background and the buttons to nothing, so their opacity is
            // restored before the menu comes into view.
            if (WKButton* bg = menu->getPanelBg()) bg->setOpacity(255);
            engine::Array* buttons = menu->getButtonsArray();
            for (unsigned i = 0; i < countOf(buttons); ++i) {
                if (engine::Node* button = nodeAt(buttons, i)) button->setOpacity(255);
            }
            // The menu first jumps to the switch's height and then slides down by its own height
            // plus 30, both scaled. From y 600 with a height of 200 and a scale of 0.5, it ends at
            // 600 - 115 = 485.
            const float target = y - (menu->getContentSize().height + 30) * getMinWinScaleSize();
            menu->runAction(engine::Sequence::create(
                engine::MoveTo::create(0.3f, engine::Point(menu->getPosition().x, target)),
                callBack(this, &WKMainUIView::mainButtonCallBack), nullptr));
        } else {
            // Without a menu the HUD waits as long as the slide would take, so that the flag and
            // the mark still move on.
            runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                               callBack(this, &WKMainUIView::mainButtonCallBack), nullptr));
        }
    } else if (markMainButtonsView_ == 1) {
        closeSceneMenu();
    }
    // The scene menu's own mark is 0 or -1 by now, so this closes only the other open menus.
    closeBtnView();
    reportHudTap(sender);
}
