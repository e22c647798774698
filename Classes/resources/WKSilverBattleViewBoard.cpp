/*
 * Draws the battle on the map node contentView_ and keeps it in step with the battle state held in
 * the player data. A record's x serves as the row and its y as the column: getPosX and getPosY
 * turn them into pixels counted from the map's top, markPoint flips these to an upward y, and
 * addMark places a sprite there. Flags, swords and shadows are removed and rebuilt on update,
 * while unit cells and the army sprite are changed in place. addSilverUnits has to run before
 * updateSilverUnits, which pairs cells with records by index.
 */
#include "resources/WKSilverBattleView.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/describe.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "resources/WKSilverBattleViewInternal.h"
#include "resources/silverBattleReading.h"

#include <cmath>
#include <cstdio>

using namespace silverBattleView;

// --- The board ---

int WKSilverBattleView::getPosX(int column)
{
    return silverCoordinate(79LL * column + 349);
}

int WKSilverBattleView::getPosY(int row, int column)
{
    // A step in row adds 80 and a step in column takes off 40, which skews the grid: cell (6, 6)
    // gives 40 * (12 - 6) + 158 = 398, cell (3, 6) gives 158. The 2LL keeps the arithmetic in 64
    // bits until silverCoordinate takes the result.
    return silverCoordinate(40 * (2LL * row - column) + 158);
}

int WKSilverBattleView::mapHeight() const
{
    return contentView_ ? static_cast<int>(contentView_->getTextureRect().size.height) : 0;
}

// dx moves right and dy moves down from the cell's origin, so dy is subtracted after the flip. On
// a map 1000 high, cell (6, 6) with offsets 34 and 3 gives x = 823 + 34 = 857 and y = 1000 - 398 -
// 3 = 599.
engine::Point WKSilverBattleView::markPoint(int row, int column, float dx, float dy) const
{
    return engine::Point(static_cast<float>(getPosX(column)) + dx,
                         static_cast<float>(mapHeight()) - static_cast<float>(getPosY(row, column)) - dy);
}

// Returns null and adds nothing when the frame yields no sprite, so callers that fill an array
// test the result first. contentView_ must exist by then. The anchor (0, 1) makes the computed
// point the sprite's top left corner.
engine::Sprite* WKSilverBattleView::addMark(const char* frame, int row, int column, float dx, float dy)
{
    engine::Sprite* mark = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    if (!mark) return nullptr;
    mark->setAnchorPoint(engine::Point(0, 1));
    mark->setPosition(markPoint(row, column, dx, dy));
    contentView_->addChild(mark);
    return mark;
}

void WKSilverBattleView::removeAll(engine::Array* marks)
{
    // Each entry leaves the map before the array lets go of it. The cast is unchecked, so these
    // arrays may hold nodes only.
    for (engine::Object* entry : *marks) static_cast<engine::Node*>(entry)->removeFromParentAndCleanup(true);
    marks->removeAllObjects();
}

void WKSilverBattleView::addSilverUnits()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getUnitArray()) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(entry);
        if (!record) continue;
        WKSilverUnit* cell = WKSilverUnit::create();
        if (!cell) continue;
        cell->setCell(record->getX(), record->getY());
        cell->setNation(record->getNation());
        cell->setDesc(engine::String::create(record->getDesc()->getString()));
        cell->setDelegate(this);
        cell->setPos();
        cell->setPosition(engine::Point(static_cast<float>(cell->getIx()), static_cast<float>(mapHeight()) - static_cast<float>(cell->getIy())));
        contentView_->addChild(cell);
        silverUnits_->addObject(cell);
    }
}

void WKSilverBattleView::updateSilverUnits()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    engine::Array* records = battle->getUnitArray();
    // Cell i belongs to record i, so both lists must keep the order in which addSilverUnits filled
    // them. The double bound leaves surplus records or cells untouched when the counts differ.
    for (unsigned i = 0; i < records->count() && i < silverUnits_->count(); ++i) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(records->objectAtIndex(i));
        if (!record) continue;
        auto* cell = static_cast<WKSilverUnit*>(silverUnits_->objectAtIndex(i));
        cell->setCell(record->getX(), record->getY());
        cell->setNation(record->getNation());
        cell->setDesc(engine::String::create(record->getDesc()->getString()));
    }
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    moveArmyView(own->getX(), own->getY());
}

// Creates the sprite once; later calls return early, and moveArmyView does the rest. Both use the
// offsets 34 and 3, so that a glide ends with the same alignment in the cell as the first
// placement.
void WKSilverBattleView::addSelfArmyView()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own || armyView_) return;
    setArmyView(addMark("silverbattle_troop2.png", own->getX(), own->getY(), 34, 3));
}

