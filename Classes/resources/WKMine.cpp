// The silver-mine marker.
#include "resources/WKMine.h"

#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "resources/WKMineInfoPanel.h"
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

// Draws one mine plot as a button with a crop badge and holder parts, and opens the details panel
// after a tap. updateInfo gives the marker its record and redraws from it; clearInfo takes the
// record away. A tap sends the record's ids to the server, and the reply is stored in that same
// record before it goes to the panel. Without a record a tap sends nothing and a reply opens no
// panel.
WKMine* WKMine::create()
{
    auto* mine = new WKMine();
    if (!mine->init()) {
        mine->release();
        return nullptr;
    }
    mine->autorelease();
    return mine;
}

WKMine::WKMine()
{
    sites::retainSitePack();
}

WKMine::~WKMine()
{
    // The details request has this marker as its target, so it must not outlive it.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    sites::releaseSitePack();
}

const char* WKMine::getClassName() const
{
    return "WKMine";
}

bool WKMine::init()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // A failure here makes create release the marker and return null.
    if (!initMarker(resources->getCCScale9SpriteFromSpriteFrames("tiankuang_pic_kuang1.png"), engine::Size(136, 109)))
        return false;
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKMine::touchAction),
                                        engine::kControlEventTouchUpInside);
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    WKLabel* crop = nullptr;
    // Placed relative to the middle: a content size of 136 by 109 puts the badge at (53, 34.5).
    // The label comes back through the second argument and may stay null.
    engine::Sprite* badge = sites::cropBadge(engine::Point(w / 2 - 15, h / 2 - 20), &crop);
    addChild(badge, 1);
    setCropImg(badge);
    if (crop) setCropLabel(crop);
    addHolderParts("魔都", 14, 13, engine::Point(w / 2 - 8, h / 2 - 20));
    return true;
}

// --- Properties ---

engine::Sprite* WKMine::getCropImg() const { return cropImg_; }
void WKMine::setCropImg(engine::Sprite* sprite) { cropImg_ = sprite; }
WKLabel* WKMine::getCropLabel() const { return cropLabel_; }
void WKMine::setCropLabel(WKLabel* label) { cropLabel_ = label; }
engine::String* WKMine::getBgImgPic() const { return bgImgPic_; }
void WKMine::setBgImgPic(engine::String* picture) { bgImgPic_ = picture; }

// --- Display ---

void WKMine::updateInfo(engine::Dictionary* record)
{
    setInfoDict(record);
    // Skin 20 gives picture 1, the one init starts with, and skin 23 gives picture 4. The value is
    // widened before the subtraction to match the %lld format.
    engine::String* picture = engine::String::createWithFormat(
        "tiankuang_pic_kuang%lld.png", static_cast<long long>(sites::intAt(record, "skin")) - 19);
    // Kept because requestDidFinish later hands this name to the panel under "bgImgPic".
    setBgImgPic(picture);
    setBackgroundSpriteForState(
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(picture->getCString()),
        engine::kControlStateNormal);
    // The old holder display is reset for each record; for the local power it ends there and no
    // holder is shown.
    if (resetHolder(record, "cityflag") == sites::kLocalPower) return;
    showHolder(sites::intAt(record, "playerid") == sites::playerId(), sites::intAt(record, "mode") == 1);
}

void WKMine::clearInfo()
{
    // Dropping the record is what makes later taps do nothing and a details reply still on its way
    // open no panel.
    setInfoDict(nullptr);
    hideHolder();
}

// --- Tap and reply ---

void WKMine::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfoDict();
    if (!record) return;
    engine::AudioEngine::sharedEngine()->playEffect(sites::kMarkerSound);
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(sites::decimalAt(record, "cityid"), "cityId");
    parameters->setObject(sites::decimalAt(record, "scopeid"), "scopeId");
    parameters->setObject(sites::decimalAt(record, "areaid"), "areaId");
    sites::send(this, "area", "getPlayerYKInfo", parameters);
}

void WKMine::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        sites::showAlert(error);
        return;
    }
    // Read again here, because the record may have been replaced or cleared since the tap.
    engine::Dictionary* record = getInfoDict();
    if (error || !record || std::string(tag ? tag : "") != "getPlayerYKInfo") return;
    // These keys are written into the marker's own record, which it goes on sharing with the
    // panel.
    if (bgImgPic_) record->setObject(bgImgPic_.get(), "bgImgPic");
    // A reply without data still opens the panel, and a "webInfo" from an earlier reply then stays
    // in the record.
    if (data) record->setObject(data, "webInfo");
    if (WKMineInfoPanel* panel = WKMineInfoPanel::create("ui/diqu_yinkuang", record)) panel->show();
}
