// The area information strips' shared construction and texts.
#include "worldmap/areaInfoStrip.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "framework/WKLabel.h"
#include "worldmap/worldMapData.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace {
const char kBackground[] = "ui/ccbResources/diqu/diqu_btn_diquxinxi.png";
const char kEnterPicture[] = "world_btn_zhencha.png";
// Distances of the four rows below the first one, 38 apart; on a background 320 high the label
// centres come to 240, 202, 164 and 126.
constexpr float kRowOffsets[4] = {0, 38, 76, 114};
}  // namespace

AreaInfoStripParts buildAreaInfoStrip(WKView* strip, const char* const firstTexts[4], engine::ControlSelector action)
{
    AreaInfoStripParts parts;
    const engine::Size size = strip->getContentSize();
    parts.background = engine::Sprite::create(kBackground);
    // An empty sprite takes the place of a picture that can't be created, so the labels still have
    // a parent and the size read below has an object to come from.
    if (!parts.background) parts.background = engine::Sprite::create();
    parts.background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    parts.background->setPosition(engine::Point(size.width / 2, size.height / 2 + 10));
    strip->addChild(parts.background, 2);
    const engine::Size back = parts.background->getContentSize();
    for (int i = 0; i < 4; ++i) {
        WKLabel* label = WKLabel::create(firstTexts[i], "Helvetica", 20);
        // A label that can't be created leaves its slot in `parts.labels` null, and the rows after
        // it keep their own places; whoever changes the texts later has to allow for the gap.
        if (!label) continue;
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setColor(engine::Color3B(255, 255, 255));
        label->setPosition(engine::Point(back.width / 2, back.height - 70 - kRowOffsets[i] - 10));
        parts.background->addChild(label, 3);
        parts.labels[i] = label;
    }
    parts.enter = WKButton::createGreenButtonWithInfo(nullptr);
    if (parts.enter) {
        parts.enter->setZoomOnTouchDown(true);
        parts.enter->setPreferredSize(engine::Size(163, 78));
        WKResourceManager* resources = WKResourceManager::sharedInstance();
        // Both states get the same picture, so a press shows through the zoom set above and not
        // through a change of image. A picture is requested per state because each state is given
        // its own sprite.
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(kEnterPicture))
                parts.enter->setBackgroundSpriteForState(picture, state);
        }
        // With the anchor at the top centre, the position names the middle of the button's upper
        // edge. The button is a child of the strip, not of the background, though the numbers are
        // taken from the background's size.
        parts.enter->setAnchorPoint(engine::Point(0.5f, 1));
        parts.enter->setPosition(engine::Point(back.width / 2 + 3, back.height / 2 - 66));
        // The strip is the target of the touch, so `action` has to be a method of the strip's own
        // class.
        parts.enter->addTargetWithActionForControlEvents(strip, action, engine::kControlEventTouchUpInside);
        strip->addChild(parts.enter, 3);
    }
    return parts;
}

std::string prosperityText(engine::Dictionary* area)
{
    return formatMapText("繁荣:%s", mapText(area, "prosperity").c_str());
}

std::string specialityText(engine::Dictionary* area)
{
    return formatMapText("特色:%s", areaTypeName(mapInt(area, "areatype")));
}

std::string priceText(engine::Dictionary* area)
{
    // The doubled sign prints one per cent sign: an "areaprice" of 95 reads "物价:95%".
    return formatMapText("物价:%s%%", mapText(area, "areaprice").c_str());
}

std::string newAreaKindText(engine::Dictionary* area)
{
    // The order decides where several marks apply: type 10 wins over a "kfzone" of 1, and both win
    // over a special good. An area of type 10 that also names a good is still a capital.
    if (mapInt(area, "areatype") == 10) return "类型:都城区";
    if (mapInt(area, "kfzone") == 1) return "类型:开发区";
    if (!mapText(area, "specialgoodname").empty()) return "类型:贸易区";
    return "类型:普通区";
}
