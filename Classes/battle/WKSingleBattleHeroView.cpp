/*
 * Lays out an army card once, then refills it for whichever army is passed in. The constructor
 * makes the sprites that must exist early, init places the frame, labels and bars, and setInfo
 * rewrites the texts, the portrait and the bar scales. init must have succeeded before setInfo
 * runs, because setInfo uses the label and bar members unchecked. The y positions inside the card
 * are counted down from its height.
 */
#include "battle/WKSingleBattleHeroView.h"

#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/battlePictureNames.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/nodeFactories.h"

#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace {

constexpr float kTextColumn = 60;
// Drawn length of a full bar, whatever the width of its image: an image 48 wide gets scale 96 / 48
// = 2 when full.
constexpr double kBarLength = 96;

// Without text the label stays blank until setInfo fills it. The card becomes its parent here, so
// a fixed caption whose return value is dropped lives on with the card.
engine::LabelTTF* cardLabel(engine::Node* card, float width, float height, int fontSize, engine::Color3B colour,
                            float x, float y, const char* text)
{
    engine::LabelTTF* label = createLabel(engine::Size(width, height), fontSize, engine::TextAlignment::Left);
    label->setColor(colour);
    label->setPosition(x, y);
    if (text) label->setString(text);
    card->addChild(label);
    return label;
}

}  // namespace

WKSingleBattleHeroView* WKSingleBattleHeroView::create()
{
    // A card that fails init is released at once. A good one is autoreleased, so the caller has to
    // add it to a parent or retain it to keep it.
    auto* card = new WKSingleBattleHeroView();
    if (!card->init(engine::Rect(0, 0, 250, 110))) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

WKSingleBattleHeroView::WKSingleBattleHeroView()
{
    // init positions Img_ and adds it to the card without creating it, so it has to exist by then.
    // The two bar sprites made here are replaced in init.
    Img_ = engine::Sprite::create();
    Army_ = createLabel(engine::Size(0, 0), 12, engine::TextAlignment::Left);
    HpBar_ = engine::Sprite::create();
    MoraleBar_ = engine::Sprite::create();
}

WKSingleBattleHeroView::~WKSingleBattleHeroView() = default;

const char* WKSingleBattleHeroView::getClassName() const
{
    return "WKSingleBattleHeroView";
}

bool WKSingleBattleHeroView::init(const engine::Rect& rect)
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    float h = rect.size.height;
    // With the anchor at the lower left corner and not ignored, rect.origin is where that corner
    // lands.
    setAnchorPoint(engine::Point(0, 0));
    ignoreAnchorPointForPosition(false);
    setPosition(rect.origin);
    setContentSize(rect.size);

    engine::Sprite* frame = createBattleFrameSprite("zhandou_pic_buduixinxi.png");
    frame->setAnchorPoint(engine::Point(0, 1));
    // Hangs from the top edge of the card and starts 40 units outside its left edge.
    frame->setPosition(-40, h);
    addChild(frame);
    Img_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    Img_->setPosition(2, h - 42);
    addChild(Img_.get());

    const float X = kTextColumn;
    Name_ = cardLabel(this, 100, 30, 18, {255, 255, 255}, X, h, nullptr);
    Lv_ = cardLabel(this, 100, 30, 20, {0, 255, 0}, X + 80, h, nullptr);
    ArmyType_ = cardLabel(this, 200, 25, 18, {255, 127, 0}, X, h - 25, nullptr);
    cardLabel(this, 67, 30, 19, {255, 255, 255}, X - 2, h - 45, "士兵");
    Hp_ = cardLabel(this, 160, 20, 17, {0, 255, 0}, X + 40, h - 50, nullptr);
    cardLabel(this, 67, 30, 19, {255, 255, 255}, X - 3, h - 75, "士气");
    Morale_ = cardLabel(this, 160, 20, 17, {255, 127, 0}, X + 40, h - 80, nullptr);

    HpBar_ = createBattleFrameSprite("zhandou_pic_xuetiao.png");
    MoraleBar_ = createBattleFrameSprite("zhandou_pic_shiqitiao.png");
    HpBar_->setAnchorPoint(engine::Point(0, 1));
    HpBar_->setPosition(X + 30, h - 67);
    // Both bars start at scale 0 and stay invisible until setInfo gives them a fill. Their left
    // anchor makes them grow to the right.
    HpBar_->setScaleX(0);
    addChild(HpBar_.get());
    MoraleBar_->setAnchorPoint(engine::Point(0, 1));
    MoraleBar_->setPosition(X + 30, h - 95);
    MoraleBar_->setScaleX(0);
    addChild(MoraleBar_.get());
    return true;
}

