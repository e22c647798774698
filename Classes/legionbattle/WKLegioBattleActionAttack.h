// One army gaining or losing hit points: its number (11 to 19 attacking, 21 to 29 defending),
// the effect ("伤害" lowers, "士兵" raises), the amount and where the troops meet.
#pragma once

#include "legionbattle/WKLegioBattleAction.h"

#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKLegioBattleActionAttack : public WKLegioBattleAction {
public:
    // Autoreleased, with its kind's code, texts empty and numbers 0.
    static WKLegioBattleActionAttack* create();

    WKLegioBattleActionAttack();
    ~WKLegioBattleActionAttack() override;
    bool init(Type type) override;
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int value) { index_ = value; }
    virtual engine::String* getAttType() const;
    virtual void setAttType(engine::String* value);
    virtual int getValue() const { return value_; }
    virtual void setValue(int value) { value_ = value; }
    virtual int getMove() const { return move_; }
    virtual void setMove(int value) { move_ = value; }
    // The position as the lanes place it: spread near the middle, squeezed near the ends,
    // held within 0 to 200.
    static int tranMove(int move);

private:
    int index_ = 0;
    engine::Ref<engine::String> attType_;
    int value_ = 0;
    int move_ = 0;
};
