// The campaign view's data, its map and block grid, the draw order, the move arrows and the
// taps that become moves and attacks.
#include "campaign/WKCampaignBattleView.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignBlock.h"
#include "campaign/WKCampaignMapView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/nodeFactories.h"
#include "core/numbers.h"
#include "core/screenScale.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The constructor loads both sheets and the destructor removes them by the same constants, so the
// two lists must stay equal.
const char kPack[] = "battle/campaignbattle/campaignPak.plist";
const char kPack1[] = "battle/campaignbattle/campaign1Pak.plist";

// Finds a picture by its frame name in the loaded sheets. Callers test the result and leave out a
// marker whose picture is null.
engine::Sprite* frameSprite(const char* frame)
{
    return WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
}

}  // namespace

WKCampaignBattleView* WKCampaignBattleView::create(int campaignId)
{
    return engine::createAutoreleased<WKCampaignBattleView>(campaignId);
}

// The sheets are loaded here so that their frames are registered before `startBattle` or
// `updateBlock` builds any node.
WKCampaignBattleView::WKCampaignBattleView()
{
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kPack, nullptr);
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kPack1, nullptr);
}

WKCampaignBattleView::~WKCampaignBattleView()
{
    // The record lives in the shared player data, not in the view, so it has to be cleared here or
    // it would outlast the battle.
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(nullptr);
    WKResourceManager::sharedInstance()->removeSpriteFramesWithFile(kPack);
    WKResourceManager::sharedInstance()->removeSpriteFramesWithFile(kPack1);
}

const char* WKCampaignBattleView::getClassName() const
{
    return "WKCampaignBattleView";
}

// --- Helpers ---

WKCampaignBattleXmlInfo* WKCampaignBattleView::record() const
{
    return WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
}

// Goes through the player's own map node and not through the grid. It is therefore null until
// `updateBlock` has made that node, and again once the node is off the map; moves, arrows and taps
// then do nothing.
WKCampaignBattleBlockInfo* WKCampaignBattleView::selfRecord() const
{
    WKCampaignBlock* own = getSelfBlock();
    return own ? own->getBlockInfo() : nullptr;
}

// The origin is the start for `getBlockPos`, whose y runs downwards. Callers turn it into node
// coordinates with `mapHeight() - y`.
engine::Point WKCampaignBattleView::gridOrigin() const
{
    return WKStaticDataManager::sharedInstance()->getCampaignPos(campaign_);
}

// Gives 0 before `startBattle` has set the map, so callers test `contentView_` before they use it
// to flip y.
float WKCampaignBattleView::mapHeight() const
{
    return contentView_ ? contentView_->getContentSize().height : 0;
}

// --- Map and camera ---

void WKCampaignBattleView::startBattle()
{
    // The map doubles as the "already started" mark: a second call returns here and does not add
    // another map.
    if (contentView_) return;
    WKCampaignMapView* map = WKCampaignMapView::create(campaign_);
    if (!map) return;
    setContentView(map);
    addScalableChild(map);
    map->setPosition(engine::Point(getDesignSize().width / 2, getDesignSize().height / 2));
    map->setBattleView(this);
    if (engine::ScrollView* scroll = getScaledContentView()) {
        // Equal minimum and maximum pin the zoom. It is 1.1 times the present zoom times the scene
        // scale, so a zoom of 1 and a scene scale of 1 give 1.1.
        const float zoom = static_cast<float>(scroll->getZoomScale() * getSceneWinScaleSize(1.0f) * 1.1);
        scroll->setMaxScale(zoom);
        scroll->setMinScale(zoom);
        scroll->setZoomScale(zoom);
        scroll->setBounceable(false);
    }
    // The map has its own scale of about 0.745 on top of the scroll zoom. `offSetCamera` reads it
    // back and multiplies both.
    map->setScale(41.0f / 55.0f);
}

