/*
 * Turns one line of a battle report into an action object. The line is cut into fields, the first
 * field is looked up in a keyword table, the field count is checked against that entry, and the
 * entry's position selects the subclass to create and fill. The subclasses set their own type code
 * through init, which ends in the base class here.
 */
#include "legionbattle/WKLegioBattleAction.h"

#include "legionbattle/WKLegioBattleActionAttack.h"
#include "legionbattle/WKLegioBattleActionChange.h"
#include "legionbattle/WKLegioBattleActionEnter.h"
#include "legionbattle/WKLegioBattleActionWin.h"
#include "legionbattle/WKLegioBattleActionWinStreak.h"
#include "legionbattle/legionBattleText.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

struct Kind {
    const char* keyword;
    size_t fields;  // the fields the kind reads, its keyword included
};

// In the order the keywords are tried.
const Kind kKinds[] = {{"上阵", 4}, {"攻击", 5}, {"胜利", 3}, {"换路", 5}, {"连胜", 2}};

engine::String* text(const std::string& field)
{
    return engine::String::create(field);
}

}  // namespace

WKLegioBattleAction* WKLegioBattleAction::create(const char* line)
{
    // A null line is read as "". The keyword test below looks at f[0] without a size check, so it
    // relies on legionFields giving at least one field.
    const std::vector<std::string> f = legionFields(line ? line : "");
    size_t kind = 0;
    while (kind < 5 && f[0] != kKinds[kind].keyword) ++kind;
    if (kind == 5) return nullptr;
    // Guards the f[1] to f[4] reads below. "攻击|11|伤害|300" has four fields where five are needed
    // and is skipped; surplus fields are ignored.
    if (f.size() < kKinds[kind].fields) {
        engine::log("legion battle: action with too few fields skipped (%.80s)", line);
        return nullptr;
    }
    // The table position becomes the Type, so kKinds has to keep the enum's order: "换路" at
    // position 3 is Type::Change.
    switch (static_cast<Type>(kind)) {
    case Type::Enter: {
        WKLegioBattleActionEnter* enter = WKLegioBattleActionEnter::create();
        enter->setSide(text(f[1]));
        enter->setIndex(legionInt(f[2]));
        enter->setMove(legionInt(f[3]));
        return enter;
    }
    case Type::Attack: {
        WKLegioBattleActionAttack* attack = WKLegioBattleActionAttack::create();
        attack->setIndex(legionInt(f[1]));
        attack->setAttType(text(f[2]));
        attack->setValue(legionInt(f[3]));
        // Only the attack's position is converted here; Enter and Change keep theirs as sent.
        attack->setMove(WKLegioBattleActionAttack::tranMove(legionInt(f[4])));
        return attack;
    }
    case Type::Win: {
        WKLegioBattleActionWin* win = WKLegioBattleActionWin::create();
        win->setSide(text(f[1]));
        win->setWinStreak(legionInt(f[2]));
        return win;
    }
    case Type::Change: {
        WKLegioBattleActionChange* change = WKLegioBattleActionChange::create();
        change->setSide(text(f[1]));
        change->setFrontIndex(legionInt(f[2]));
        change->setMove(legionInt(f[3]));
        change->setChangeIndex(legionInt(f[4]));
        return change;
    }
    case Type::WinStreak: {
        WKLegioBattleActionWinStreak* streak = WKLegioBattleActionWinStreak::create();
        streak->setSide(text(f[1]));
        return streak;
    }
    }
    return nullptr;
}

bool WKLegioBattleAction::init(Type type)
{
    type_ = type;
    return true;
}
