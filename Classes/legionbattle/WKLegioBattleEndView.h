// The result screen over the legion-battle view when a replay ends: who won, what the player
// gained, and replay, result table and back.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

class WKLegioBattleView;

class WKLegioBattleEndView : public engine::LayerColor {
public:
    static constexpr float kWidth = 960;
    static constexpr float kHeight = 640;

    // Null when `init` fails.
    static WKLegioBattleEndView* create(engine::Object* delegate);

    WKLegioBattleEndView();
    ~WKLegioBattleEndView() override;
    // Builds the screen from the stored report and the player record.
    bool init(engine::Object* delegate);
    using engine::LayerColor::init;
    const char* getClassName() const override;

    // The battle view that made it; not retained, null once that view is gone.
    virtual engine::Object* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(engine::Object* delegate) { delegate_ = delegate; }

    // The same battle again in a new view (mode 1); the stored report stays.
    void replay(engine::Object* sender, unsigned events = 0);
    // Closes the battle; after the battle just fought the report's player values go into the
    // player record. The stored report is cleared either way.
    void back(engine::Object* sender, unsigned events = 0);
    // The result table over the end view.
    void result(engine::Object* sender, unsigned events = 0);

private:
    // The battle view, taken off its parent and kept to the end of the frame; null when the
    // delegate is no battle view.
    WKLegioBattleView* leaveBattle();
    void addGains();
    void addButton(const char* frame, engine::Size size, engine::Point anchor, float x, engine::ControlSelector action);

    engine::WeakRef<engine::Object> delegate_;
};
