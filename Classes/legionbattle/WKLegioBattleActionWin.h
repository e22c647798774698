// A duel on the lane decided: the winning side and its streak as sent.
#pragma once

#include "legionbattle/WKLegioBattleAction.h"

#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKLegioBattleActionWin : public WKLegioBattleAction {
public:
    // Autoreleased, with its kind's code, texts empty and numbers 0.
    static WKLegioBattleActionWin* create();

    WKLegioBattleActionWin();
    ~WKLegioBattleActionWin() override;
    bool init(Type type) override;
    virtual engine::String* getSide() const;
    virtual void setSide(engine::String* value);
    virtual int getWinStreak() const { return winStreak_; }
    virtual void setWinStreak(int value) { winStreak_ = value; }

private:
    engine::Ref<engine::String> side_;
    int winStreak_ = 0;
};
