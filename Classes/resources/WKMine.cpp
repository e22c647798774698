// The silver-mine marker.
#include "resources/WKMine.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "resources/WKMineInfoPanel.h"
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

sites::HolderDisplay holderDisplay(const WKMine& mine)
{
    sites::HolderDisplay display;
    display.flag = mine.getFlagImage();
    display.arrow = mine.getArrowImage();
    display.flagAnimate = mine.getFlagAnimate();
    display.arrowAnimate = mine.getArrowAnimate();
    display.name = mine.getNameLabel();
    display.nameShadow = mine.getNameLabel1();
    display.mode = mine.getModeLabel();
    display.modeShadow = mine.getModeLabel1();
    return display;
}

int playerId()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getPlayerid() : 0;
}

}  // namespace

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
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(sites::kSitePack, nullptr);
    resources->retainSpriteFramesWithFile(sites::kSitePack);
}

WKMine::~WKMine()
{
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(sites::kSitePack);
}

const char* WKMine::getClassName() const
{
    return "WKMine";
}

bool WKMine::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setZoomOnTouchDown(true);
    setBackgroundSpriteForState(
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("tiankuang_pic_kuang1.png"),
        engine::kControlStateNormal);
    setPreferredSize(engine::Size(136, 109));
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKMine::touchAction),
                                        engine::kControlEventTouchUpInside);
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    engine::Sprite* badge = sites::pictureSprite(kBadgePicture);
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    badge->setPosition(engine::Point(w / 2 - 15, h / 2 - 20));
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
        void (WKMine::*set)(WKLabel*);
    } labels[] = {
        {"魔都", 14, {w / 2 - 7, h / 2 - 21}, true, &WKMine::setNameLabel1},
        {"魔都", 14, {w / 2 - 8, h / 2 - 20}, false, &WKMine::setNameLabel},
        {"(产量加倍)", 13, {w / 2 - 7, h / 2 - 41}, true, &WKMine::setModeLabel1},
        {"(产量加倍)", 13, {w / 2 - 8, h / 2 - 40}, false, &WKMine::setModeLabel},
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

engine::Sprite* WKMine::getCropImg() const { return cropImg_; }
void WKMine::setCropImg(engine::Sprite* sprite) { cropImg_ = sprite; }
WKLabel* WKMine::getCropLabel() const { return cropLabel_; }
void WKMine::setCropLabel(WKLabel* label) { cropLabel_ = label; }
WKLabel* WKMine::getNameLabel() const { return nameLabel_; }
void WKMine::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKMine::getNameLabel1() const { return nameLabel1_; }
void WKMine::setNameLabel1(WKLabel* label) { nameLabel1_ = label; }
WKLabel* WKMine::getModeLabel() const { return modeLabel_; }
void WKMine::setModeLabel(WKLabel* label) { modeLabel_ = label; }
WKLabel* WKMine::getModeLabel1() const { return modeLabel1_; }
void WKMine::setModeLabel1(WKLabel* label) { modeLabel1_ = label; }
engine::Sprite* WKMine::getFlagImage() const { return flagImage_; }
void WKMine::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKMine::getFlagLabel() const { return flagLabel_; }
void WKMine::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKMine::getArrowImage() const { return arrowImage_; }
void WKMine::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animation* WKMine::getFlagAnimate() const { return flagAnimate_; }
void WKMine::setFlagAnimate(engine::Animation* animation) { flagAnimate_ = animation; }
engine::Animation* WKMine::getArrowAnimate() const { return arrowAnimate_; }
void WKMine::setArrowAnimate(engine::Animation* animation) { arrowAnimate_ = animation; }
engine::String* WKMine::getBgImgPic() const { return bgImgPic_; }
void WKMine::setBgImgPic(engine::String* picture) { bgImgPic_ = picture; }
engine::Dictionary* WKMine::getInfoDict() const { return infoDict_; }
void WKMine::setInfoDict(engine::Dictionary* record) { infoDict_ = record; }

// --- Display ---

void WKMine::updateInfo(engine::Dictionary* record)
{
    setInfoDict(record);
    engine::String* picture = engine::String::createWithFormat(
        "tiankuang_pic_kuang%lld.png", static_cast<long long>(sites::intAt(record, "skin")) - 19);
    setBgImgPic(picture);
    setBackgroundSpriteForState(
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(picture->getCString()),
        engine::kControlStateNormal);
    const std::string holder = sites::textAt(record, "playername");
    if (nameLabel_) nameLabel_->setString(holder);
    if (nameLabel1_) nameLabel1_->setString(holder);
    if (flagLabel_) flagLabel_->setString(sites::textAt(record, "cityflag"));
    const sites::HolderDisplay display = holderDisplay(*this);
    sites::hideHolder(display);
    if (holder == sites::kLocalPower) return;
    sites::showHolder(display, sites::intAt(record, "playerid") == playerId(), sites::intAt(record, "mode") == 1);
}

void WKMine::clearInfo()
{
    setInfoDict(nullptr);
    sites::hideHolder(holderDisplay(*this));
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
    engine::Dictionary* record = getInfoDict();
    if (error || !record || std::string(tag ? tag : "") != "getPlayerYKInfo") return;
    if (bgImgPic_) record->setObject(bgImgPic_.get(), "bgImgPic");
    if (data) record->setObject(data, "webInfo");
    if (WKMineInfoPanel* panel = WKMineInfoPanel::create("ui/diqu_yinkuang", record)) panel->show();
}
