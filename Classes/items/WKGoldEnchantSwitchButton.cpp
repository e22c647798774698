/*
 * Works as an on/off switch whose answer is the button's selected state: off keeps the record's
 * luck, on puts 100 in its place. `reloadData` builds the value dictionary from a record, and
 * `buttonAction` later updates it after a tap. Both send the value-changed event, so listeners can
 * read luck, price and use flag from the button's data. `showPictures` draws from the selected
 * state and `magic_`, so both must be set before it runs.
 */
#include "items/WKGoldEnchantSwitchButton.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/numbers.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kSelectedBackground = "ui/ccbResources/tongyong/btn_guanbi.png";
constexpr const char* kBestLuck = "ui/ccbResources/wupin/wunpin_pic_dajidali.png";
constexpr int kLuckPictureTag = 68;

engine::String* number(int value) { return engine::String::create(std::to_string(value)); }

}  // namespace

WKGoldEnchantSwitchButton* WKGoldEnchantSwitchButton::create()
{
    auto* button = new WKGoldEnchantSwitchButton();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    button->setMagicIcon(nullptr);
    button->setMagic(0);
    button->addTargetWithActionForControlEvents(
        button, engine::selector<engine::ControlSelector>(&WKGoldEnchantSwitchButton::buttonAction),
        engine::kControlEventTouchUpInside);
    button->setStringValue(engine::String::create("0"));
    if (engine::Scale9Sprite* selected = engine::Scale9Sprite::create(kSelectedBackground)) {
        button->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
    }
    return button;
}

const char* WKGoldEnchantSwitchButton::getClassName() const { return "WKGoldEnchantSwitchButton"; }

engine::Sprite* WKGoldEnchantSwitchButton::getMagicIcon() const { return magicIcon_; }
void WKGoldEnchantSwitchButton::setMagicIcon(engine::Sprite* sprite) { magicIcon_ = sprite; }

// The bounds are inclusive: 94 still gets the first picture, 95 and 96 the second, 97 and 98 the
// third, and 99 upward the one also shown while gold is on.
const char* WKGoldEnchantSwitchButton::luckPicture(int magic)
{
    if (magic <= 94) return "ui/ccbResources/wupin/wunpin_pic_xiaoji.png";
    if (magic <= 96) return "ui/ccbResources/wupin/wunpin_pic_zhongji.png";
    if (magic <= 98) return "ui/ccbResources/wupin/wunpin_pic_daji.png";
    return kBestLuck;
}

void WKGoldEnchantSwitchButton::reloadData(engine::Dictionary* data)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // VIP 3 is the first level that enables the button; without player info it stays disabled.
    setEnabled(player && player->getVip() > 2);
    const int magic = integerForKey(data, "magic");
    // A reload keeps the switch as it stands: "magic" 93 gives "magic_new" 93 while off and 100
    // while on.
    const bool on = isOn();
    setStringValue(number(on ? 1 : 0));
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(number(on ? 100 : magic), "magic_new");
    // One gold for each point short of 100: 93 costs 7, and 100 or more costs 0. The 64-bit
    // subtraction keeps a very negative "magic" from overflowing.
    values->setObject(number(clampToInt(std::max<int64_t>(0, 100 - int64_t(magic)))), "gold");
    values->setObject(engine::String::create("100"), "magic1");
    values->setObject(number(on ? 1 : 0), "use_gold");
    setDictValue(values);
    // A listener may drop the last other reference to the button, and members are still used after
    // the event.
    engine::Ref<WKGoldEnchantSwitchButton> keep(this);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    if (magic == magic_) return;
    magic_ = magic;
    showPictures();
}

void WKGoldEnchantSwitchButton::buttonAction(engine::Object*, unsigned)
{
    setSelected(!isSelected());
    const bool on = isOn();
    setStringValue(number(on ? 1 : 0));
    if (engine::Dictionary* values = getDictValue()) {
        values->setObject(number(on ? 1 : 0), "use_gold");
        // `magic_` still holds the luck of the last load, so switching off brings it back.
        values->setObject(number(on ? 100 : magic_), "magic_new");
    }
    showPictures();
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

void WKGoldEnchantSwitchButton::showPictures()
{
    // Clears both switch tags because the state may just have flipped, and repeats until no child
    // with the tag is left.
    for (int tag : {kOnTag, kOffTag, kLuckPictureTag}) {
        while (engine::Node* old = getChildByTag(tag)) old->removeFromParent();
    }
    if (magicIcon_) magicIcon_->removeFromParent();
    const bool on = isOn();
    if (engine::Sprite* mark = engine::Sprite::create(on ? kOnPicture : kOffPicture)) {
        mark->setPosition(engine::Point(110, 195));
        addChild(mark, 55, on ? kOnTag : kOffTag);
        setMagicIcon(mark);
    }
    if (engine::Sprite* luck = engine::Sprite::create(on ? kBestLuck : luckPicture(magic_))) {
        luck->setPosition(engine::Point(110, 150));
        addChild(luck, 0, kLuckPictureTag);
        // The icon ends up as the luck picture, or stays the switch mark when that picture does
        // not load.
        setMagicIcon(luck);
    }
}
