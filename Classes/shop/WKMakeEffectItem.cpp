// A weaving workshop item.
#include "shop/WKMakeEffectItem.h"

#include "framework/WKButton.h"
#include "shop/WKMakeEffectControl.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kHighlight = "ui/ccbResources/fangzhi/fangzhi_pic_liangkuang.png";
// Serves both the pressed and the selected state, so a chosen item looks the same as one being
// touched.
constexpr const char* kChosen = "ui/ccbResources/fangzhi/fangzhi_pic_liangkuangxuanzhong.png";

}  // namespace

WKMakeEffectItem* WKMakeEffectItem::create(int id)
{
    return engine::createAutoreleased<WKMakeEffectItem>(id);
}

const char* WKMakeEffectItem::getClassName() const
{
    return "WKMakeEffectItem";
}

bool WKMakeEffectItem::init(int id)
{
    if (!WKControl::init()) return false;
    // The id is also the button's tag and part of the picture's file name, so it has to match the
    // merchant's id.
    merchantId_ = id;
    // The item's own area is its button's, so touches find the button inside it.
    setContentSize(engine::Size(42, 44));
    // Starts hidden; the control's reloadData shows it for merchants in the page data. An image
    // that fails to load leaves the item without a frame but does not fail init.
    if (engine::Sprite* frame = engine::Sprite::create(kHighlight)) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(engine::Point(1, -7));
        frame->setVisible(false);
        addChild(frame, 0, kHighlightTag);
    }
    WKButton* button = WKButton::create();
    if (!button) return false;
    if (engine::Scale9Sprite* lit = engine::Scale9Sprite::create(kChosen)) {
        button->setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
    }
    if (engine::Scale9Sprite* chosen = engine::Scale9Sprite::create(kChosen)) {
        button->setBackgroundSpriteForState(chosen, engine::kControlStateSelected);
    }
    button->setPreferredSize(engine::Size(42, 44));
    button->setContentSize(engine::Size(42, 44));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKMakeEffectItem::buttonTapped), engine::kControlEventTouchUpInside);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(-1, -7.6f));
    // The control finds this button by the id as tag, both to select it and to clear the
    // selection; another tag would break the choice.
    addChild(button, 0, id);
    // Id 3 loads "fangzhieffect3.png". The picture is placed at z-order 1, above the button at 0,
    // and a missing file only leaves it out.
    const std::string effect = "ui/ccbResources/fangzhi/fangzhieffect" + std::to_string(id) + ".png";
    if (engine::Sprite* picture = engine::Sprite::create(effect)) {
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(engine::Point(7, 7));
        addChild(picture, 1, kEffectTag);
    }
    return true;
}

WKMakeEffectControl* WKMakeEffectItem::getOwner() const { return owner_.get(); }
void WKMakeEffectItem::setOwner(WKMakeEffectControl* owner) { owner_ = owner; }

void WKMakeEffectItem::buttonTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The owner may be gone or not yet set, so it is checked before use.
    if (WKMakeEffectControl* owner = owner_.get()) owner->buttonTapped(this, false);
    // The guide is told after the owner has handled the choice, so it meets the new selection; a
    // sender that is no node is passed as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}
