// The jade-quarry marker.
#include "resources/WKBowlder.h"

#include "core/WKResourceManager.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "widgets/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

const char kQuarryPicture[] = "ui/ccbResources/yushikuang/yukuang_pic_yushi1.png";
const char kQuarryFrame[] = "yukuang_pic_yushi1.png";
const char* const kNationPictures[] = {"ui/ccbResources/juntuankaifang/jtz_pic_wei.png",
                                       "ui/ccbResources/juntuankaifang/jtz_pic_shu.png",
                                       "ui/ccbResources/juntuankaifang/jtz_pic_wu.png"};

sites::HolderDisplay holderDisplay(const WKBowlder& quarry)
{
    sites::HolderDisplay display;
    display.flag = quarry.getFlagImage();
    display.arrow = quarry.getArrowImage();
    display.flagAnimate = quarry.getFlagAnimate();
    display.arrowAnimate = quarry.getArrowAnimate();
    display.name = quarry.getNameLabel();
    display.nameShadow = quarry.getNameLabel1();
    display.mode = quarry.getModeLabel();
    display.modeShadow = quarry.getModeLabel1();
    display.nation = quarry.getNationPic();
    return display;
}

}  // namespace

WKBowlder* WKBowlder::create()
{
    auto* quarry = new WKBowlder();
    if (!quarry->init()) {
        quarry->release();
        return nullptr;
    }
    quarry->autorelease();
    return quarry;
}

WKBowlder::WKBowlder() = default;
WKBowlder::~WKBowlder() = default;

const char* WKBowlder::getClassName() const
{
    return "WKBowlder";
}

bool WKBowlder::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setZoomOnTouchDown(true);
    setBackgroundSpriteForState(engine::Scale9Sprite::create(kQuarryPicture), engine::kControlStateNormal);
    setPreferredSize(engine::Size(137, 95));
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKBowlder::touchAction),
                                        engine::kControlEventTouchUpInside);
    setInfoDict(engine::Dictionary::create());
    setSkinPic(engine::String::create(kQuarryFrame));
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    const struct {
        const char* text;
        float size;
        engine::Point at;
        bool shadow;
        void (WKBowlder::*set)(WKLabel*);
    } labels[] = {
        {"魔都", 18, {w / 2 + 1, h / 2 - 3}, true, &WKBowlder::setNameLabel1},
        {"魔都", 18, {w / 2, h / 2 - 2}, false, &WKBowlder::setNameLabel},
        {"(产量加倍)", 14, {w / 2 + 1, h / 2 - 23}, true, &WKBowlder::setModeLabel1},
        {"(产量加倍)", 14, {w / 2, h / 2 - 22}, false, &WKBowlder::setModeLabel},
    };
    for (const auto& entry : labels) {
        WKLabel* label = sites::markerLabel(entry.text, entry.size, entry.at, entry.shadow, false);
        if (!label) continue;
        addChild(label, 2);
        (this->*entry.set)(label);
    }
    engine::Sprite* nation = sites::pictureSprite(kNationPictures[0]);
    nation->setAnchorPoint(engine::Point(1, 0.5f));
    nation->setScale(0.85f);
    nation->setVisible(false);
    if (nameLabel_) {
        nation->setPosition(engine::Point(3, nameLabel_->getContentSize().height / 2 - 3));
        nameLabel_->addChild(nation, 2);
    }
    setNationPic(nation);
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

WKLabel* WKBowlder::getnationLabel() const { return nationLabel_; }
void WKBowlder::setnationLabel(WKLabel* label) { nationLabel_ = label; }
WKLabel* WKBowlder::getnationLabel1() const { return nationLabel1_; }
void WKBowlder::setnationLabel1(WKLabel* label) { nationLabel1_ = label; }
WKLabel* WKBowlder::getNameLabel() const { return nameLabel_; }
void WKBowlder::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKBowlder::getNameLabel1() const { return nameLabel1_; }
void WKBowlder::setNameLabel1(WKLabel* label) { nameLabel1_ = label; }
WKLabel* WKBowlder::getModeLabel() const { return modeLabel_; }
void WKBowlder::setModeLabel(WKLabel* label) { modeLabel_ = label; }
WKLabel* WKBowlder::getModeLabel1() const { return modeLabel1_; }
void WKBowlder::setModeLabel1(WKLabel* label) { modeLabel1_ = label; }
engine::Sprite* WKBowlder::getFlagImage() const { return flagImage_; }
void WKBowlder::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
engine::Sprite* WKBowlder::getNationPic() const { return nationPic_; }
void WKBowlder::setNationPic(engine::Sprite* sprite) { nationPic_ = sprite; }
WKLabel* WKBowlder::getFlagLabel() const { return flagLabel_; }
void WKBowlder::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKBowlder::getArrowImage() const { return arrowImage_; }
void WKBowlder::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animation* WKBowlder::getFlagAnimate() const { return flagAnimate_; }
void WKBowlder::setFlagAnimate(engine::Animation* animation) { flagAnimate_ = animation; }
engine::Animation* WKBowlder::getArrowAnimate() const { return arrowAnimate_; }
void WKBowlder::setArrowAnimate(engine::Animation* animation) { arrowAnimate_ = animation; }
engine::Dictionary* WKBowlder::getInfoDict() const { return infoDict_; }
void WKBowlder::setInfoDict(engine::Dictionary* record) { infoDict_ = record; }
engine::String* WKBowlder::getSkinPic() const { return skinPic_; }
void WKBowlder::setSkinPic(engine::String* picture) { skinPic_ = picture; }

// --- Display ---

void WKBowlder::updateInfo(engine::Dictionary* record)
{
    const int remaining = sites::intAt(record, "remaintime");
    if (record && remaining > 0)
        record->setObject(sites::decimal(sites::endFromRemaining(remaining)), "endremaintime");
    setInfoDict(record);
    const int nation = sites::intAt(record, "nation");
    if (nation >= 1 && nation <= 3 && nationPic_) {
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(kNationPictures[nation - 1])) {
            nationPic_->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            nationPic_->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
    }
    const std::string holder = sites::textAt(record, "playername");
    if (nameLabel_) nameLabel_->setString(holder);
    if (nameLabel1_) nameLabel1_->setString(holder);
    if (flagLabel_) flagLabel_->setString(sites::textAt(record, "flag"));
    const sites::HolderDisplay display = holderDisplay(*this);
    sites::hideHolder(display);
    if (sites::intAt(record, "playerid") == 0) return;
    sites::showHolder(display, sites::intAt(record, "self") == 1, sites::intAt(record, "state") == 2);
}

void WKBowlder::clearInfo()
{
    setInfoDict(engine::Dictionary::create());
    sites::hideHolder(holderDisplay(*this));
}

// --- Tap and reply ---

void WKBowlder::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfoDict();
    if (!record) return;
    engine::AudioEngine::sharedEngine()->playEffect(sites::kMarkerSound);
    if (sites::intAt(record, "scopeid") != 0) record->setObject(engine::String::create(kQuarryFrame), "skinPic");
    else if (skinPic_) record->setObject(skinPic_.get(), "skinPic");
    if (WKBowlderInfoPanel* panel = WKBowlderInfoPanel::create("ui/diqu_yushikuang", record)) panel->show();
}

void WKBowlder::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error && *error) sites::showAlert(error);
}
