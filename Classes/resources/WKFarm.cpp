// The farm marker.
#include "resources/WKFarm.h"

#include "core/WKResourceManager.h"
#include "resources/WKFarmInfoPanel.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

// Shows the crop and the holder of one plot and opens the plot's panel on a tap. The badge and the
// holder parts are laid out once in init; updateInfo and clearInfo then change the record and the
// holder display. The stored record links display and tap, since a tap without one does nothing.
WKFarm* WKFarm::create()
{
    auto* farm = new WKFarm();
    if (!farm->init()) {
        farm->release();
        return nullptr;
    }
    farm->autorelease();
    return farm;
}

WKFarm::WKFarm()
{
    sites::retainSitePack();
}

WKFarm::~WKFarm()
{
    sites::releaseSitePack();
}

const char* WKFarm::getClassName() const
{
    return "WKFarm";
}

bool WKFarm::init()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    if (!initMarker(resources->getCCScale9SpriteFromSpriteFrames("tiankuang_pic_tian1.png"), engine::Size(129, 74)))
        return false;
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKFarm::touchAction),
                                        engine::kControlEventTouchUpInside);
    // Read only after initMarker has sized the marker, because the parts are placed from its
    // centre: 129 x 74 puts the crop badge at (49.5, 27).
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    WKLabel* crop = nullptr;
    engine::Sprite* badge = sites::cropBadge(engine::Point(w / 2 - 15, h / 2 - 10), &crop);
    addChild(badge, 1);
    setCropImg(badge);
    if (crop) setCropLabel(crop);
    addHolderParts("", 14, 13, engine::Point(w / 2 - 8, h / 2 - 10));
    return true;
}

// --- Properties ---

engine::Sprite* WKFarm::getCropImg() const { return cropImg_; }
void WKFarm::setCropImg(engine::Sprite* sprite) { cropImg_ = sprite; }
WKLabel* WKFarm::getCropLabel() const { return cropLabel_; }
void WKFarm::setCropLabel(WKLabel* label) { cropLabel_ = label; }
engine::String* WKFarm::getBgImgPic() const { return bgImgPic_; }
void WKFarm::setBgImgPic(engine::String* picture) { bgImgPic_ = picture; }

// --- Display ---

void WKFarm::updateInfo(engine::Dictionary* record)
{
    const int cooldown = sites::intAt(record, "cd");
    // The remaining time goes stale as soon as it is stored, so the end is kept as well; the panel
    // later works out its remaining text from "endcd". The record may be null, which is tested
    // before writing.
    if (record && cooldown > 0)
        record->setObject(sites::decimal(sites::endFromRemaining(cooldown)), "endcd");
    setInfoDict(record);
    // The background stays the one the farm map set from its data file.
    if (resetHolder(record, "flag") == sites::kLocalPower) return;
    // Not reached for a plot of the local power, which shows no holder beyond what resetHolder
    // left.
    showHolder(sites::intAt(record, "playerid") == sites::playerId(), sites::intAt(record, "mode") == 1);
}

void WKFarm::clearInfo()
{
    // Dropping the record is also what makes touchAction ignore further taps.
    setInfoDict(nullptr);
    hideHolder();
}

// --- Tap and reply ---

void WKFarm::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfoDict();
    if (!record) return;
    engine::AudioEngine::sharedEngine()->playEffect(sites::kMarkerSound);
    // Added at tap time, because an update replaces the record and the new one need not carry the
    // picture. It has to be in before the panel is created from the record.
    if (bgImgPic_) record->setObject(bgImgPic_.get(), "bgImgPic");
    if (WKFarmInfoPanel* panel = WKFarmInfoPanel::create("ui/diqu_nongtian", record)) panel->show();
}
