// The commission's gold switch.
#include "shop/WKWeipaiGoldControl.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kSwitchOff = "ui/ccbResources/tongyong/btn_kaiqi.png";
constexpr const char* kSwitchOn = "ui/ccbResources/tongyong/btn_guanbi.png";

// A null parent and a missing sibling are both skipped, so the caller can run before this control
// is attached or in a layout that lacks one of the buttons.
void setSiblingVisible(engine::Node* parent, int tag, bool visible)
{
    if (engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr) node->setVisible(visible);
}

}  // namespace

WKWeipaiGoldControl* WKWeipaiGoldControl::create()
{
    return engine::createAutoreleased<WKWeipaiGoldControl>();
}

const char* WKWeipaiGoldControl::getClassName() const
{
    return "WKWeipaiGoldControl";
}

bool WKWeipaiGoldControl::init()
{
    if (!WKControl::init()) return false;
    setContentSize(engine::Size(288, 212));
    return true;
}

// The data is stored first because sendAction() writes its flags into the stored value. The switch
// is looked up by tag and may still be null here, since it is made only when "gold" first reads 1.
void WKWeipaiGoldControl::reloadData(engine::Dictionary* data)
{
    setDictValue(data);
    auto* button = dynamic_cast<WKButton*>(getChildByTag(kSwitchTag));
    if (integerForKey(data, "gold") != 1) {
        // Gold not offered any more: the switch goes off with it, so gold only comes on again
        // by the player's own tap.
        if (button) button->setSelected(false);
        // Reported even when no switch exists, so the flags and the sibling buttons still settle
        // on the off state.
        sendAction(false);
        return;
    }
    // A switch from an earlier reload is kept with its selected state, so the player's choice
    // survives a new reply as long as "gold" stays 1.
    if (!button) {
        button = WKButton::create();
        if (!button) return;
        if (engine::Scale9Sprite* off = engine::Scale9Sprite::create(kSwitchOff)) {
            button->setBackgroundSpriteForState(off, engine::kControlStateNormal);
        }
        if (engine::Scale9Sprite* on = engine::Scale9Sprite::create(kSwitchOn)) {
            button->setBackgroundSpriteForState(on, engine::kControlStateSelected);
        }
        button->setPreferredSize(engine::Size(140, 58));
        button->setContentSize(engine::Size(140, 58));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWeipaiGoldControl::buttonTapped),
            engine::kControlEventTouchDown);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(0, 0));
        addChild(button, 0, kSwitchTag);
    }
    sendAction(button->isSelected());
}

// The button's own selected state is the only record of the choice: it is flipped first, then read
// back and reported.
void WKWeipaiGoldControl::buttonTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<WKButton*>(getChildByTag(kSwitchTag));
    if (!button) return;
    button->setSelected(!button->isSelected());
    sendAction(button->isSelected());
}

// The flags go in before the event is sent, so a value-changed handler that reads the data value
// finds the new state. Exactly one of the two sibling buttons is asked to show: with on true, 124
// appears and 123 hides.
void WKWeipaiGoldControl::sendAction(bool on)
{
    // Without a stored value a new dictionary is started, and setDictValue() below makes it the
    // data value.
    engine::Dictionary* value = getDictValue() ? getDictValue() : engine::Dictionary::create();
    const char* flag = on ? "1" : "0";
    value->setObject(engine::String::create(flag), "allowgold");
    value->setObject(engine::String::create(flag), "gold");
    setDictValue(value);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    setSiblingVisible(getParent(), kSilverButtonTag, !on);
    setSiblingVisible(getParent(), kGoldButtonTag, on);
}
