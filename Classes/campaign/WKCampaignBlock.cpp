/*
 * Draws one army on the campaign grid and keeps its nine figures, name label and walking state in
 * step with the latest block record. setBlockInfo drives everything: it compares the old and new
 * places, starts a one-second move when they differ, picks the colour word, then calls
 * loadResource, refreshSoldiers and refreshName in that order. The colour goes into the picture
 * and frame names, while dir_ selects which prepared walk the figures run. When the move ends,
 * stopMove clears dir_ and, for the block the view calls its own, has the view update its arrows.
 */
#include "campaign/WKCampaignBlock.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/WKCampaignBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "prompts/WKAnimationManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {

// Marks the walk action on a figure, so that refreshSoldiers can stop that action alone before it
// starts the next one.
constexpr int kWalkTag = 1;

// Figure offsets before the shift into the node, and the order in which the figures fall.
const engine::Point kSoldierOffsets[9] = {{0, -15}, {18, -8}, {36, 0}, {-18, -8}, {0, 0},
                                          {18, 8},  {-36, 0}, {-18, 8}, {0, 15}};
// Indexed like kSoldierOffsets; a lower rank falls earlier. Figure 6, the leftmost, has rank 1 and
// goes first, and the centre figure 4 has rank 9 and goes last. The ranks must stay a permutation
// of 1 to 9, or the number of hidden figures no longer follows the losses.
const int kFallRank[9] = {3, 8, 2, 7, 9, 6, 1, 5, 4};

// Without player info or a player name nothing matches, so an army then keeps its red or green
// colour.
bool isPlayersName(const std::string& name)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* own = player ? player->getPlayername() : nullptr;
    return own && own->getString() == name;
}

}  // namespace

WKCampaignBlock* WKCampaignBlock::create()
{
    return engine::createAutoreleased<WKCampaignBlock>();
}

// One step in x moves the place by (50, -25) and one step in y by (50, 25), which gives the
// slanted grid. For an origin of (0, 0), block (2, 1) lands at (150, -25). A null record yields
// the origin itself.
engine::Point WKCampaignBlock::getBlockPos(const engine::Point& origin, WKCampaignBattleBlockInfo* blockInfo)
{
    if (!blockInfo) return origin;
    const float bx = static_cast<float>(blockInfo->getX());
    const float by = static_cast<float>(blockInfo->getY());
    return {origin.x + (bx + by) * 50, origin.y + (by - bx) * 25};
}

WKCampaignBlock::WKCampaignBlock() = default;
WKCampaignBlock::~WKCampaignBlock() = default;

bool WKCampaignBlock::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), 100, 50)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 1));
    // The four lists must exist before the first setBlockInfo, because loadResource asks the up
    // list for its count without a null check.
    setMoveUpActions(engine::Array::create());
    setMoveDownActions(engine::Array::create());
    setMoveLeftActions(engine::Array::create());
    setMoveRightActions(engine::Array::create());
    return true;
}

const char* WKCampaignBlock::getClassName() const
{
    return "WKCampaignBlock";
}

void WKCampaignBlock::setBlockInfo(const engine::Point& origin, WKCampaignBattleBlockInfo* info)
{
    if (!info) return;
    origin_ = origin;
    // The old coordinates are read before blockInfo_ is replaced further down; they are the only
    // source for the start of the walk.
    const bool hadRecord = blockInfo_ != nullptr;
    const int ox0 = hadRecord ? blockInfo_->getX() : -1;
    const int oy0 = hadRecord ? blockInfo_->getY() : -1;
    const engine::Point place = getBlockPos(origin, info);
    setX(place.x);
    setY(place.y);
    blockInfo_ = info;

    dir_ = 0;
    // The first record never starts a walk, since there is no earlier place to come from. The
    // tests below run in order and a later one overrides, so a change in y wins over a change in
    // x: from (2, 3) to (3, 4) dir_ ends as 3.
    if (hadRecord && (ox0 != info->getX() || oy0 != info->getY())) {
        if (info->getX() > ox0) dir_ = 1;
        if (info->getX() < ox0) dir_ = 2;
        if (info->getY() > oy0) dir_ = 3;
        if (info->getY() < oy0) dir_ = 4;
        // The sum is taken in 64 bits, so that two large coordinates cannot overflow int before
        // the conversion to float. The formula has to match getBlockPos, or the walk would cover
        // the wrong distance.
        const float oldX = origin.x + static_cast<float>(int64_t(ox0) + oy0) * 50;
        const float oldY = origin.y + static_cast<float>(int64_t(oy0) - ox0) * 25;
        // The y difference is taken as old minus new because places count downwards and the node
        // moves in upward coordinates. From (2, 1) to (2, 2) the place changes by (50, 25), so the
        // node moves by (50, -25).
        auto* walk = engine::Sequence::createWithTwoActions(
            engine::MoveBy::create(1.0f, engine::Point(place.x - oldX, oldY - place.y)),
            engine::CallFunc::create(this, static_cast<engine::CallFuncSelector>(&WKCampaignBlock::stopMove)));
        runAction(walk);
    }

    WKCampaignBattleSoliderInfo* army = info->getSolider();
    colour_ = info->getFlag() == 2 ? "green" : "red";
    // The player's own army is blue whatever its flag says, so this test has to come after the
    // flag's.
    if (army && isPlayersName(army->nameText())) colour_ = "blue";

    // loadResource needs colour_ for the frame names, and refreshSoldiers needs both the filled
    // lists and dir_, so the order of these calls matters.
    loadResource();
    refreshSoldiers();
    refreshName();
}