// Scrolls so that the player's own block is in the middle of the view, or as near to it as the
// edges allow. Needs the map and the own node, so it has an effect only after `startBattle` and an
// `updateBlock` that found the player's army.
void WKCampaignBattleView::offSetCamera()
{
    WKCampaignBlock* own = getSelfBlock();
    engine::ScrollView* scroll = getScaledContentView();
    if (!own || !scroll || !contentView_) return;
    const engine::Point a = own->getPosition();
    const float s = scroll->getZoomScale();
    const float m = contentView_->getScale();
    const engine::Size map = contentView_->getContentSize();
    const engine::Size design = getDesignSize();
    const engine::Size view = getContentSize();
    const float wz = design.width * s;
    const float hz = design.height * s;
    // The map's middle lies on the middle of the design area, so the block's distance from the
    // map's middle is scaled and added to half the zoomed size. With design width 1000, zoom 1.1,
    // map width 1100 and a block at x 700: 550 + 150 × 1.1 × 41/55 = 673.
    const engine::Point target(wz / 2 + (a.x - map.width / 2) * s * m, hz / 2 + (a.y - map.height / 2) * s * m);
    const engine::Point least = scroll->minContainerOffset();
    // Works out one axis: 0 when centring would show space before the start, the least offset when
    // it would show space past the end, otherwise the centring offset. For a target of 673 in a
    // whole of 1100, a view of 800 gives 400 - 673 = -273, while a view of 960 reaches 1153 and
    // takes the minimum.
    auto axis = [](float t, float v, float whole, float minimum) {
        if (t - v / 2 <= 0) return 0.0f;
        if (t + v / 2 >= whole) return minimum;
        return v / 2 - t;
    };
    const engine::Point offset(axis(target.x, view.width, wz, least.x), axis(target.y, view.height, hz, least.y));
    scroll->setContentOffset(offset, true);
    scroll->relocateContainer(false);
}

// --- Army nodes and markers ---

WKCampaignBlock* WKCampaignBattleView::hasSoldier(const std::string& name) const
{
    // Searches the drawn nodes, not the grid record, and returns the first match. For an owner
    // with two armies that is whichever comes first in the draw order left by `sortBlock`.
    for (engine::Object* object : *blockArray_) {
        auto* node = static_cast<WKCampaignBlock*>(object);
        WKCampaignBattleBlockInfo* info = node->getBlockInfo();
        if (info && info->getSolider() && info->getSolider()->nameText() == name) return node;
    }
    return nullptr;
}

int WKCampaignBattleView::getIndexOfBlock(int x, int y) const
{
    WKCampaignBattleXmlInfo* state = record();
    // The grid is stored column by column: with height 10, block (3, 4) has index 3 × 10 + 4 = 34.
    // The product is taken in 64 bits so that large coordinates reach the range test below without
    // overflowing.
    const long long index = static_cast<long long>(x) * (state ? state->getHeight() : 0) + y;
    // Out of every range the grid can have: callers compare against the block count.
    if (index < -1 || index > 0x7fffffff) return -1;
    return static_cast<int>(index);
}

