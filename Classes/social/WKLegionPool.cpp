// The legion badge tile.
#include "social/WKLegionPool.h"

#include "framework/plainIds.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

// Builds a badge tile once in init and refills it through setItem each time it is given another
// record. Frames and labels exist from the start, while the icon sprite is created with the first
// picture that loads and then only changes its texture. Selection is separate from the record:
// setItem leaves the frames alone, so a caller reusing a tile must also call setCellSelected.
constexpr float kTileSide = 102;

std::string textAt(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

WKLegionPool* WKLegionPool::create()
{
    return engine::createAutoreleased<WKLegionPool>();
}

WKLegionPool::WKLegionPool() = default;

WKLegionPool::~WKLegionPool() = default;

const char* WKLegionPool::getClassName() const
{
    return "WKLegionPool";
}

engine::Sprite* WKLegionPool::getLegionIcon() const { return legionIcon_; }
void WKLegionPool::setLegionIcon(engine::Sprite* icon) { legionIcon_ = icon; }
engine::LabelTTF* WKLegionPool::getBadgeLabelShadow() const { return badgeLabelShadow_; }
void WKLegionPool::setBadgeLabelShadow(engine::LabelTTF* label) { badgeLabelShadow_ = label; }
engine::LabelTTF* WKLegionPool::getBadgeLabel() const { return badgeLabel_; }
void WKLegionPool::setBadgeLabel(engine::LabelTTF* label) { badgeLabel_ = label; }
engine::Sprite* WKLegionPool::getSelectedFrame() const { return selectedFrame_; }
void WKLegionPool::setSelectedFrame(engine::Sprite* frame) { selectedFrame_ = frame; }
engine::Sprite* WKLegionPool::getNormalFrame() const { return normalFrame_; }
void WKLegionPool::setNormalFrame(engine::Sprite* frame) { normalFrame_ = frame; }
engine::Dictionary* WKLegionPool::getItem() const { return item_; }

bool WKLegionPool::init()
{
    // Nothing is added when the base button fails, and create then yields no tile.
    if (!ControlButton::init()) return false;
    setPreferredSize(engine::Size(kTileSide, kTileSide));
    setZoomOnTouchDown(false);
    const engine::Size size = getContentSize();

    if (engine::Sprite* normal = engine::Sprite::create("ui/ccbResources/weipai/weipai_pic_shangrendi.png")) {
        normal->setAnchorPoint(engine::Point(0, 0));
        normal->setPosition(engine::Point(2, 0));
        addChild(normal);
        setNormalFrame(normal);
    }
    // Each frame is optional: a picture that does not load leaves its field null, and
    // setCellSelected checks for that.
    if (engine::Sprite* selected = engine::Sprite::create("ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png")) {
        selected->setAnchorPoint(engine::Point(0, 0));
        selected->setPosition(engine::Point(0, 4));
        selected->setVisible(false);
        selected->setScale(0.7f);
        // Order 99 keeps the mark above the labels at 1 and the icon at the default order.
        addChild(selected, 99);
        setSelectedFrame(selected);
    }
    cellSelected_ = false;

    // Shared by both labels so the shadow sits behind the text; a content size of 102 x 102 gives
    // the point (36, 40).
    const engine::Point labelPlace(size.width / 2 - 15, size.height / 2 - 11);
    if (engine::LabelTTF* shadow = engine::LabelTTF::create(" ", "Helvetica-Bold", 40)) {
        shadow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        shadow->setPosition(labelPlace);
        shadow->setColor(engine::Color3B(0, 0, 0));
        addChild(shadow, 1);
        setBadgeLabelShadow(shadow);
    }
    if (engine::LabelTTF* label = engine::LabelTTF::create(" ", "Helvetica", 39)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(labelPlace);
        label->setColor(engine::Color3B(255, 255, 190));
        addChild(label, 1);
        setBadgeLabel(label);
    }
    return true;
}

void WKLegionPool::setCellSelected(bool selected)
{
    // Exactly one of the two frames is visible after this, provided both were loaded.
    if (selectedFrame_) selectedFrame_->setVisible(selected);
    if (normalFrame_) normalFrame_->setVisible(!selected);
    cellSelected_ = selected;
}

std::string WKLegionPool::badgePicture(const std::string& level)
{
    int value = 0;
    // The number is rebuilt from the parsed value, so text from a reply cannot put other
    // characters into the path; level "3" gives "lbadge3.png".
    if (!plainIdOf(level, &value)) return std::string();
    return "ui/ccbResources/juntuan/lbadge" + std::to_string(value) + ".png";
}

void WKLegionPool::setItem(engine::Dictionary* record)
{
    // Stored even when null, so getItem of a hidden tile does not return the former record.
    item_ = record;
    if (!record) {
        setVisible(false);
        return;
    }
    const std::string badge = textAt(record, "badage");
    if (badgeLabelShadow_) badgeLabelShadow_->setString(badge);
    if (badgeLabel_) badgeLabel_->setString(badge);

    const std::string level = textAt(record, "badagelv");
    const std::string picture = badgePicture(level);
    // A reused tile shows this legion's badge or none, never the one of the legion before.
    bool shown = false;
    if (picture.empty()) {
        engine::log("legion: a badge level is no plain integer (%s)", level.c_str());
    } else if (legionIcon_) {
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(picture)) {
            legionIcon_->setTexture(texture);
            // The rectangle must follow the new texture, or a picture of another size would be
            // cropped or stretched to the earlier one's area.
            legionIcon_->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
            shown = true;
        }
    } else if (engine::Sprite* icon = engine::Sprite::create(picture)) {
        shown = true;
        const engine::Size size = getContentSize();
        icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
        icon->setPosition(engine::Point(size.width / 2 - 13, size.height / 2 - 15));
        icon->setScale(0.9f);
        addChild(icon);
        setLegionIcon(icon);
    }
    // With shown still false this hides an icon left from an earlier record, while the labels stay
    // visible.
    if (legionIcon_) legionIcon_->setVisible(shown);
    // Undoes the hiding done by an earlier null record.
    setVisible(true);
}