void WKSilverBattleView::moveArmyView(int row, int column)
{
    if (armyView_) {
        const engine::Point target = markPoint(row, column, 34, 3);
        const engine::Point now = armyView_->getPosition();
        // An army already at its target gets no action. Otherwise the running glide is stopped by
        // its tag first, or two MoveTo actions would pull at the same sprite; the new one starts
        // from wherever the old one had got to.
        if (target.x != now.x || target.y != now.y) {
            armyView_->stopActionByTag(kArmyMoveTag);
            engine::Action* glide = engine::MoveTo::create(0.5f, target);
            glide->setTag(kArmyMoveTag);
            armyView_->runAction(glide);
        }
    }
    showBoots();
}

void WKSilverBattleView::showBoots()
{
    WKSilverBattleSelfInfo* own = ownState();
    for (engine::Object* entry : *silverUnits_) {
        auto* cell = static_cast<WKSilverUnit*>(entry);
        // Boots come off before any test, so a cell that no longer qualifies loses them and none
        // gets two. They return only for friendly neighbours, while no mode is on and the action
        // cooldown is 0.
        cell->removeBootAni();
        if (!own || didMoveToken_ || didAttackToken_ || didMolestToken_ || own->getActioncd() != 0) continue;
        if (isNeighbour(cell->row(), cell->column(), own->getX(), own->getY()) && isFriendly(cell->getNation(), own)) {
            cell->addBootAni();
        }
    }
}

void WKSilverBattleView::updateFlagAndSword()
{
    removeAll(flagArray_);
    removeAll(swordArray_);
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    for (engine::Object* entry : *battle->getUnitArray()) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(entry);
        if (!record) continue;
        showFlag(record->getX(), record->getY(), record->getNation());
        // Capitals get a flag but no sword. With the army at (1, 3), a hostile (0, 3) is a
        // neighbour and still shows none, while a hostile (1, 2) does.
        if (isCapital(record->getX(), record->getY())) continue;
        if (!isFriendly(record->getNation(), own) && isNeighbour(record->getX(), record->getY(), own->getX(), own->getY())) {
            showSword(record->getX(), record->getY());
        }
    }
}

void WKSilverBattleView::showFlag(int row, int column, int nation)
{
    const char* frame = nation == 1 ? "world_pic_weiqi.png" : nation == 2 ? "world_pic_shuqi.png"
                                                          : nation == 3 ? "world_pic_wuqi.png"
                                                                        : nullptr;
    // Nations other than 1, 2 and 3 have no flag, which includes the 0 that isFriendly accepts for
    // everybody.
    if (!frame) return;
    if (engine::Sprite* flag = addMark(frame, row, column, 23, 28)) flagArray_->addObject(flag);
}

void WKSilverBattleView::showSword(int row, int column)
{
    if (engine::Sprite* sword = addMark("j1image264.png", row, column, 43, 43)) swordArray_->addObject(sword);
}

void WKSilverBattleView::updateShadows()
{
    removeAll(shadowArray_);
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getShadowArray()) {
        auto* decoy = static_cast<WKSilverBattleShadowInfo*>(entry);
        if (engine::Sprite* mark = addMark("silverbattle_troop.png", decoy->getX(), decoy->getY(), 36, 36)) {
            shadowArray_->addObject(mark);
        }
    }
}

// Marks the army's own cell at once without reading the shadow list. The mark joins shadowArray_,
// so the next updateShadows removes it and draws what the battle state then holds.
void WKSilverBattleView::addShadows()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (engine::Sprite* mark = addMark("silverbattle_troop.png", own->getX(), own->getY(), 36, 36)) {
        shadowArray_->addObject(mark);
    }
}

void WKSilverBattleView::updateDoubleBuff()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getBuffArray()) {
        auto* buff = static_cast<WKSilverBattleBuffInfo*>(entry);
        // A negative coordinate means there is no cell to mark. Each valid entry replaces the mark
        // before it, so of two valid entries only the second stays visible.
        if (buff->getX() < 0 || buff->getY() < 0) continue;
        if (doubleBuffView_) doubleBuffView_->removeFromParentAndCleanup(true);
        setDoubleBuffView(addMark("silverbattle_doublemine.png", buff->getX(), buff->getY(), 38, 7));
    }
}

void WKSilverBattleView::updateDetectRound()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getUseDetectInfo()->getRoundArray()) {
        auto* finding = static_cast<WKSilverBattleDetectRoundInfo*>(entry);
        engine::LabelTTF* label = createLabel(engine::Size(100, 20), 20, engine::TextAlignment::Left);
        if (!label) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%d人", finding->getCount());
        label->setString(text);
        label->setColor(engine::Color3B(0, 255, 0));
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(markPoint(finding->getX(), finding->getY(), 45, 45));
        contentView_->addChild(label, 2);
        // The label is kept in no array: the sequence fades it for 8 seconds and then removes it,
        // in that order.
        label->runAction(engine::Sequence::create(engine::FadeOut::create(8.0f), engine::RemoveSelf::create(), nullptr));
    }
}