// Brings the map in line with the grid record. Army nodes are kept where possible: all marks are
// cleared, each army in the record marks its node or gets a new one, and nodes still unmarked at
// the end are removed. Chests and tokens carry no state and are simply rebuilt each time.
void WKCampaignBattleView::updateBlock()
{
    WKCampaignBattleXmlInfo* state = record();
    if (!state || !contentView_) return;
    for (engine::Object* object : *blockArray_) static_cast<WKCampaignBlock*>(object)->setIsUpdate(false);
    for (engine::Object* object : *chestArray_) static_cast<engine::Node*>(object)->removeFromParent();
    chestArray_->removeAllObjects();
    for (engine::Object* object : *tokenArray_) static_cast<engine::Node*>(object)->removeFromParent();
    tokenArray_->removeAllObjects();

    const engine::Point origin = gridOrigin();
    const float h = mapHeight();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Stays empty when there is no player record or name; the test further down then keeps any
    // army from being taken for the player's.
    const std::string ownName = player && player->getPlayername() ? player->getPlayername()->getString() : "";
    int n = 0;
    // Held: replies may replace the grid's records while they are drawn.
    engine::Ref<engine::Array> blocks(engine::Array::createWithArray(state->getBlockArray()));
    for (engine::Object* object : *blocks) {
        auto* info = static_cast<WKCampaignBattleBlockInfo*>(object);
        if (info->hasNamedArmy()) {
            WKCampaignBattleSoliderInfo* army = info->getSolider();
            // Matched by owner and army id: one owner may lead two armies.
            WKCampaignBlock* node = nullptr;
            for (engine::Object* candidate : *blockArray_) {
                auto* known = static_cast<WKCampaignBlock*>(candidate);
                WKCampaignBattleBlockInfo* shown = known->getBlockInfo();
                // A node already marked in this pass belongs to another record and must not be
                // taken twice. Nodes without an army record cannot be compared.
                if (known->getIsUpdate() || !shown || !shown->getSolider()) continue;
                if (shown->getSolider()->nameText() == army->nameText() &&
                    shown->getSolider()->getId() == army->getId()) {
                    node = known;
                    break;
                }
            }
            if (node) {
                // The kept node gets the new record but no position here; only a new node is
                // placed by this method.
                node->setBlockInfo(origin, info);
                node->setIsUpdate(true);
            } else {
                node = WKCampaignBlock::create();
                if (!node) continue;
                node->setBattleView(this);
                node->setIsUpdate(true);
                // Must come before the position is set, because `getX` and `getY` are read from
                // the node right after it has received the origin and the record.
                node->setBlockInfo(origin, info);
                node->setPosition(engine::Point(node->getX(), h - node->getY()));
                contentView_->addChild(node, 0);
                blockArray_->addObject(node);
                // The first new node with the player's name becomes the own block and stays it
                // while it is on the map. The node must already have its parent here, since
                // `getSelfBlock` treats a node without one as none.
                if (!ownName.empty() && army->nameText() == ownName && !getSelfBlock()) setSelfBlock(node);
            }
            updateBlockSkillInfo(node, n);
        }
        // Worked out for every block, with or without an army, because a chest or a token can also
        // lie on an empty one.
        const engine::Point p = WKCampaignBlock::getBlockPos(origin, info);
        const engine::Point r(p.x, h - p.y);
        if (info->getBx() != 0) {
            if (engine::Sprite* chest = frameSprite("j1image262.png")) {
                chest->setScale(0.5f);
                chest->setAnchorPoint(engine::Point(0, 1));
                chest->setPosition(engine::Point(r.x + 30, r.y));
                contentView_->addChild(chest, 0);
                chestArray_->addObject(chest);
            }
        }
        if (info->getToken() > 0) {
            if (engine::Sprite* token = frameSprite("j1image252.png")) {
                // This is the middle of the block, the same point at which `touchProcess` puts its
                // coloured frame.
                token->setPosition(engine::Point(r.x + 50, r.y - 25));
                // Z order 100 keeps tokens above the armies, which `sortBlock` numbers from 0
                // upwards, as long as there are no more than 100 of them.
                contentView_->addChild(token, 100);
                tokenArray_->addObject(token);
                engine::LabelTTF* label = createLabel(engine::Size(60, 45), 14, engine::TextAlignment::Center);
                label->setFontName("Helvetica-Bold");
                label->setAnchorPoint(engine::Point(0.5f, 0.5f));
                const engine::Size size = token->getContentSize();
                // In the token's own coordinates: centred on its width and 3 above its top edge,
                // so the text moves with the token.
                label->setPosition(engine::Point(size.width / 2, size.height + 3));
                label->setString(getTokenStr(info->getToken()));
                token->addChild(label);
            }
        }
    }

    // Collected first, because taking nodes out of `blockArray_` while walking it would disturb
    // the loop. The references also keep each node alive between leaving its parent and leaving
    // the array.
    std::vector<engine::Ref<WKCampaignBlock>> gone;
    for (engine::Object* object : *blockArray_) {
        auto* node = static_cast<WKCampaignBlock*>(object);
        if (!node->getIsUpdate()) gone.emplace_back(node);
    }
    for (const engine::Ref<WKCampaignBlock>& node : gone) {
        node->removeFromParent();
        blockArray_->removeObject(node);
    }
    // Runs after the removal, when `blockArray_` holds only armies that are still in the record.
    dropSkillsOfGoneArmies();
    // Comes last so that new nodes, added with z order 0, also get their place.
    sortBlock();
}