WKCampaignBattleBlockInfo* WKCampaignBlock::getBlockInfo() const
{
    return blockInfo_;
}

void WKCampaignBlock::setBattleView(WKCampaignBattleView* view)
{
    battleView_ = view;
}

WKCampaignBattleView* WKCampaignBlock::getBattleView() const
{
    return static_cast<WKCampaignBattleView*>(battleView_.get());
}

void WKCampaignBlock::stopMove()
{
    // Cleared before the view is called, so that getDir already reports a standing army while the
    // arrows are updated.
    dir_ = 0;
    WKCampaignBattleView* view = getBattleView();
    if (view && view->getSelfBlock() == this) view->updateArrows();
}

void WKCampaignBlock::loadResource()
{
    // A filled up list stands for all four; while it is empty, the next call tries again.
    if (moveUpActions_->count() > 0) return;
    engine::Array* lists[4] = {moveUpActions_, moveDownActions_, moveLeftActions_, moveRightActions_};
    const char* ways[4] = {"up", "down", "left", "right"};
    for (int way = 0; way < 4; ++way) {
        engine::Array* frames = engine::Array::create();
        for (int i = 1; i <= 9; ++i) {
            frames->addObject(engine::String::createWithFormat("%szhumove%s%d.png", colour_.c_str(), ways[way], i));
        }
        // One walk made from the pack, copied for the other figures (each runs its own; the
        // copies share the frames, which no walk changes).
        engine::Action* walk = WKAnimationManager::sharedInstance()->createAniFromPak(frames, 0.9f, 1);
        for (int figure = 0; walk && figure < 9; ++figure) {
            if (engine::Action* own = figure == 0 ? walk : walk->copy()) lists[way]->addObject(own);
        }
    }
}

std::string WKCampaignBlock::getSoldierPic() const
{
    // A missing army counts as facing 0, which falls through to the "up" picture, as does every
    // value other than 2, 3 and 4. A blue army with facing 3 gives "bluezhudown1.png".
    const int facing = blockInfo_ && blockInfo_->getSolider() ? blockInfo_->getSolider()->getFx() : 0;
    const char* picture = "zhuup1.png";
    switch (facing) {
    case 2: picture = "zhuright1.png"; break;
    case 3: picture = "zhudown1.png"; break;
    case 4: picture = "zhuleft1.png"; break;
    default: break;
    }
    return colour_ + picture;
}

engine::Point WKCampaignBlock::getSoldierPos(int index)
{
    // An index out of range gets the centre figure's place.
    if (index < 0 || index > 8) index = 4;
    const engine::Point offset = kSoldierOffsets[index];
    // The offsets count downwards, so y is flipped against the node's height of 50. Figure 0 with
    // offset (0, -15) stands at (44, 59), figure 8 with (0, 15) at (44, 29).
    return {offset.x + 44, 50 - (offset.y + 6)};
}

