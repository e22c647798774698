/*
 * Builds one army block of the stage map on a background sprite that serves as its tap area. The
 * map creates a block, sets its size and then calls loadSoldiers, which adds the soldier pictures
 * and, for an enemy, the name plate. The size must be set first because the plate is placed from
 * it. The block also keeps references to its soldiers and its army dictionary.
 */
#include "campaign/WKNewCampaignBlock.h"

#include "core/nodeFactories.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

// From the base point (34, 26) in steps of (10, 5): three rows of three, a diamond.
const engine::Point kBase(34, 26);
constexpr int kSoldiers = 9;
const engine::Point kSoldierPlaces[kSoldiers] = {{34, 16}, {44, 21}, {54, 26}, {24, 21}, {34, 26},
                                                 {44, 31}, {14, 26}, {24, 31}, {34, 36}};
const char kPlate[] = "battle/newbattle/newbattle_pic_buduimingdi.png";

const char* soldierPicture(bool isOwn, bool left)
{
    if (isOwn)
        return left ? "battle/newbattle/newbattle_pic_redright.png" : "battle/newbattle/newbattle_pic_reddown.png";
    return left ? "battle/newbattle/newbattle_pic_blueup.png" : "battle/newbattle/newbattle_pic_blueleft.png";
}

}  // namespace

// A new block starts with one reference, which a failed init releases and a successful one hands
// to the autorelease pool; the caller must add the block to a parent to keep it.
WKNewCampaignBlock* WKNewCampaignBlock::create(engine::Scale9Sprite* background)
{
    if (!background) return nullptr;
    auto* block = new WKNewCampaignBlock();
    if (!block->initWithBackgroundSprite(background)) {
        block->release();
        return nullptr;
    }
    block->autorelease();
    return block;
}

WKNewCampaignBlock::WKNewCampaignBlock() = default;
WKNewCampaignBlock::~WKNewCampaignBlock() = default;

const char* WKNewCampaignBlock::getClassName() const
{
    return "WKNewCampaignBlock";
}

engine::Array* WKNewCampaignBlock::getSoldierArray() const { return soldierArray_; }
void WKNewCampaignBlock::setSoldierArray(engine::Array* soldiers) { soldierArray_ = soldiers; }
engine::Dictionary* WKNewCampaignBlock::getArmyDict() const { return armyDict_; }
void WKNewCampaignBlock::setArmyDict(engine::Dictionary* army) { armyDict_ = army; }

engine::Point WKNewCampaignBlock::getSoldierPos(int i)
{
    return i >= 0 && i < kSoldiers ? kSoldierPlaces[i] : kBase;
}

// Expects a fresh block: pictures are only added, and the soldier array is replaced without
// removing the children of an earlier call.
void WKNewCampaignBlock::loadSoldiers(const std::string& direction, bool isOwn, float ratio, engine::Dictionary* army)
{
    setArmyDict(army);
    const char* picture = soldierPicture(isOwn, direction == "left");
    setSoldierArray(engine::Array::create());
    for (int i = 0; i < kSoldiers; ++i) {
        // A ratio of 0.35 keeps soldiers 0 to 3, a ratio of 0 still keeps soldier 0, and 1.0 keeps
        // all nine, as the last one needs 0.8.
        if (ratio < i * 0.1f) continue;
        engine::Sprite* soldier = engine::Sprite::create(picture);
        if (!soldier) continue;
        soldier->setAnchorPoint(engine::Point(0.5f, 0.5f));
        soldier->setPosition(getSoldierPos(i));
        addChild(soldier);
        soldierArray_->addObject(soldier);
    }
    if (isOwn) return;
    engine::Sprite* plate = engine::Sprite::create(kPlate);
    if (!plate) return;
    const engine::Size size = getContentSize();
    plate->setAnchorPoint(engine::Point(0.5f, 0));
    // In a 68 x 53 block the plate's lower edge is centred at (34, 42.5), so it overlaps the top
    // of the block by 10.5 points.
    plate->setPosition(engine::Point(size.width / 2, size.height - 10.5f));
    plate->setScale(0.7f);
    addChild(plate);
    engine::String* name = army ? dynamic_cast<engine::String*>(army->objectForKey("name")) : nullptr;
    const engine::Size plateSize = plate->getContentSize();
    engine::LabelTTF* label = engine::LabelTTF::create(name ? name->getString() : "", "Helvetica-Bold", 20);
    if (!label) return;
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(plateSize.width / 2, plateSize.height / 2));
    plate->addChild(label);
}