// Puts the armies in drawing order, back to front: larger x - y first, and for equal differences
// larger y first. Blocks (0, 2), (1, 1), (2, 2) and (3, 1) become (3, 1), (2, 2), (1, 1), (0, 2)
// with z orders 0 to 3, so (0, 2) is drawn in front.
void WKCampaignBattleView::sortBlock()
{
    std::vector<engine::Ref<WKCampaignBlock>> nodes;
    for (engine::Object* object : *blockArray_) nodes.emplace_back(static_cast<WKCampaignBlock*>(object));
    auto coordinates = [](const engine::Ref<WKCampaignBlock>& node) {
        WKCampaignBattleBlockInfo* info = node->getBlockInfo();
        // Widened to 64 bits so that x - y cannot overflow in the comparison. A node without a
        // record counts as (0, 0).
        return info ? std::make_pair(int64_t(info->getX()), int64_t(info->getY())) : std::make_pair(int64_t(0), int64_t(0));
    };
    // Stable, so nodes on equal coordinates keep their order and do not swap places from one
    // update to the next.
    std::stable_sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) {
        const auto [ax, ay] = coordinates(a);
        const auto [bx, by] = coordinates(b);
        if (ax - ay != bx - by) return ax - ay > bx - by;
        return ay > by;
    });
    // The nodes survive the emptying because the vector holds references to them. The array is
    // refilled in drawing order, so its order and the z orders agree.
    blockArray_->removeAllObjects();
    int z = 0;
    for (const engine::Ref<WKCampaignBlock>& node : nodes) {
        blockArray_->addObject(node);
        if (node->getParent()) node->getParent()->reorderChild(node, z);
        ++z;
    }
}

// --- Moves and attacks ---

bool WKCampaignBattleView::canBlockMove(WKCampaignBattleBlockInfo* info) const
{
    // Judges only the kind of block and the height, not the distance; `updateArrows` asks just
    // about neighbours, and `touchBlock` checks the distance itself.
    WKCampaignBattleBlockInfo* own = selfRecord();
    if (!info || !own) return false;
    // Tested before the height, so such a block stays closed even when a token lifts the height
    // limit.
    if (info->getDx() == 6) return false;
    // One step up or down is allowed: from height 3 the heights 2, 3 and 4 pass, and 5 does not.
    if (std::abs(int64_t(info->getH()) - own->getH()) <= 1) return true;
    WKCampaignBattleXmlInfo* state = record();
    const int current = state ? state->getSelfInfo()->getCurrenttoken() : 0;
    // A current token of 7 lifts the height limit, but only while its timer still has time left.
    return current == 7 && tokenTimer_ && tokenTimer_->getNumberOfTime() > 0;
}

void WKCampaignBattleView::touchProcess(const engine::Point& point)
{
    WKCampaignBattleXmlInfo* state = record();
    // Once the battle has ended, taps neither show a frame nor send anything.
    if (!state || !contentView_ || ended_) return;
    // Held: a tap handles every block under it, and a reply may replace the grid meanwhile.
    engine::Ref<WKCampaignBattleView> keep(this);
    engine::Ref<engine::Array> blocks(engine::Array::createWithArray(state->getBlockArray()));
    const engine::Point origin = gridOrigin();
    const float h = mapHeight();
    for (engine::Object* object : *blocks) {
        auto* info = static_cast<WKCampaignBattleBlockInfo*>(object);
        const engine::Point p = WKCampaignBlock::getBlockPos(origin, info);
        const engine::Point r(p.x, h - p.y);
        // The box is 50 wide and 25 high around the middle of the block. For r = (100, 200) it
        // spans x 125 to 175 and y 162.5 to 187.5, and a tap exactly on an edge still counts.
        const float left = r.x + 25;
        const float bottom = r.y - 37.5f;
        if (point.x < left || point.x > left + 50 || point.y < bottom || point.y > bottom + 25) continue;
        // The colour only shows the answer of `canBlockMove`. Any block under the tap gets a
        // frame, even a distant one that `touchBlock` then ignores.
        if (engine::Sprite* frame = frameSprite(canBlockMove(info) ? "greenFrame.png" : "redFrame.png")) {
            frame->setPosition(engine::Point(r.x + 50, r.y - 25));
            contentView_->addChild(frame);
            // The frame is in no array: it fades for half a second and then takes itself off the
            // map.
            frame->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.5f),
                                                                     engine::RemoveSelf::create()));
        }
        // Passes the coordinates and not the record, so `touchBlock` looks up the block in the
        // grid as it is now and not in the held copy.
        touchBlock(info->getX(), info->getY());
    }
}

void WKCampaignBattleView::touchBlock(int x, int y)
{
    WKCampaignBattleBlockInfo* own = selfRecord();
    WKCampaignBattleXmlInfo* state = record();
    if (!own || !state) return;
    const int sx = own->getX();
    const int sy = own->getY();
    if (x == sx && y == sy) return;
    // Only the four direct neighbours pass. From (2, 2), block (3, 2) has distance 1, while the
    // diagonal (3, 3) has distance 2 and is dropped.
    if (std::abs(static_cast<long long>(sx) - x) + std::abs(static_cast<long long>(sy) - y) != 1) return;
    auto* target = static_cast<WKCampaignBattleBlockInfo*>(state->blockAt(x, y));
    // A named army on the target turns the tap into an attack. A block without one, or one with no
    // record, is a move.
    if (target && target->hasNamedArmy()) {
        attackBlock(x, y, target);
    } else {
        moveBlock(x, y, target);
    }
}

