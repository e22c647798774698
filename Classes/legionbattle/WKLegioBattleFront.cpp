/*
 * Plays one lane of a legion battle, step by step, from the lane's list of actions. `loadTroops`
 * builds the troops beforehand; then `update` counts the time, and whenever the current action's
 * time is up `round` runs the one at `roundStep_`. The handlers change the troops, move
 * `roundStep_` on and, except for `change`, return how long their action lasts. Lanes meet in the
 * shared view: `change` takes over another lane's troop when the view's counter allows it, and
 * `finish` moves that counter on and opens the result once the last lane is done.
 */
#include "legionbattle/WKLegioBattleFront.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleAction.h"
#include "legionbattle/WKLegioBattleActionAttack.h"
#include "legionbattle/WKLegioBattleActionChange.h"
#include "legionbattle/WKLegioBattleActionEnter.h"
#include "legionbattle/WKLegioBattleActionWin.h"
#include "legionbattle/WKLegioBattleActionWinStreak.h"
#include "legionbattle/WKLegioBattleArmyInfo.h"
#include "legionbattle/WKLegioBattleArmy.h"
#include "legionbattle/WKLegioBattleFieldReport.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleTroop.h"
#include "legionbattle/WKLegioBattleTroopInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleWaitTeamInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/math/Geometry.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace {

// The side names as the report writes them. `loadTroops`, `enter` and `withdraw` take any other
// text for the defender, `change` takes it for the attacker, and `win` then leaves the troops
// alone.
constexpr const char* kAttacker = "攻方";
constexpr const char* kDefender = "守方";

// Hp from the server stays within an int whatever a hit or a gain sends, either way.
int clampedHp(long long hp)
{
    // The lower bound is −2147483647, one above the smallest int, so a stored hp can be negated.
    // An hp of 100 hit by −2147483648 would become 2147483748 and is held at 2147483647.
    return hp > 2147483647LL ? 2147483647 : hp < -2147483647LL ? -2147483647 : static_cast<int>(hp);
}

// --- Reading the records ---

std::string textOf(const engine::String* text) { return text ? text->getCString() : ""; }

// Null for a missing list, an index outside it or an object of another class. The index is signed
// so that callers may pass "number − 1" unchecked: a number 0 becomes −1 and finds nothing.
template <class T>
T* itemAt(engine::Array* list, long index)
{
    if (!list || index < 0 || static_cast<unsigned long>(index) >= list->count()) return nullptr;
    return dynamic_cast<T*>(list->objectAtIndex(static_cast<unsigned>(index)));
}

unsigned countOf(engine::Array* list)
{
    return list ? list->count() : 0;
}

WKLegioBattleTroop* troopAt(engine::Array* list, long index)
{
    return itemAt<WKLegioBattleTroop>(list, index);
}

// A front-line value of a report on the lane's scale, 0 to 200: whatever the server sends, the
// positions worked out from it stay within reach of the lane.
int laneMove(int move)
{
    // With a move of 0 to 200 and a `reduceDelta` of 0 to 150, attackers end up between −98 and
    // 252 and defenders between −52 and 298.
    return move < 0 ? 0 : move > 200 ? 200 : move;
}

WKLegioBattleArmy* armyAt(WKLegioBattleTroop* troop, long index)
{
    return troop ? itemAt<WKLegioBattleArmy>(troop->getArmys(), index) : nullptr;
}

}  // namespace

WKLegioBattleFront* WKLegioBattleFront::create()
{
    return engine::createAutoreleased<WKLegioBattleFront>();
}

WKLegioBattleFront::WKLegioBattleFront() = default;

WKLegioBattleFront::~WKLegioBattleFront() = default;

bool WKLegioBattleFront::init()
{
    if (!engine::Layer::init()) return false;
    // Both lists must exist before `loadTroops`, which adds to them without a check.
    setAttArmys(engine::Array::create());
    setDefArmys(engine::Array::create());
    return true;
}

const char* WKLegioBattleFront::getClassName() const
{
    return "WKLegioBattleFront";
}