bool WKCampaignBlock::isSoldierDeath(int index) const
{
    if (index < 0 || index > 8) return false;
    WKCampaignBattleSoliderInfo* army = blockInfo_ ? blockInfo_->getSolider() : nullptr;
    if (!army) return false;
    const double max = army->getMaxforcesnum();
    // Without a full strength there is nothing to measure the losses against.
    if (max <= 0) return false;
    // A strength of 0 is counted as 1, which keeps the last figure standing: with a full strength
    // of 900 the share lost is 899 × 9 / 900 = 8.99, below rank 9.
    const double cur = army->getCurrforcesnum() == 0 ? 1 : army->getCurrforcesnum();
    // The losses are scaled to ninths and compared with the rank. With 500 of 900 left the value
    // is 4, so the figures of rank 1 to 4 (6, 2, 0 and 8) are hidden. The division is in floating
    // point, so a figure falls only once its full ninth is lost.
    return kFallRank[index] <= (max - cur) * 9 / max;
}

void WKCampaignBlock::refreshSoldiers()
{
    // The first call only builds the standing figures and returns; walks are run from the second
    // call on.
    if (!soldiers_) {
        setSoldiers(engine::Array::create());
        const std::string picture = getSoldierPic();
        for (int i = 0; i < 9; ++i) {
            engine::Sprite* figure = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(picture.c_str());
            if (!figure) continue;
            figure->setAnchorPoint(engine::Point(0, 1));
            figure->setPosition(getSoldierPos(i));
            addChild(figure);
            figure->setVisible(!isSoldierDeath(i));
            soldiers_->addObject(figure);
        }
        return;
    }
    engine::Array* walks = nullptr;
    switch (dir_) {
    case 1: walks = moveRightActions_; break;
    case 2: walks = moveLeftActions_; break;
    case 3: walks = moveUpActions_; break;
    case 4: walks = moveDownActions_; break;
    default: break;
    }
    for (unsigned i = 0; i < soldiers_->count(); ++i) {
        auto* figure = static_cast<engine::Node*>(soldiers_->objectAtIndex(i));
        // The previous walk is stopped first, so that two frame animations never compete for one
        // figure. With dir_ 0 there is no list, and the figure just stops and has its visibility
        // updated.
        figure->stopActionByTag(kWalkTag);
        // A list may hold fewer than nine walks when the animation or a copy could not be made;
        // figures beyond its end stay still.
        if (walks && i < walks->count()) {
            auto* walk = static_cast<engine::Action*>(walks->objectAtIndex(i));
            walk->setTag(kWalkTag);
            figure->runAction(walk);
        }
        figure->setVisible(!isSoldierDeath(static_cast<int>(i)));
    }
}

void WKCampaignBlock::refreshName()
{
    const std::string text = blockInfo_ && blockInfo_->getSolider() ? blockInfo_->getSolider()->nameText() : "";
    // The labels are reused only when both exist; otherwise both are built below, with the same
    // text at the same spot, centred over the node and with their top 20 above its upper edge.
    if (name_ && nameStroke_) {
        name_->setString(text);
        nameStroke_->setString(text);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        engine::LabelTTF* label = createLabel(engine::Size(112, 30), 14, engine::TextAlignment::Center);
        label->setAnchorPoint(engine::Point(0.5f, 1));
        label->setPosition(engine::Point(50, 70));
        label->setString(text);
        addChild(label);
        if (i == 0) setName(label); else setNameStroke(label);
    }
}

engine::Array* WKCampaignBlock::getSoldiers() const { return soldiers_; }
void WKCampaignBlock::setSoldiers(engine::Array* soldiers) { soldiers_ = soldiers; }
engine::LabelTTF* WKCampaignBlock::getName() const { return name_; }
void WKCampaignBlock::setName(engine::LabelTTF* label) { name_ = label; }
engine::LabelTTF* WKCampaignBlock::getNameStroke() const { return nameStroke_; }
void WKCampaignBlock::setNameStroke(engine::LabelTTF* label) { nameStroke_ = label; }
engine::Array* WKCampaignBlock::getMoveUpActions() const { return moveUpActions_; }
void WKCampaignBlock::setMoveUpActions(engine::Array* actions) { moveUpActions_ = actions; }
engine::Array* WKCampaignBlock::getMoveDownActions() const { return moveDownActions_; }
void WKCampaignBlock::setMoveDownActions(engine::Array* actions) { moveDownActions_ = actions; }
engine::Array* WKCampaignBlock::getMoveLeftActions() const { return moveLeftActions_; }
void WKCampaignBlock::setMoveLeftActions(engine::Array* actions) { moveLeftActions_ = actions; }
engine::Array* WKCampaignBlock::getMoveRightActions() const { return moveRightActions_; }
void WKCampaignBlock::setMoveRightActions(engine::Array* actions) { moveRightActions_ = actions; }