void WKCampaignBattleView::moveBlock(int x, int y, WKCampaignBattleBlockInfo*)
{
    // The arrows belong to the position being left, so they go at once; `updateArrows` draws new
    // ones from the own block's record.
    removeArrows();
    sendPlace("move", x, y);
}

void WKCampaignBattleView::attackBlock(int x, int y, WKCampaignBattleBlockInfo*)
{
    // The arrows stay, unlike in `moveBlock`.
    sendPlace("attack", x, y);
}

// --- Arrows ---

void WKCampaignBattleView::removeArrows()
{
    // Each arrow is taken off the map before the array is emptied, as the array is the view's only
    // list of them.
    for (engine::Object* object : *arrowArray_) static_cast<engine::Node*>(object)->removeFromParent();
    arrowArray_->removeAllObjects();
}

void WKCampaignBattleView::updateArrows()
{
    // Done before the checks, so that an ended battle or a missing own block leaves no old arrows
    // on the map.
    removeArrows();
    WKCampaignBattleBlockInfo* own = selfRecord();
    WKCampaignBattleXmlInfo* state = record();
    if (!own || !state || !contentView_ || ended_) return;
    // In 64 bits: a neighbour one past INT_MAX or INT_MIN is outside the grid, not wrapped into it.
    const int64_t sx = own->getX();
    const int64_t sy = own->getY();
    struct Way {
        bool inside;
        int64_t x;
        int64_t y;
        const char* frame;
    };
    // One entry per neighbour, with its bounds test worked out first. On a grid 5 wide, a unit at
    // x 4 fails 4 + 1 < 5 and gets no arrow that way.
    const Way ways[] = {
        {sx + 1 < state->getWidth(), sx + 1, sy, "j1image113.png"},
        {sx - 1 >= 0, sx - 1, sy, "j1image116.png"},
        {sy + 1 < state->getHeight(), sx, sy + 1, "j1image115.png"},
        {sy - 1 >= 0, sx, sy - 1, "j1image117.png"},
    };
    const engine::Point origin = gridOrigin();
    const float h = mapHeight();
    for (const Way& way : ways) {
        if (!way.inside) continue;
        // The narrowing to int is sound only behind the `inside` test, which keeps the coordinates
        // within the grid.
        auto* target = static_cast<WKCampaignBattleBlockInfo*>(
            state->blockAt(static_cast<int>(way.x), static_cast<int>(way.y)));
        if (!target || !canBlockMove(target)) continue;
        const engine::Point p = WKCampaignBlock::getBlockPos(origin, target);
        // A flagged neighbour gets one common picture instead of the one for its direction, and
        // with it another offset from the block's corner.
        const bool flagged = target->getFlag() == 1;
        engine::Sprite* arrow = frameSprite(flagged ? "j1image112.png" : way.frame);
        if (!arrow) continue;
        arrow->setAnchorPoint(engine::Point(0, 1));
        arrow->setPosition(flagged ? engine::Point(p.x + 16, h - p.y + 14) : engine::Point(p.x + 38, h - p.y - 14));
        contentView_->addChild(arrow, 1);
        arrowArray_->addObject(arrow);
    }
}

// --- Properties ---

