// An army marker of the conquest war map: the army's picture on its route page, a waving white
// flag once beaten or a blinking sign while it may be attacked, and for main generals the
// portrait with a level-and-name plate. A tap opens the scene's army panel.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Array;
}

class WkWarMapArmyInfo;

class WKVWarMapArmyView : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // A marker without a picture that swallows touches; null when the sprite does not
    // initialise.
    static WKVWarMapArmyView* create();
    // The source of the flag delays (any non-negative integer; taken mod 5); the C library's
    // `rand` while none is set.
    static void setRandomSource(std::function<int()> source);

    WKVWarMapArmyView();
    ~WKVWarMapArmyView() override;
    bool init() override;
    const char* getClassName() const override;

    void setVisible(bool visible) override;

    // Claims every touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The button sound, the scene's army panel for `Index`, then the tutorial's tap hook.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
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
    // The portrait and the "LV%d %s" plate, for main generals (types 3 and 7) only.
    void showGeneral();
    // The white flag (beaten) or the attack sign (attackable), its offset by the army's
    // background name, waving after a delay of 0 to 0.4 s.
    void showFlag(const std::string& name);
    // Action callback: `data` is the held array of the flag sprite and its endless animation.
    void aniFlag(engine::Node* node, void* data);

    // The flag or attack sign added by `showFlag`, null when none; the delay it waits for.
    engine::Sprite* getFlagSprite() const { return flag_.get(); }
    float getFlagDelay() const { return flagDelay_; }

private:
    engine::Ref<WkWarMapArmyInfo> info_;
    engine::WeakRef<engine::Object> target_;
    int index_ = 0;
    engine::WeakRef<engine::Sprite> flag_;  // a child: the marker holds it
    float flagDelay_ = 0;
    engine::Ref<engine::Array> pendingFlag_;
};
