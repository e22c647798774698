// The farm tile: its pictures by state, its flag and the farm panel it opens.
#include "resources/WKWorldFarm.h"

#include "core/WKResourceManager.h"
#include "core/mapValues.h"
#include "resources/WKWorldFarmPanel.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {
const char kFarmPanel[] = "ui/shijie_nongchang";
const char kTapSound[] = "music/anniu.mp3";
const char kTilePicture[] = "z1image63.png";
const char kNamePicture[] = "z1image73.png";
const char kFlagPicture[] = "b1image22.png";
constexpr float kWidth = 64;
constexpr float kHeight = 46;

// Sets a loaded frame on the sprite; unknown and refused names change nothing.
void showFrame(engine::Sprite* sprite, const std::string& frameName)
{
    // The name is checked before the lookup, so a refused name never reaches the resource manager.
    if (!sprite || !isPlainAssetName(frameName)) return;
    if (engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(frameName.c_str()))
        sprite->setDisplayFrame(frame);
}

// A sprite of the frame, or an empty one when the frame is not loaded.
engine::Sprite* frameSprite(const char* frame)
{
    // `init` positions and adds the result without checking it, so a frame that is not loaded
    // still has to give a node. The empty sprite keeps its place, and `setIcon` or `setName` can
    // give it a picture later.
    engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    return sprite ? sprite : engine::Sprite::create();
}
}  // namespace

WKWorldFarm* WKWorldFarm::create()
{
    // `new` gives the first reference. A failed `init` drops it at once, while success hands it to
    // the autorelease pool, so the caller must add or retain the tile before the pool drains.
    auto* farm = new WKWorldFarm();
    if (!farm->init()) {
        farm->release();
        return nullptr;
    }
    farm->autorelease();
    return farm;
}

WKWorldFarm::WKWorldFarm() = default;
WKWorldFarm::~WKWorldFarm() = default;

bool WKWorldFarm::init()
{
    // The base button has to be ready before the calls below set its opacity, touch handling,
    // background and size.
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The node takes its own taps: one that did not would be passed over by the hit test and
    // the map under it would get the tap. The scroll view around it still scrolls on a drag.
    setSwallowsTouches(true);
    setZoomOnTouchDown(true);
    // The tap is reported on release inside the button, so a press that slides off the tile opens
    // nothing.
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKWorldFarm::touchAction),
                                        engine::kControlEventTouchUpInside);
    if (engine::Scale9Sprite* background = WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(kTilePicture))
        setBackgroundSpriteForState(background, engine::kControlStateNormal);
    // The size is set before it is read back, because every child below is placed from it. With a
    // content size of 64 x 46 the picture sits at (32, 23), the name picture at (32, 0) and the
    // flag at (5, 41).
    setPreferredSize(engine::Size(kWidth, kHeight));
    const engine::Size size = getContentSize();

    // Each picture goes through its setter first, since the lines after it work through the
    // member. The member's reference lets `setIcon`, `setName` and `updateInfo` reach the sprite
    // later.
    setIconImage(frameSprite(kTilePicture));
    iconImage_->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(iconImage_.get(), 2);
    setNameImage(frameSprite(kNamePicture));
    nameImage_->setPosition(engine::Point(size.width / 2, 0));
    addChild(nameImage_.get(), 2);
    setFlagImage(frameSprite(kFlagPicture));
    flagImage_->setScale(1);
    flagImage_->setAnchorPoint(engine::Point(0, 0.5f));
    flagImage_->setPosition(engine::Point(5, size.height - 5));
    // Hidden until `updateInfo` finds a flag text in the row.
    flagImage_->setVisible(false);
    addChild(flagImage_.get(), 2);
    WKLabel* label = WKLabel::create("旗", "Helvetica", 12);
    // `updateInfo` uses the label unchecked, so a tile without one must not come into being:
    // `create` then releases the half-built tile and returns null.
    if (!label) return false;
    label->setColor(engine::Color3B(0, 0, 0));
    const engine::Size flag = flagImage_->getContentSize();
    label->setPosition(engine::Point(flag.width / 2 - 4, flag.height / 2 + 2));
    // The label is a child of the flag, not of the tile: its position is in the flag's own space,
    // and hiding the flag hides the text too.
    flagImage_->addChild(label, 2);
    setFlagLabel(label);
    return true;
}

const char* WKWorldFarm::getClassName() const
{
    return "WKWorldFarm";
}

engine::Sprite* WKWorldFarm::getIconImage() const { return iconImage_; }
void WKWorldFarm::setIconImage(engine::Sprite* sprite) { iconImage_ = sprite; }
engine::Sprite* WKWorldFarm::getNameImage() const { return nameImage_; }
void WKWorldFarm::setNameImage(engine::Sprite* sprite) { nameImage_ = sprite; }
engine::Sprite* WKWorldFarm::getFlagImage() const { return flagImage_; }
void WKWorldFarm::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKWorldFarm::getFlagLabel() const { return flagLabel_; }
void WKWorldFarm::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Dictionary* WKWorldFarm::getInfoDict() const { return infoDict_; }
void WKWorldFarm::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }

void WKWorldFarm::setIcon(const std::string& frameName)
{
    showFrame(iconImage_.get(), frameName);
}

void WKWorldFarm::setName(const std::string& frameName)
{
    showFrame(nameImage_.get(), frameName);
}

// `setNormalImage` and `setDisenabledImage` only store names; the picture changes here. Set them
// before this call or before `updateInfo`, or the tile keeps the picture it had.
void WKWorldFarm::setEnabledWithImage(bool enabled)
{
    setEnabled(enabled);
    const std::string& frame = enabled ? normalImage_ : disenabledImage_;
    if (!frame.empty()) showFrame(iconImage_.get(), frame);
}

// `setInfoDict` stores the row without redrawing, so call this after each new row and after the
// two state pictures are set.
void WKWorldFarm::updateInfo()
{
    if (!infoDict_) return;
    const std::string flag = mapText(infoDict_.get(), "flag");
    if (!flag.empty()) {
        flagImage_->setVisible(true);
        flagLabel_->setString(flag);
    } else {
        // Only the visibility changes; the label keeps its former text, which is replaced before
        // the flag shows again.
        flagImage_->setVisible(false);
    }
    // Compared as text: exactly "1" makes the farm operable, and any other value hides the name
    // picture and disables the tile.
    const bool operable = mapText(infoDict_.get(), "operable") == "1";
    nameImage_->setVisible(operable);
    setEnabledWithImage(operable);
}

void WKWorldFarm::touchAction(engine::Object*, unsigned)
{
    // The sound comes before the row check, so a tap on a tile without a row is still heard.
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    if (!infoDict_) return;
    // The count is written into the shared row before the panel is created from it. With
    // "maximposenum" 5 and "imposenum" 2, "leftimposenum" becomes 3. The other branch removes the
    // key so that no count from an earlier tap stays in the row.
    if (infoDict_->objectForKey("imposeable"))
        setMapInt(infoDict_.get(), "leftimposenum",
                  mapInt(infoDict_.get(), "maximposenum") - mapInt(infoDict_.get(), "imposenum"));
    else
        infoDict_->removeObjectForKey("leftimposenum");
    if (WKWorldFarmPanel* panel = WKWorldFarmPanel::create(kFarmPanel, infoDict_.get())) panel->show();
}