WKCampaignMapView* WKCampaignBattleView::getContentView() const { return contentView_; }
// While this is null, `updateBlock`, `updateArrows`, `offSetCamera` and `touchProcess` return
// early, and `startBattle` may still build the map.
void WKCampaignBattleView::setContentView(WKCampaignMapView* map) { contentView_ = map; }
WKBattleTimerLabel* WKCampaignBattleView::getStartTimer() const { return startTimer_; }
void WKCampaignBattleView::setStartTimer(WKBattleTimerLabel* timer) { startTimer_ = timer; }
engine::LabelTTF* WKCampaignBattleView::getEstimate() const { return estimate_; }
void WKCampaignBattleView::setEstimate(engine::LabelTTF* label) { estimate_ = label; }
WKBattleTimerLabel* WKCampaignBattleView::getEstimateTimer() const { return estimateTimer_; }
void WKCampaignBattleView::setEstimateTimer(WKBattleTimerLabel* timer) { estimateTimer_ = timer; }
WKBattleTimerLabel* WKCampaignBattleView::getActionTimer() const { return actionTimer_; }
void WKCampaignBattleView::setActionTimer(WKBattleTimerLabel* timer) { actionTimer_ = timer; }
engine::Array* WKCampaignBattleView::getBlockArray() const { return blockArray_; }
// Must not be null: `hasSoldier`, `updateBlock` and `sortBlock` walk the array without testing it.
// The chest, token and arrow arrays have the same rule.
void WKCampaignBattleView::setBlockArray(engine::Array* blocks) { blockArray_ = blocks; }
engine::Array* WKCampaignBattleView::getChestArray() const { return chestArray_; }
void WKCampaignBattleView::setChestArray(engine::Array* chests) { chestArray_ = chests; }
WKCampaignBlock* WKCampaignBattleView::getSelfBlock() const
{
    auto* node = static_cast<WKCampaignBlock*>(selfBlock_.get());
    // A node taken off the map no longer stands for the army.
    return node && node->getParent() ? node : nullptr;
}
// `updateBlock` calls this only while `getSelfBlock` gives null, so a later army of the same owner
// does not replace the first.
void WKCampaignBattleView::setSelfBlock(WKCampaignBlock* block) { selfBlock_ = block; }
engine::Array* WKCampaignBattleView::getLimitTime() const { return limitTime_; }
void WKCampaignBattleView::setLimitTime(engine::Array* thresholds) { limitTime_ = thresholds; }
engine::Array* WKCampaignBattleView::getTokenArray() const { return tokenArray_; }
void WKCampaignBattleView::setTokenArray(engine::Array* tokens) { tokenArray_ = tokens; }
engine::Array* WKCampaignBattleView::getSelfTokenArray() const { return selfTokenArray_; }
void WKCampaignBattleView::setSelfTokenArray(engine::Array* buttons) { selfTokenArray_ = buttons; }
engine::Sprite* WKCampaignBattleView::getMagicBoard() const { return magicBoard_; }
void WKCampaignBattleView::setMagicBoard(engine::Sprite* board) { magicBoard_ = board; }
engine::Sprite* WKCampaignBattleView::getTokenBoard() const { return tokenBoard_; }
void WKCampaignBattleView::setTokenBoard(engine::Sprite* board) { tokenBoard_ = board; }
WKBattleTimerLabel* WKCampaignBattleView::getTokenTimer() const { return tokenTimer_; }
// `canBlockMove` reads the time left on this timer; with no timer set, the height limit always
// holds.
void WKCampaignBattleView::setTokenTimer(WKBattleTimerLabel* timer) { tokenTimer_ = timer; }
engine::Dictionary* WKCampaignBattleView::getSkillDict() const { return skillDict_; }
void WKCampaignBattleView::setSkillDict(engine::Dictionary* skills) { skillDict_ = skills; }
engine::Array* WKCampaignBattleView::getArrowArray() const { return arrowArray_; }
void WKCampaignBattleView::setArrowArray(engine::Array* arrows) { arrowArray_ = arrows; }
engine::ControlButton* WKCampaignBattleView::getTimeAddBtn() const { return timeAddBtn_; }
void WKCampaignBattleView::setTimeAddBtn(engine::ControlButton* button) { timeAddBtn_ = button; }
engine::LabelTTF* WKCampaignBattleView::getTimeAddTip() const { return timeAddTip_; }
void WKCampaignBattleView::setTimeAddTip(engine::LabelTTF* label) { timeAddTip_ = label; }
engine::LabelTTF* WKCampaignBattleView::getSelfForces() const { return selfForces_; }
void WKCampaignBattleView::setSelfForces(engine::LabelTTF* label) { selfForces_ = label; }
engine::Sprite* WKCampaignBattleView::getSelfChestPic() const { return selfChestPic_; }
void WKCampaignBattleView::setSelfChestPic(engine::Sprite* sprite) { selfChestPic_ = sprite; }
engine::LabelTTF* WKCampaignBattleView::getSelfChestNum() const { return selfChestNum_; }
void WKCampaignBattleView::setSelfChestNum(engine::LabelTTF* label) { selfChestNum_ = label; }
engine::Array* WKCampaignBattleView::getTrapUIs() const { return trapUIs_; }
void WKCampaignBattleView::setTrapUIs(engine::Array* nodes) { trapUIs_ = nodes; }