engine::Array* WKLegioBattleFront::getAttArmys() const { return attArmys_.get(); }
void WKLegioBattleFront::setAttArmys(engine::Array* troops) { attArmys_ = troops; }
engine::Array* WKLegioBattleFront::getDefArmys() const { return defArmys_.get(); }
void WKLegioBattleFront::setDefArmys(engine::Array* troops) { defArmys_ = troops; }
WKLegioBattleTroop* WKLegioBattleFront::getCurAttTroop() const { return curAttTroop_.get(); }
void WKLegioBattleFront::setCurAttTroop(WKLegioBattleTroop* troop) { curAttTroop_ = troop; }
WKLegioBattleTroop* WKLegioBattleFront::getCurDefTroop() const { return curDefTroop_.get(); }
void WKLegioBattleFront::setCurDefTroop(WKLegioBattleTroop* troop) { curDefTroop_ = troop; }
WKLegioBattleView* WKLegioBattleFront::getLegioView() const { return legioView_.get(); }
void WKLegioBattleFront::setLegioView(WKLegioBattleView* view) { legioView_ = view; }

// Looked up anew at every call and not kept, so it turns null as soon as the stored report is
// cleared; `update` then ends the lane.
WKLegioBattleFieldReport* WKLegioBattleFront::fieldReport() const
{
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    return report ? itemAt<WKLegioBattleFieldReport>(report->getFieldReports(), index_) : nullptr;
}

// --- Building the troops ---

WKLegioBattleTroop* WKLegioBattleFront::makeTroop(int index, const std::string& type,
                                                  const std::string& name, const std::string& flag,
                                                  const std::string& pic)
{
    // Fills in only who the troop is and which lane it belongs to. Levels, start position, name
    // display and armies are left to the callers, `loadTroops` and `change`.
    WKLegioBattleTroop* troop = WKLegioBattleTroop::create();
    if (!troop) return nullptr;
    troop->setIndex(index);
    troop->setFrontIndex(index_);
    troop->setType(type);
    troop->setArmyName(name);
    troop->setFlagName(flag);
    troop->setArmyPic(pic);
    return troop;
}

void WKLegioBattleFront::addArmy(WKLegioBattleTroop* troop, int index, int type, int curHp, int maxHp)
{
    WKLegioBattleArmy* army = WKLegioBattleArmy::create();
    if (!army) return;
    army->setIndex(index);
    army->setArmyType(type);
    army->setCurHp(curHp);
    army->setMaxHp(maxHp);
    army->setFrontIndex(index_);
    // From here the order matters: the animations depend on the type and index set above, the
    // soldiers start on those animations, and `setPos` needs the troop as parent.
    army->loadResource();
    army->create_soldiers();
    troop->addChild(army, 0);
    army->setPos();
    // Being a child only draws the army; hits and `reduceDelta` find it through this list, by its
    // position.
    troop->getArmys()->addObject(army);
}

void WKLegioBattleFront::loadTroops()
{
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    WKLegioBattleFieldReport* field = fieldReport();
    if (!report || !field || !field->getActions()) return;
    WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();

    // Walks the actions in playing order, so each side's list holds its troops in the order they
    // enter, which `nextTroop` relies on.
    for (engine::Object* object : *field->getActions()) {
        auto* enter = dynamic_cast<WKLegioBattleActionEnter*>(object);
        if (!enter) continue;
        const bool attacker = textOf(enter->getSide()) == kAttacker;
        engine::Array* records = attacker ? report->getAttArmyInfos() : report->getDefArmyInfos();
        WKLegioBattleTroopInfo* record = nullptr;
        for (unsigned i = 0; i < countOf(records) && !record; ++i) {
            auto* candidate = itemAt<WKLegioBattleTroopInfo>(records, i);
            if (candidate && candidate->getIndex() == enter->getIndex()) record = candidate;
        }
        // An entry whose number has no record on its side gets no troop.
        if (!record) continue;

        WKLegioBattleTroop* troop =
            makeTroop(record->getIndex(), textOf(record->getType()),
                      textOf(record->getArmyName()), textOf(record->getFlagName()), textOf(record->getPic()));
        if (!troop) continue;
        // The team report is optional; without it, or without a member at this place, the troop
        // keeps its own default levels.
        if (team) {
            engine::Array* members = attacker ? team->getAttackTeam() : team->getDefendTeam();
            // Troop numbers count from 1.
            const long member = static_cast<long>(record->getIndex()) - 1;
            if (auto* info = itemAt<WKLegioBattleWaitTeamInfo>(members, member)) {
                troop->setAttLv(info->getAttlv());
                troop->setDefLv(info->getDeflv());
            }
        }
        troop->setStartPosition(getContentSize());
        troop->showName();
        troop->showAttDef();
        engine::Array* armies = record->getSoldiers();
        for (int k = 0; k < 9; ++k) {
            auto* army = itemAt<WKLegioBattleArmyInfo>(armies, k);
            if (!army) continue;
            // The army number holds the side and the place: place 3 becomes 14 for an attacker and
            // 24 for a defender. `attack` turns it back into a list position.
            addArmy(troop, (attacker ? 11 : 21) + k, army->getType(), army->getCurHp(), army->getMaxHp());
        }
        (attacker ? attArmys_ : defArmys_)->addObject(troop);
    }
    // The first troop of each side is current from the start, though not yet on the lane; `enter`
    // puts it there. The index names the next troop to take, hence 1.
    if (countOf(attArmys_.get()) > 0) {
        setCurAttTroop(troopAt(attArmys_.get(), 0));
        attArmysIndex_ = 1;
    }
    if (countOf(defArmys_.get()) > 0) {
        setCurDefTroop(troopAt(defArmys_.get(), 0));
        defArmysIndex_ = 1;
    }
}

