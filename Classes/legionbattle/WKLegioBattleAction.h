// One step of a lane's replay, as the report's action text gives it; the five kinds derive
// from this base and carry the step's values.
#pragma once

#include "engine/base/Object.h"

class WKLegioBattleAction : public engine::Object {
public:
    // The kinds, by the codes the replay tests.
    enum class Type { Enter = 0, Attack = 1, Win = 2, Change = 3, WinStreak = 4 };

    // The action an action text describes (fields cut at "|", the keyword first), autoreleased.
    // Null for an unknown keyword, and, with one log line, for a text with fewer fields than
    // its kind uses.
    static WKLegioBattleAction* create(const char* text);

    virtual bool init(Type type);
    virtual Type getType() const { return type_; }
    virtual void setType(Type type) { type_ = type; }

private:
    Type type_ = Type::Enter;
};
