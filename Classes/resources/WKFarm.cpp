// The farm marker.
#include "resources/WKFarm.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "resources/WKFarmInfoPanel.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "widgets/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {

const char kBadgePicture[] = "ui/ccbResources/tongyong/waicheng_pic_leveldi.png";

sites::HolderDisplay holderDisplay(const WKFarm& farm)
{
    sites::HolderDisplay display;
    display.flag = farm.getFlagImage();
    display.arrow = farm.getArrowImage();
    display.flagAnimate = farm.getFlagAnimate();
    display.arrowAnimate = farm.getArrowAnimate();
    display.name = farm.getNameLabel();
    display.nameShadow = farm.getNameLabel1();
    display.mode = farm.getModeLabel();
    display.modeShadow = farm.getModeLabel1();
    return display;
}

int playerId()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getPlayerid() : 0;
}

}  // namespace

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
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(sites::kSitePack, nullptr);
    resources->retainSpriteFramesWithFile(sites::kSitePack);
}

WKFarm::~WKFarm()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(sites::kSitePack);
}

const char* WKFarm::getClassName() const
{
    return "WKFarm";
}

bool WKFarm::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setZoomOnTouchDown(true);
    setBackgroundSpriteForState(
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("tiankuang_pic_tian1.png"),
        engine::kControlStateNormal);
    setPreferredSize(engine::Size(129, 74));
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKFarm::touchAction),
                                        engine::kControlEventTouchUpInside);
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    engine::Sprite* badge = sites::pictureSprite(kBadgePicture);
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    badge->setPosition(engine::Point(w / 2 - 15, h / 2 - 10));
    badge->setScale(0.7f);
    badge->setVisible(false);
    addChild(badge, 1);
    setCropImg(badge);
    if (WKLabel* crop = sites::markerLabel("沃", 20, engine::Point(15, badge->getContentSize().height / 2), false, true)) {
        badge->addChild(crop, 1);
        setCropLabel(crop);
    }
    const struct {
        const char* text;
        float size;
        engine::Point at;
        bool shadow;
        void (WKFarm::*set)(WKLabel*);
    } labels[] = {
        {"", 14, {w / 2 - 7, h / 2 - 11}, true, &WKFarm::setNameLabel1},
        {"", 14, {w / 2 - 8, h / 2 - 10}, false, &WKFarm::setNameLabel},
        {"(产量加倍)", 13, {w / 2 - 7, h / 2 - 31}, true, &WKFarm::setModeLabel1},
        {"(产量加倍)", 13, {w / 2 - 8, h / 2 - 30}, false, &WKFarm::setModeLabel},
    };
    for (const auto& entry : labels) {
        WKLabel* label = sites::markerLabel(entry.text, entry.size, entry.at, entry.shadow, false);
        if (!label) continue;
        addChild(label, 2);
        (this->*entry.set)(label);
    }
    WKLabel* flagText = nullptr;
    engine::Sprite* flag = sites::markerFlag(engine::Point(w / 2, h / 2), &flagText);
    addChild(flag, 2);
    setFlagImage(flag);
    setFlagLabel(flagText);
    engine::Sprite* arrow = sites::markerArrow(engine::Point(w / 2, h));
    addChild(arrow, 2);
    setArrowImage(arrow);
    setFlagAnimate(sites::flagAnimation());
    setArrowAnimate(sites::arrowAnimation());
    return true;
}

// --- Properties ---

engine::Sprite* WKFarm::getCropImg() const { return cropImg_; }
void WKFarm::setCropImg(engine::Sprite* sprite) { cropImg_ = sprite; }
WKLabel* WKFarm::getCropLabel() const { return cropLabel_; }
void WKFarm::setCropLabel(WKLabel* label) { cropLabel_ = label; }
WKLabel* WKFarm::getNameLabel() const { return nameLabel_; }
void WKFarm::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKFarm::getNameLabel1() const { return nameLabel1_; }
void WKFarm::setNameLabel1(WKLabel* label) { nameLabel1_ = label; }
WKLabel* WKFarm::getModeLabel() const { return modeLabel_; }
void WKFarm::setModeLabel(WKLabel* label) { modeLabel_ = label; }
WKLabel* WKFarm::getModeLabel1() const { return modeLabel1_; }
void WKFarm::setModeLabel1(WKLabel* label) { modeLabel1_ = label; }
engine::Sprite* WKFarm::getFlagImage() const { return flagImage_; }
void WKFarm::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKFarm::getFlagLabel() const { return flagLabel_; }
void WKFarm::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKFarm::getArrowImage() const { return arrowImage_; }
void WKFarm::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animation* WKFarm::getFlagAnimate() const { return flagAnimate_; }
void WKFarm::setFlagAnimate(engine::Animation* animation) { flagAnimate_ = animation; }
engine::Animation* WKFarm::getArrowAnimate() const { return arrowAnimate_; }
void WKFarm::setArrowAnimate(engine::Animation* animation) { arrowAnimate_ = animation; }
engine::String* WKFarm::getBgImgPic() const { return bgImgPic_; }
void WKFarm::setBgImgPic(engine::String* picture) { bgImgPic_ = picture; }
engine::Dictionary* WKFarm::getInfoDict() const { return infoDict_; }
void WKFarm::setInfoDict(engine::Dictionary* record) { infoDict_ = record; }

// --- Display ---

void WKFarm::updateInfo(engine::Dictionary* record)
{
    const int cooldown = sites::intAt(record, "cd");
    if (record && cooldown > 0)
        record->setObject(sites::decimal(sites::endFromRemaining(cooldown)), "endcd");
    setInfoDict(record);
    // The background stays the one the farm map set from its data file.
    const std::string holder = sites::textAt(record, "playername");
    if (nameLabel_) nameLabel_->setString(holder);
    if (nameLabel1_) nameLabel1_->setString(holder);
    if (flagLabel_) flagLabel_->setString(sites::textAt(record, "flag"));
    const sites::HolderDisplay display = holderDisplay(*this);
    sites::hideHolder(display);
    if (holder == sites::kLocalPower) return;
    sites::showHolder(display, sites::intAt(record, "playerid") == playerId(), sites::intAt(record, "mode") == 1);
}

void WKFarm::clearInfo()
{
    setInfoDict(nullptr);
    sites::hideHolder(holderDisplay(*this));
}

// --- Tap and reply ---

void WKFarm::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfoDict();
    if (!record) return;
    engine::AudioEngine::sharedEngine()->playEffect(sites::kMarkerSound);
    if (bgImgPic_) record->setObject(bgImgPic_.get(), "bgImgPic");
    if (WKFarmInfoPanel* panel = WKFarmInfoPanel::create("ui/diqu_nongtian", record)) panel->show();
}

void WKFarm::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error && *error) sites::showAlert(error);
}