// Tells how far a troop moves up to make good its lost rows, 50 for each leading row of three.
// With armies 0 to 2 at 0 hp the result is 50, with 0 to 5 it is 100. If army 1 still stands,
// losing 3, 4 and 5 changes nothing: the first counter is below 3 and the second below 6.
int WKLegioBattleFront::reduceDelta(WKLegioBattleTroop* troop)
{
    if (!troop) return 0;
    int destroyed[3] = {0, 0, 0};  // among the first three, six and nine armies
    for (int k = 0; k < 9; ++k) {
        WKLegioBattleArmy* army = armyAt(troop, k);
        // A missing army does not count as destroyed, so 150 needs nine armies in the list, all at
        // 0 hp or below.
        if (!army || army->getCurHp() > 0) continue;
        if (k < 3) ++destroyed[0];
        if (k < 6) ++destroyed[1];
        ++destroyed[2];
    }
    // The largest group is tested first, because nine destroyed armies would also satisfy the two
    // tests below.
    if (destroyed[2] == 9) return 150;
    if (destroyed[1] == 6) return 100;
    if (destroyed[0] == 3) return 50;
    return 0;
}

// --- The steps ---

void WKLegioBattleFront::putOnLane(WKLegioBattleTroop* troop)
{
    if (troop->getParent() == this) return;
    // A node can have only one parent, so it leaves the old one before it is added here.
    if (troop->getParent()) troop->removeFromParent();
    addChild(troop, 0);
}

void WKLegioBattleFront::removeWaitFigure(bool attacker, int playerNumber)
{
    WKLegioBattleView* view = legioView_.get();
    if (!view) return;
    engine::Array* figures = attacker ? view->getAttWaitTroops() : view->getDefWaitTroops();
    // The figure leaves the screen but stays in the view's list, so the numbers of the others
    // still fit. Player numbers count from 1.
    if (auto* figure = itemAt<engine::Node>(figures, static_cast<long>(playerNumber) - 1)) figure->removeFromParent();
}

float WKLegioBattleFront::enter(size_t step)
{
    // `round` has already found this lane's report with actions in it, so there is no null check
    // here.
    engine::Array* actions = fieldReport()->getActions();
    int collected = 0;
    // Takes two Enter actions in a row as one step, so that both sides march in together; the
    // first action of another kind ends the group.
    for (size_t s = step; s < step + 2; ++s) {
        auto* action = itemAt<WKLegioBattleActionEnter>(actions, static_cast<long>(s));
        if (!action) break;
        ++collected;
        const bool attacker = textOf(action->getSide()) == kAttacker;
        WKLegioBattleTroop* troop = attacker ? curAttTroop_.get() : curDefTroop_.get();
        if (troop) {
            const int advance = reduceDelta(troop);
            const int move = laneMove(action->getMove());
            // The sides stand mirrored around the front line. With move 100 and no row lost the
            // attacker goes to 2 and the defender to 198; with one row lost on each side they go
            // to 52 and 148.
            const int position = attacker ? move + advance - 98 : move - advance + 98;
            putOnLane(troop);
            // Distance from the side's own end at 25 units per time unit: 52 / 25 and (200 − 148)
            // / 25 both give 2.08.
            const float duration = attacker ? position / 25.0f : (200 - position) / 25.0f;
            troop->do_charge(position, duration);
        }
        removeWaitFigure(attacker, action->getIndex());
    }
    // Passes over both entries of a pair, otherwise the second one would play again.
    roundStep_ += collected;
    return collected == 2 ? 2.0f : 1.5f;
}

