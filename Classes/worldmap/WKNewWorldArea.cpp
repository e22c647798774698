// The new-world area picture.
#include "worldmap/WKNewWorldArea.h"

#include "core/WKResourceManager.h"
#include "worldmap/worldMapData.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/SpriteFrame.h"

// Builds an area picture from a cached sprite frame, swaps it for the frame of the holding nation
// and blinks it while selected. updateInfo reads the frame prefix and the area entry, so setBgImg
// and setInfoDict have to come before it. selectAnimation and stopSelectAnimation share one action
// tag, so the blink can be restarted or ended without keeping a pointer to it.
WKNewWorldArea* WKNewWorldArea::create(const std::string& frameName)
{
    if (!isPlainAssetName(frameName)) return nullptr;
    engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(frameName.c_str());
    if (!frame) return nullptr;
    auto* area = new WKNewWorldArea();
    if (!area->initWithSpriteFrame(frame)) {
        area->release();
        return nullptr;
    }
    area->initInfo(engine::Point());
    area->autorelease();
    return area;
}

WKNewWorldArea::WKNewWorldArea() = default;
WKNewWorldArea::~WKNewWorldArea() = default;

const char* WKNewWorldArea::getClassName() const
{
    return "WKNewWorldArea";
}

engine::String* WKNewWorldArea::getBgImg() const { return bgImg_; }
void WKNewWorldArea::setBgImg(engine::String* prefix) { bgImg_ = prefix; }
engine::Dictionary* WKNewWorldArea::getInfoDict() const { return infoDict_; }
void WKNewWorldArea::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }

void WKNewWorldArea::initInfo(const engine::Point&)
{
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setInfoDict(engine::Dictionary::create());
}

void WKNewWorldArea::updateInfo()
{
    if (!bgImg_) return;
    // With the prefix "area5_" and nation 2 the name is "area5_2.png".
    const std::string name = formatMapText("%s%d.png", bgImg_->getCString(), mapInt(infoDict_.get(), "nation"));
    if (!isPlainAssetName(name)) return;
    engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(name.c_str());
    if (!frame) return;
    // The anchor is read before the swap and put back after it, so a frame change cannot shift the
    // picture.
    const engine::Point anchor = getAnchorPoint();
    setDisplayFrame(frame);
    setAnchorPoint(anchor);
}

void WKNewWorldArea::selectAnimation()
{
    // Ending a running blink first keeps two fades from working on the opacity at once. One cycle
    // lasts a second, half down to 0 and half back to 255.
    stopActionByTag(kBlinkTag);
    engine::Action* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5f, 255), nullptr));
    if (!blink) return;
    blink->setTag(kBlinkTag);
    runAction(blink);
}

void WKNewWorldArea::stopSelectAnimation()
{
    stopActionByTag(kBlinkTag);
    // The blink may stop mid-fade, so full opacity is restored here.
    setOpacity(255);
}
