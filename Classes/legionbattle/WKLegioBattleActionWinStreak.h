// The troop on a winning streak withdrawing from its lane.
#pragma once

#include "legionbattle/WKLegioBattleAction.h"

#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKLegioBattleActionWinStreak : public WKLegioBattleAction {
public:
    // Autoreleased, with its kind's code, texts empty and numbers 0.
    static WKLegioBattleActionWinStreak* create();

    WKLegioBattleActionWinStreak();
    ~WKLegioBattleActionWinStreak() override;
    bool init(Type type) override;
    virtual engine::String* getSide() const;
    virtual void setSide(engine::String* value);

private:
    engine::Ref<engine::String> side_;
};
