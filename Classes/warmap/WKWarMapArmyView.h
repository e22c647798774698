// An army marker of the older war map: the army's picture at its point on the map, a flag that
// tells whether the army is beaten and may be attacked, and a plate with its name. A tap (or a
// cancelled touch) selects the army in the scene.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"

class WkWarMapArmyInfo;

class WKWarMapArmyView : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // The flag's frame delay, in seconds.
    static constexpr float kFlagFrameDelay = 0.5f;

    // A marker without a picture, anchor (0, 1), swallowing touches; null when the sprite does
    // not initialise. The scene gives it its picture.
    static WKWarMapArmyView* create();

    WKWarMapArmyView();
    ~WKWarMapArmyView() override;
    bool init() override;
    const char* getClassName() const override;

    // Claims every touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The button sound, the army selected on the scene, then the tutorial's tap hook.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // As a tap without the sound.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual WkWarMapArmyInfo* getInfo() const;
    virtual void setInfo(WkWarMapArmyInfo* info);
    // The scene that made the marker; not retained, null once it is gone.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    // The army id of the record; 0 without one.
    int getArmyId() const;
    // The flag (animated while the army may be attacked) and, for every type but 1, the name
    // plate; once, after the marker has its picture and position.
    void showFlag();
    // The flag added by `showFlag`, null when none.
    engine::Sprite* getFlagSprite() const { return flag_.get(); }

private:
    void selectArmy();

    engine::Ref<WkWarMapArmyInfo> info_;
    engine::WeakRef<engine::Object> target_;
    int index_ = 0;
    engine::WeakRef<engine::Sprite> flag_;  // a child: the marker holds it
};