void WKSingleBattleHeroView::setInfo(WKSingleBattleArmyInfo* armyInfo, int morale, int soldiers)
{
    // Without a record the card keeps showing what it showed before.
    if (!armyInfo) return;
    // This name marks the player's own army: the card then shows the name from the player data
    // instead, or a blank if there is none.
    bool player = armyInfo->getName() == "玩家";
    if (player) {
        WKPlayerInfo* info = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        engine::String* name = info ? info->getPlayername() : nullptr;
        Name_->setString(name ? name->getCString() : "");
    } else {
        Name_->setString(WKPlayerInfo::chgInitializeGeneralName(armyInfo->getName().c_str())->getCString());
    }

    std::string picture = WKPlayerInfo::chgInitializeGeneralPic(armyInfo->getPic().c_str())->getCString();
    std::string path;
    // The raw record text decides whether there is a portrait; the converted one only names the
    // file. An empty path means none was chosen.
    if (armyInfo->getPic() != "null") {
        if (player) path = "wujiang/player.png";
        else if (isPlainPictureName(picture)) path = "wujiang/" + picture + ".png";
    }
    // The card is shared by every army: without a portrait of its own it shows none.
    if (path.empty() || !Img_->initWithFile(path)) {
        // The extra reference keeps the old sprite alive after Img_ is reassigned, so its position
        // and opacity can be copied and it can still be removed from the card.
        engine::Ref<engine::Sprite> old = Img_;
        Img_ = engine::Sprite::create();
        Img_->setPosition(old->getPosition());
        Img_->setOpacity(old->getOpacity());
        removeChild(old.get(), true);
        addChild(Img_.get());
    }
    Img_->setAnchorPoint(engine::Point(0.5f, 0.5f));

    char text[64];
    std::snprintf(text, sizeof text, "%d级", armyInfo->getLevel());
    Lv_->setString(text);
    engine::String* troop = WKStaticDataManager::sharedInstance()->getTroopName(armyInfo->getTroopType());
    ArmyType_->setString(std::string("兵种：") + (troop ? troop->getCString() : ""));

    std::snprintf(text, sizeof text, "%d/%d", soldiers, armyInfo->getMaxSoldiers());
    Hp_->setString(text);
    double hpWidth = HpBar_->getContentSize().width;
    // A maximum of 0 would divide by zero, so it counts as an empty bar. With 300 of 600 soldiers
    // and an image 48 wide, the scale is 96 / 48 * 0.5 = 1.
    double hpFill = armyInfo->getMaxSoldiers() > 0 ? static_cast<double>(soldiers) / armyInfo->getMaxSoldiers() : 0;
    if (hpFill < 0) hpFill = 0;
    HpBar_->setScaleX(hpWidth > 0 ? static_cast<float>(kBarLength / hpWidth * hpFill) : 0);

    std::snprintf(text, sizeof text, "%d/%d", morale, 100);
    Morale_->setString(text);
    double moraleWidth = MoraleBar_->getContentSize().width;
    // The fill is held between 0 and 1 while the text shows the raw number: morale 120 reads
    // "120/100" beside a full bar, morale 50 fills half, and a negative value fills nothing.
    double moraleFill = morale <= 99 ? (morale < 0 ? 0 : morale / 100.0) : 1.0;
    MoraleBar_->setScaleX(moraleWidth > 0 ? static_cast<float>(kBarLength / moraleWidth * moraleFill) : 0);
}

void WKSingleBattleHeroView::setOpacity(uint8_t opacity)
{
    // The base method is not called, so the background colour keeps its alpha of 0. A portrait
    // replaced later copies the opacity set here.
    for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}

engine::Sprite* WKSingleBattleHeroView::getImg() const { return Img_.get(); }
// This and the setters below swap the held reference and leave the card's child list alone. A new
// node is drawn only after it has been added to a parent, and the next setInfo writes to the new
// node.
void WKSingleBattleHeroView::setImg(engine::Sprite* sprite) { Img_ = sprite; }
engine::LabelTTF* WKSingleBattleHeroView::getLv() const { return Lv_.get(); }
void WKSingleBattleHeroView::setLv(engine::LabelTTF* label) { Lv_ = label; }
engine::LabelTTF* WKSingleBattleHeroView::getName() const { return Name_.get(); }
void WKSingleBattleHeroView::setName(engine::LabelTTF* label) { Name_ = label; }
engine::LabelTTF* WKSingleBattleHeroView::getHp() const { return Hp_.get(); }
void WKSingleBattleHeroView::setHp(engine::LabelTTF* label) { Hp_ = label; }
engine::LabelTTF* WKSingleBattleHeroView::getMorale() const { return Morale_.get(); }
void WKSingleBattleHeroView::setMorale(engine::LabelTTF* label) { Morale_ = label; }
engine::LabelTTF* WKSingleBattleHeroView::getArmy() const { return Army_.get(); }
void WKSingleBattleHeroView::setArmy(engine::LabelTTF* label) { Army_ = label; }
engine::Sprite* WKSingleBattleHeroView::getHpBar() const { return HpBar_.get(); }
void WKSingleBattleHeroView::setHpBar(engine::Sprite* sprite) { HpBar_ = sprite; }
engine::Sprite* WKSingleBattleHeroView::getMoraleBar() const { return MoraleBar_.get(); }
void WKSingleBattleHeroView::setMoraleBar(engine::Sprite* sprite) { MoraleBar_ = sprite; }
engine::LabelTTF* WKSingleBattleHeroView::getArmyType() const { return ArmyType_.get(); }
void WKSingleBattleHeroView::setArmyType(engine::LabelTTF* label) { ArmyType_ = label; }