// Plays one hit or one gain of soldiers. The action's index names the army it happens to, so it
// also tells which side strikes: 23 is the defender's third army, at list position 2, struck by
// the attacker.
float WKLegioBattleFront::attack(engine::Object* object)
{
    auto* action = static_cast<WKLegioBattleActionAttack*>(object);
    const int i = action->getIndex();
    const int value = action->getValue();
    const int m = laneMove(action->getMove());
    const std::string kind = textOf(action->getAttType());
    WKLegioBattleTroop* attacker = curAttTroop_.get();
    WKLegioBattleTroop* defender = curDefTroop_.get();
    const bool attackerHit = i >= 11 && i <= 19;
    const bool defenderHit = i >= 21 && i <= 29;
    // An index outside both ranges leaves troop and army null: nothing moves, but the step still
    // takes its time.
    WKLegioBattleTroop* hitTroop = attackerHit ? attacker : defenderHit ? defender : nullptr;
    WKLegioBattleArmy* army = armyAt(hitTroop, attackerHit ? i - 11 : i - 21);

    if (kind == "伤害" && (attackerHit || defenderHit)) {
        // Both positions are worked out before the hp changes, so a row destroyed by this very hit
        // moves the troop up only at a later action.
        const int defenderAt = m - reduceDelta(defender) + 98;
        const int attackerAt = m + reduceDelta(attacker) - 98;
        WKLegioBattleTroop* striker = attackerHit ? defender : attacker;
        if (striker) striker->do_attack(attackerHit ? defenderAt : attackerAt, 0.5f);
        if (hitTroop) hitTroop->do_defend(attackerHit ? attackerAt : defenderAt, 0.5f);
        if (army) {
            // Subtracted in 64 bits and then clamped, as the int difference could overflow.
            army->setCurHp(clampedHp(static_cast<long long>(army->getCurHp()) - value));
            // The smallest int has no positive counterpart, so it floats as 2147483647. Ordinary
            // damage of 30 floats as −30, in red.
            army->pop_word(value == -2147483647 - 1 ? 2147483647 : -value);
            army->update();
        }
    } else if (kind == "士兵" && (attackerHit || defenderHit)) {
        // Soldiers joining: no one strikes, the troop goes to its place without the shift for lost
        // rows, and the value is added to the hp.
        if (hitTroop) hitTroop->do_defend(attackerHit ? m - 98 : m + 98, 0);
        if (army) {
            army->setCurHp(clampedHp(static_cast<long long>(army->getCurHp()) + value));
            army->pop_word(value);
            army->update();
        }
    }
    // Also reached for an unknown kind, so such an entry cannot stop the lane.
    ++roundStep_;
    return 0.6f;
}

void WKLegioBattleFront::nextTroop(bool attacker)
{
    engine::Array* list = attacker ? attArmys_.get() : defArmys_.get();
    // A reference, so the increment below reaches the side's own member.
    int& counter = attacker ? attArmysIndex_ : defArmysIndex_;
    // When the list is used up, the current troop stays set although it may have left the lane
    // already.
    if (counter < 0 || static_cast<unsigned>(counter) >= countOf(list)) return;
    if (attacker)
        setCurAttTroop(troopAt(list, counter));
    else
        setCurDefTroop(troopAt(list, counter));
    ++counter;
}

