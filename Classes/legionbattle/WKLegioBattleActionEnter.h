// A troop stepping onto its lane: its side, its number within the side, where the troops meet.
#pragma once

#include "legionbattle/WKLegioBattleAction.h"

#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKLegioBattleActionEnter : public WKLegioBattleAction {
public:
    // Autoreleased, with its kind's code, texts empty and numbers 0.
    static WKLegioBattleActionEnter* create();

    WKLegioBattleActionEnter();
    ~WKLegioBattleActionEnter() override;
    bool init(Type type) override;
    virtual engine::String* getSide() const;
    virtual void setSide(engine::String* value);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int value) { index_ = value; }
    virtual int getMove() const { return move_; }
    virtual void setMove(int value) { move_ = value; }

private:
    engine::Ref<engine::String> side_;
    int index_ = 0;
    int move_ = 0;
};
