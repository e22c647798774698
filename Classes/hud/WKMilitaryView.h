// The HUD's military side menu: a column of three scene and field buttons at the right edge and
// a row of four tab-page buttons along the bottom.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

class WKMilitaryView : public WKView {
public:
    // A 700 x 420 transparent menu with its seven buttons parked at (1000, 0); null when it does
    // not initialise. The fields-and-mines button is hidden in the new world area.
    static WKMilitaryView* create();
    WKMilitaryView();
    bool init() override;
    const char* getClassName() const override { return "WKMilitaryView"; }

    // Logs the armies of the power named by the tag, sorted in place by draw order.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    virtual engine::Array* getButtonsArray() const { return buttonsArray_.get(); }
    virtual void setButtonsArray(engine::Array* buttons) { buttonsArray_ = buttons; }
    // Optional backdrop; the menu never makes one.
    virtual engine::Sprite* getBgSprite1() const { return bgSprite1_.get(); }
    virtual void setBgSprite1(engine::Sprite* sprite) { bgSprite1_ = sprite; }
    virtual bool getItemEnable() const { return itemEnable_; }
    virtual void setItemEnable(bool enabled) { itemEnable_ = enabled; }
    // 1 city or outer city, 0 a world map or the conquest war map.
    virtual int getSetState() const { return setState_; }
    virtual void setSetState(int state) { setState_ = state; }
    virtual void show() {}
    virtual engine::Array* getStageInfo() const { return stageInfo_.get(); }
    virtual void setStageInfo(engine::Array* info) { stageInfo_ = info; }
    virtual int getStageIndex() const { return stageIndex_; }
    virtual void setStageIndex(int index) { stageIndex_ = index; }

    // Pictures of buttons 0 and 1 for a scene family (0 or 1; others keep them); the state is
    // recorded in every case.
    void changeBtnState(int state);
    void setButtonsEnabled(bool enabled);
    void hideSomeBtn();
    void chkScreenPanel();
    // Hides the HUD's dimming block.
    void removeBlock();

    // Each but the legion button clicks; each closes the open tab and building panels, hides
    // the dimming block, does its work and reports the tap.
    void downButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void upButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void huichengButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void topButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void renwuButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void wujiangButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void qianghuaButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void juntuanButtonAction(engine::Object* sender, unsigned controlEvents = 0);
    void buzhenButtonAction(engine::Object* sender, unsigned controlEvents = 0);

private:
    void openPage(engine::Object* sender, const char* key, bool click);

    engine::Ref<engine::Array> buttonsArray_;
    engine::Ref<engine::Sprite> bgSprite1_;
    bool itemEnable_ = false;
    int setState_ = 1;
    engine::Ref<engine::Array> stageInfo_;
    int stageIndex_ = 0;
};