float WKLegioBattleFront::win(engine::Object* object)
{
    auto* action = static_cast<WKLegioBattleActionWin*>(object);
    const std::string side = textOf(action->getSide());
    if (side == kAttacker || side == kDefender) {
        const bool attackerWon = side == kAttacker;
        WKLegioBattleTroop* loser = attackerWon ? curDefTroop_.get() : curAttTroop_.get();
        // Off the lane before `nextTroop` changes the current troop. The loser's successor is only
        // chosen here; its own Enter action brings it on.
        if (loser) loser->removeFromParent();
        nextTroop(!attackerWon);
        if (WKLegioBattleTroop* winner = attackerWon ? curAttTroop_.get() : curDefTroop_.get()) {
            winner->do_win();
            if (WKLegioBattleView* view = legioView_.get())
                view->pushWinStreakMsg(winner->getArmyName().c_str(), winner->getWinStreak());
        }
    }
    WKLegioBattleFieldReport* field = fieldReport();
    // Texts are used up in order, one per win, whatever the side says. The index moves on only
    // when a text was found.
    if (auto* detail = itemAt<engine::String>(field ? field->getDetailReports() : nullptr, detailReportIndex_)) {
        ++detailReportIndex_;
        if (WKLegioBattleView* view = legioView_.get()) view->pushDetailReport(detail->getCString());
    }
    ++roundStep_;
    return 2.0f;
}

bool WKLegioBattleFront::changeMayRunOutOfTurn() const
{
    // An undue change runs once no other lane can bring the counter to it any more: every other
    // lane with actions has finished or is itself holding a change back.
    WKLegioBattleView* view = legioView_.get();
    // Without a view there is no counter to wait for.
    if (!view || !view->getBattleFronts()) return true;
    for (engine::Object* object : *view->getBattleFronts()) {
        auto* lane = dynamic_cast<WKLegioBattleFront*>(object);
        if (!lane || lane == this) continue;
        WKLegioBattleFieldReport* field = lane->fieldReport();
        // `round` does nothing for a lane without actions, so waiting for such a lane to finish
        // could hold the change back for good.
        if (!field || countOf(field->getActions()) == 0) continue;
        if (!lane->isFinished() && !lane->isHoldingChange()) return false;
    }
    return true;
}

// Brings the current troop of another lane over to this one. A false result means its turn has not
// come: `roundStep_` stays, and `round` tries the same action again after the lane's action time
// has passed once more.
bool WKLegioBattleFront::change(engine::Object* object)
{
    auto* action = static_cast<WKLegioBattleActionChange*>(object);
    WKLegioBattleView* view = legioView_.get();
    if (view && action->getChangeIndex() != view->getChangeFrontIndex() && !changeMayRunOutOfTurn()) {
        holdingChange_ = true;
        return false;
    }
    holdingChange_ = false;
    // Makes `finish` raise the view's counter, so the next change falls due when this lane is
    // done: with the counter at 1, change 1 runs here, and change 2 has to wait for this lane's
    // end.
    isWaitForChangeFront_ = true;
    const bool attacker = textOf(action->getSide()) != kDefender;
    // Lane numbers in the action count from 1, the view's list from 0.
    auto* source = view ? itemAt<WKLegioBattleFront>(view->getBattleFronts(), static_cast<long>(action->getFrontIndex()) - 1)
                        : nullptr;
    WKLegioBattleTroop* from = source ? (attacker ? source->getCurAttTroop() : source->getCurDefTroop()) : nullptr;
    if (from) {
        // Keeps the old troop alive until it is copied and taken off its lane, whatever the
        // setters below let go of.
        engine::Ref<WKLegioBattleTroop> keep(from);
        // A new troop is built because troop and armies carry the index of their lane, which
        // `makeTroop` and `addArmy` set to this one.
        WKLegioBattleTroop* troop = makeTroop(from->getIndex(), from->getType(),
                                              from->getArmyName(), from->getFlagName(), from->getArmyPic());
        if (troop) {
            troop->setWinStreak(from->getWinStreak());
            troop->setAttLv(3);
            troop->setDefLv(4);
            troop->setStartPosition(getContentSize());
            troop->showName();
            troop->showAttDef();
            for (int j = 0; j < 9; ++j) {
                WKLegioBattleArmy* army = armyAt(from, j);
                if (!army) continue;
                // The present hp goes over, so the losses from the other lane remain.
                addArmy(troop, (attacker ? 11 : 21) + j, army->getArmyType(), army->getCurHp(), army->getMaxHp());
            }
            // Stands on the lane at once; unlike in `enter`, there is no charge.
            putOnLane(troop);
            if (attacker)
                setCurAttTroop(troop);
            else
                setCurDefTroop(troop);
        }
        from->removeFromParent();
    }
    ++roundStep_;
    return true;
}

