// One of the nine training positions of the training ground: background, a portrait in its
// frame, an upgrade button, a rebirth mark and a selection frame; every action goes back to the
// grid that made it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
class Texture2D;
}  // namespace engine

class WKButton;

class WKTrainViewItem : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // The highlight animation (child of the portrait frame) and the price label (child of the
    // tile) that the grid adds.
    static constexpr int kHighlightTag = 1001;
    static constexpr int kPriceTag = 1002;

    // A tile of the texture that calls `selector` on `target` when a touch on it ends; swallows
    // touches, anchor (0, 0). The caller runs `initUI`. Null when the sprite does not initialise.
    static WKTrainViewItem* _trainViewItem(engine::Texture2D* texture, engine::Object* target,
                                           engine::CallFuncSelector selector);

    WKTrainViewItem();
    ~WKTrainViewItem() override;
    const char* getClassName() const override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The grid; not retained, and read as null once it is gone.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual engine::Texture2D* getTex() const;
    virtual void setTex(engine::Texture2D* texture);
    virtual engine::Sprite* getGeneralTitle() const;
    virtual void setGeneralTitle(engine::Sprite* sprite);
    virtual engine::Sprite* getGeneralTitleBg() const;
    virtual void setGeneralTitleBg(engine::Sprite* sprite);
    virtual engine::Sprite* getShift() const;
    virtual void setShift(engine::Sprite* sprite);
    virtual engine::Sprite* getSelectFrame() const;
    virtual void setSelectFrame(engine::Sprite* sprite);
    virtual WKButton* getUpgradeBtn() const;
    virtual void setUpgradeBtn(WKButton* button);
    // The row of the general training here, or null.
    virtual engine::Dictionary* getGeneralInfo() const;
    virtual void setGeneralInfo(engine::Dictionary* info);
    virtual engine::CallFuncSelector getSelector() const { return Selector_; }
    virtual void setSelector(engine::CallFuncSelector selector) { Selector_ = selector; }
    // The position index while the tile is the next position to buy.
    virtual int getMarkId() const { return MarkId_; }
    virtual void setMarkId(int id) { MarkId_ = id; }
    virtual int getUnlock() const { return Unlock_; }
    virtual void setUnlock(int unlock) { Unlock_ = unlock; }
    virtual int getIsHighLight() const { return IsHighLight_; }
    virtual void setIsHighLight(int flag) { IsHighLight_ = flag; }
    virtual int getTrainPosId() const { return TrainPosId_; }
    virtual void setTrainPosId(int id) { TrainPosId_ = id; }
    virtual int getIsTrainingId() const { return IsTrainingId_; }
    virtual void setIsTrainingId(int id) { IsTrainingId_ = id; }
    virtual bool getVipConfine() const { return VipConfine_; }
    virtual void setVipConfine(bool confined) { VipConfine_ = confined; }

    // The sprite's init with `Tex` as the whole picture; `Unlock` 0.
    bool init() override;
    // The button, portrait frame with selection frame and portrait, and the rebirth mark.
    void initUI();
    // The upgrade button's handler.
    void upgrade();

    void onEnter() override;
    void onExit() override;

private:
    // The upgrade button's touch-up-inside.
    void upgradeTapped(engine::Object* sender, unsigned controlEvent);

    engine::WeakRef<engine::Object> Target_;
    engine::Ref<engine::Texture2D> Tex_;
    engine::Ref<engine::Sprite> GeneralTitle_;
    engine::Ref<engine::Sprite> GeneralTitleBg_;
    engine::Ref<engine::Sprite> Shift_;
    engine::Ref<engine::Sprite> SelectFrame_;
    engine::Ref<WKButton> UpgradeBtn_;
    engine::Ref<engine::Dictionary> GeneralInfo_;
    engine::CallFuncSelector Selector_ = nullptr;
    int MarkId_ = 0;
    int Unlock_ = 0;
    int IsHighLight_ = 0;
    int TrainPosId_ = 0;
    int IsTrainingId_ = 0;
    bool VipConfine_ = false;
};
