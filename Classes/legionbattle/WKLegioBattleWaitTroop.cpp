/*
 * Draws one team member as a transparent layer with an army picture, a name and two levels with
 * their icons. The constructor makes the child nodes, `init` places them and adds them to the
 * layer, and `setValue` fills them in and can be called again whenever the member changes. The
 * class holds its own references to the children besides those of the layer.
 */
#include "legionbattle/WKLegioBattleWaitTroop.h"

#include "core/WKResourceManager.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

constexpr float kSide = 200;

// The anchor is the top-left corner, so a label's position is where its text box starts, and the
// box hangs 20 down from there.
engine::LabelTTF* levelLabel()
{
    engine::LabelTTF* label = engine::LabelTTF::create("", "Helvetica", 13);
    label->setDimensions(engine::Size(80, 20));
    label->setAnchorPoint(engine::Point(0, 1));
    return label;
}

}  // namespace

WKLegioBattleWaitTroop* WKLegioBattleWaitTroop::create()
{
    auto* troop = new WKLegioBattleWaitTroop();
    if (!troop->init()) {
        troop->release();
        return nullptr;
    }
    troop->autorelease();
    return troop;
}

WKLegioBattleWaitTroop::WKLegioBattleWaitTroop()
    : armyImg_(engine::Sprite::create()),
      attImg_(engine::Sprite::create()),
      defImg_(engine::Sprite::create()),
      nameLabel_(levelLabel()),
      attLvLabel_(levelLabel()),
      defLvLabel_(levelLabel())
{
}

WKLegioBattleWaitTroop::~WKLegioBattleWaitTroop() = default;

bool WKLegioBattleWaitTroop::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), kSide, kSide)) return false;
    ignoreAnchorPointForPosition(false);
    armyImg_->setAnchorPoint(engine::Point(0, 1));
    armyImg_->setPosition(engine::Point(0, kSide));
    addChild(armyImg_);
    // Frames of 13x12 at (0, 15) and (30, 15), measured down from the top-left corner.
    attImg_->setContentSize(engine::Size(13, 12));
    // Positions are centres counted from the bottom: x is 0 + 13 / 2 = 6.5, y is 200 - 15 - 12 / 2
    // = 179. The defence icon lies 30 further right, at 36.5.
    attImg_->setPosition(engine::Point(6.5f, 179));
    addChild(attImg_);
    defImg_->setContentSize(engine::Size(13, 12));
    defImg_->setPosition(engine::Point(36.5f, 179));
    addChild(defImg_);
    nameLabel_->setPosition(engine::Point(0, kSide));
    // The level boxes start 15 above the layer's top edge and reach down to 195.
    attLvLabel_->setPosition(engine::Point(15, 215));
    defLvLabel_->setPosition(engine::Point(45, 215));
    addChild(nameLabel_);
    addChild(attLvLabel_);
    addChild(defLvLabel_);
    return true;
}

void WKLegioBattleWaitTroop::setValue(TroopType type, const char* name, int attLv, int defLv)
{
    type_ = type;
    const char* frame = type == TroopType::Attacker ? "xiaozhu1.png" : "xiaozhu2.png";
    // If the frame is not found, the previous picture stays while the name and levels still
    // change.
    if (engine::SpriteFrame* picture = WKResourceManager::sharedInstance()->getSpriteFrame(frame)) {
        armyImg_->setDisplayFrame(picture);
    }
    nameLabel_->setString(name ? name : "");
    // Setting a level through `setAttLv` or `setDefLv` changes just the number. Labels and icons
    // follow only here, so use this method for a change that should show.
    attLv_ = attLv;
    defLv_ = defLv;
    attLvLabel_->setString(std::to_string(attLv));
    defLvLabel_->setString(std::to_string(defLv));
    attImg_->setVisible(attLv != 0);
    attLvLabel_->setVisible(attLv != 0);
    defImg_->setVisible(defLv != 0);
    defLvLabel_->setVisible(defLv != 0);
}

engine::Sprite* WKLegioBattleWaitTroop::getArmyImg() const { return armyImg_; }
// Like the setters below, this swaps the held reference only. The old node stays on the layer and
// the new one is not added to it.
void WKLegioBattleWaitTroop::setArmyImg(engine::Sprite* sprite) { armyImg_ = sprite; }
engine::Sprite* WKLegioBattleWaitTroop::getAttImg() const { return attImg_; }
void WKLegioBattleWaitTroop::setAttImg(engine::Sprite* sprite) { attImg_ = sprite; }
engine::Sprite* WKLegioBattleWaitTroop::getDefImg() const { return defImg_; }
void WKLegioBattleWaitTroop::setDefImg(engine::Sprite* sprite) { defImg_ = sprite; }
engine::LabelTTF* WKLegioBattleWaitTroop::getNameLabel() const { return nameLabel_; }
void WKLegioBattleWaitTroop::setNameLabel(engine::LabelTTF* label) { nameLabel_ = label; }
engine::LabelTTF* WKLegioBattleWaitTroop::getAttLvLabel() const { return attLvLabel_; }
void WKLegioBattleWaitTroop::setAttLvLabel(engine::LabelTTF* label) { attLvLabel_ = label; }
engine::LabelTTF* WKLegioBattleWaitTroop::getDefLvLabel() const { return defLvLabel_; }
void WKLegioBattleWaitTroop::setDefLvLabel(engine::LabelTTF* label) { defLvLabel_ = label; }
