// A troop coming over from another lane: its side, the 1-based lane it leaves, the position as
// sent and the change's place among the battle's lane changes.
#pragma once

#include "legionbattle/WKLegioBattleAction.h"

#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKLegioBattleActionChange : public WKLegioBattleAction {
public:
    // Autoreleased, with its kind's code, texts empty and numbers 0.
    static WKLegioBattleActionChange* create();

    WKLegioBattleActionChange();
    ~WKLegioBattleActionChange() override;
    bool init(Type type) override;
    virtual engine::String* getSide() const;
    virtual void setSide(engine::String* value);
    virtual int getFrontIndex() const { return frontIndex_; }
    virtual void setFrontIndex(int value) { frontIndex_ = value; }
    virtual int getMove() const { return move_; }
    virtual void setMove(int value) { move_ = value; }
    virtual int getChangeIndex() const { return changeIndex_; }
    virtual void setChangeIndex(int value) { changeIndex_ = value; }

private:
    engine::Ref<engine::String> side_;
    int frontIndex_ = 0;
    int move_ = 0;
    int changeIndex_ = 0;
};
