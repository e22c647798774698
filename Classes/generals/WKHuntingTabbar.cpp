/*
 * Turns a touch-down on a tab into a change of its bar's selection, sound state and string value.
 * The bar owns what the tabs share: which one is selected, whether the next selection is silent
 * and which effect played last. A tab reaches its bar through a weak reference while the bar holds
 * the selected tab strongly, so the two do not keep each other alive. The target and mark tag must
 * be set before the first click.
 */
#include "generals/WKHuntingTabbar.h"

#include "generals/WKHuntingView.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kPictureFolder = "ui/ccbResources/wujiangmokuai/shoulie_btn_";

std::string tabPicture(int index, const char* state)
{
    // Picture names count from 1 and tabs from 0: index 0 with "normal" ends in
    // "shoulie_btn_1normal.png".
    return kPictureFolder + std::to_string(index + 1) + state + ".png";
}

}  // namespace

WKHuntingTabbar* WKHuntingTabbar::create(int index) { return engine::createAutoreleased<WKHuntingTabbar>(index); }

WKHuntingTabbar::WKHuntingTabbar() = default;
WKHuntingTabbar::~WKHuntingTabbar() = default;

const char* WKHuntingTabbar::getClassName() const { return "WKHuntingTabbar"; }

bool WKHuntingTabbar::init(int index)
{
    if (!WKButton::init()) return false;
    if (index >= 0 && index < WKHuntingView::kTabCount) {
        engine::Scale9Sprite* normal = engine::Scale9Sprite::create(tabPicture(index, "normal"));
        if (normal) {
            setBackgroundSpriteForState(normal, engine::kControlStateNormal);
            setPreferredSize(normal->getOriginalSize());
        }
        if (engine::Scale9Sprite* lit = engine::Scale9Sprite::create(tabPicture(index, "highlighted")))
            setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
        // The selected state reuses the highlighted picture, through a second sprite of its own.
        if (engine::Scale9Sprite* chosen = engine::Scale9Sprite::create(tabPicture(index, "highlighted")))
            setBackgroundSpriteForState(chosen, engine::kControlStateSelected);
        if (engine::Scale9Sprite* off = engine::Scale9Sprite::create(tabPicture(index, "disabled")))
            setBackgroundSpriteForState(off, engine::kControlStateDisabled);
    }
    setAnchorPoint(engine::Point(0, 0));
    const engine::ControlSelector click = engine::selector<engine::ControlSelector>(&WKHuntingTabbar::btnClickForEvents);
    // Removing the action before adding it leaves one registration, so a touch-down runs the click
    // once.
    removeTargetWithActionForControlEvents(this, click, engine::kControlEventTouchDown);
    addTargetWithActionForControlEvents(this, click, engine::kControlEventTouchDown);
    title_ = engine::LabelTTF::create();
    return true;
}

engine::LabelTTF* WKHuntingTabbar::getTitle() const { return title_; }
void WKHuntingTabbar::setTitle(engine::LabelTTF* title) { title_ = title; }
WKHuntingView* WKHuntingTabbar::getTarget() const { return target_.get(); }
void WKHuntingTabbar::setTarget(WKHuntingView* bar) { target_ = bar; }

void WKHuntingTabbar::btnClickForEvents(engine::Object*, unsigned) { btnClick(); }

void WKHuntingTabbar::btnClick()
{
    WKHuntingView* bar = target_.get();
    if (!bar) return;
    // The bar's flag starts true and is used up here: the automatic pick of tab 0 is silent, a
    // later touch on tab 2 sounds, and touching tab 2 again does not.
    if (bar->getSoundConfine()) {
        bar->setSoundConfine(false);
    } else if (!isSelected()) {
        engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
        audio->stopEffect(bar->getSoundID());
        bar->setSoundID(audio->playEffect(kClickSound));
    }
    // Deselecting comes first because the previous tab may be this one; in the reverse order a
    // repeated click would leave it unselected.
    if (WKHuntingTabbar* previous = bar->getHuntingBar()) previous->setSelected(false);
    setSelected(true);
    bar->setHuntingBar(this);
    // The mode goes out last, when the bar already returns this tab as selected; mark tag 2
    // publishes "2".
    bar->setStringValue(engine::String::createWithFormat("%d", markTag_));
}