float WKLegioBattleFront::withdraw(engine::Object* object)
{
    auto* action = static_cast<WKLegioBattleActionWinStreak*>(object);
    const bool attacker = textOf(action->getSide()) == kAttacker;
    // The targets lie 98 beyond either end of the 0 to 200 lane.
    if (WKLegioBattleTroop* troop = attacker ? curAttTroop_.get() : curDefTroop_.get())
        troop->do_back(attacker ? -98 : 298, 2);
    // The walk back takes 2, the troop is removed at 3 and the next action starts after 4, so the
    // successor is already current by then. The side travels as a string object because the
    // callback accepts only an object.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(3),
        engine::CallFuncO::create(this, static_cast<engine::CallFuncOSelector>(&WKLegioBattleFront::winStreak),
                                  engine::String::create(attacker ? kAttacker : kDefender)),
        nullptr));
    ++roundStep_;
    return 4.0f;
}

void WKLegioBattleFront::round()
{
    WKLegioBattleFieldReport* field = fieldReport();
    engine::Array* actions = field ? field->getActions() : nullptr;
    if (countOf(actions) == 0) return;
    auto* action = itemAt<WKLegioBattleAction>(actions, roundStep_);
    if (!action) {
        // Past the end, or an entry that is no action: pass over it.
        if (roundStep_ >= 0 && static_cast<unsigned>(roundStep_) < countOf(actions)) ++roundStep_;
    } else {
        // The type number must fit the object's class: `attack`, `win`, `change` and `withdraw`
        // cast to their class without a check.
        switch (static_cast<int>(action->getType())) {
        case 0: actionTime_ = enter(static_cast<size_t>(roundStep_)); break;
        case 1: actionTime_ = attack(action); break;
        case 2: actionTime_ = win(action); break;
        // The result is not needed: `change` moves the step on itself when it runs, and
        // `actionTime_` keeps its former value either way.
        case 3: change(action); break;
        case 4: actionTime_ = withdraw(action); break;
        default: ++roundStep_; break;
        }
    }
    // A step that set no time of its own (a first action that is no Enter, a change) still lasts
    // one tick, so the lane goes on.
    if (actionTime_ <= 0) actionTime_ = static_cast<float>(kTick) / 2;
}

// Called by the delayed sequence of `withdraw`. Removes the troop that has walked off and makes
// the side's next one current, without putting it on the lane.
void WKLegioBattleFront::winStreak(engine::Object* side)
{
    auto* text = dynamic_cast<engine::String*>(side);
    const bool attacker = text && std::string(text->getCString()) == kAttacker;
    if (WKLegioBattleTroop* troop = attacker ? curAttTroop_.get() : curDefTroop_.get()) troop->removeFromParent();
    nextTroop(attacker);
}

void WKLegioBattleFront::finish()
{
    // Set first, so that later ticks return at once and the lane is counted only once.
    finished_ = true;
    actionTime_ = 0;
    WKLegioBattleView* view = legioView_.get();
    if (!view) return;
    if (isWaitForChangeFront_) {
        view->setChangeFrontIndex(view->getChangeFrontIndex() + 1);
        isWaitForChangeFront_ = false;
    }
    // `getFrontEnd` counts the lanes that finished earlier. With three lanes the first two raise
    // it to 2; the third finds 2 >= 2 and opens the result instead.
    if (view->getFrontEnd() >= view->getFrontCount() - 1)
        view->endResult(view->getResultBtn(), true);
    else
        view->setFrontEnd(view->getFrontEnd() + 1);
}

void WKLegioBattleFront::update()
{
    if (finished_) return;
    // The clock stands still while `actionTime_` is 0, so a lane waits until a first `round` has
    // given it a time.
    if (actionTime_ != 0) actionDuring_ = static_cast<float>(static_cast<double>(actionDuring_) + kTick);
    if (actionDuring_ > actionTime_) {
        WKLegioBattleFieldReport* field = fieldReport();
        // Tested only after the last action's time has passed, so that action plays out before the
        // lane finishes.
        if (field && roundStep_ >= 0 && static_cast<unsigned>(roundStep_) < countOf(field->getActions()))
            round();
        else
            finish();
        // Starts again from 0; the part of the tick beyond the action's time is not carried over.
        actionDuring_ = 0;
    }
}
