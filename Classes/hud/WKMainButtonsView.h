// The HUD's scene-switch drop-down: one button per scene mode, stacked without gaps, the
// current scene's own button hidden.
#pragma once

#include "framework/WKButton.h"
#include "framework/WKView.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

class WKMainButtonsView : public WKView {
public:
    // A 144 x 293 transparent column with an empty buttons array; null when it does not
    // initialise.
    static WKMainButtonsView* create();
    bool init() override;
    const char* getClassName() const override { return "WKMainButtonsView"; }

    // In display order; each button's tag is the scene mode it leads to.
    virtual engine::Array* getButtonsArray() const { return buttonsArray_.get(); }
    virtual void setButtonsArray(engine::Array* buttons) { buttonsArray_ = buttons; }
    virtual WKButton* getWarButton() const { return warButton_.get(); }
    virtual void setWarButton(WKButton* button) { warButton_ = button; }
    virtual WKButton* getCityButton() const { return cityButton_.get(); }
    virtual void setCityButton(WKButton* button) { cityButton_ = button; }
    virtual WKButton* getOutCityButton() const { return outCityButton_.get(); }
    virtual void setOutCityButton(WKButton* button) { outCityButton_ = button; }
    virtual WKButton* getFarmButton() const { return farmButton_.get(); }
    virtual void setFarmButton(WKButton* button) { farmButton_ = button; }
    virtual WKButton* getBowlderButton() const { return bowlderButton_.get(); }
    virtual void setBowlderButton(WKButton* button) { bowlderButton_ = button; }
    virtual WKButton* getAreaButton() const { return areaButton_.get(); }
    virtual void setAreaButton(WKButton* button) { areaButton_ = button; }
    virtual WKButton* getWorldButton() const { return worldButton_.get(); }
    virtual void setWorldButton(WKButton* button) { worldButton_ = button; }
    virtual WKButton* getNewWorldButton() const { return newWorldButton_.get(); }
    virtual void setNewWorldButton(WKButton* button) { newWorldButton_ = button; }
    // May stay null: whoever fades it must allow for that.
    virtual WKButton* getPanelBg() const { return panelBg_.get(); }
    virtual void setPanelBg(WKButton* background) { panelBg_ = background; }
    virtual void show() {}

    // Hides the mode's own button and those the player's world area rules out, and stacks the
    // others from the top at x = width / 2 + 34, 68 apart.
    void updateButtons(int mode);
    void setButtonsEnabled(bool enabled);
    // The index-th visible button counting from 1; null for an index out of range.
    WKButton* getButtonByIndex(int index);

    // Tap handlers: the click, the scene switch (with a main scene), the tutorial report.
    void warButtonAction(engine::Object* sender);
    void cityButtonAction(engine::Object* sender);
    void outCityButtonAction(engine::Object* sender);
    void farmButtonAction(engine::Object* sender);
    void bowlderButtonAction(engine::Object* sender);
    void areaButtonAction(engine::Object* sender);
    // In the new world area it opens the new world and the tutorial does not see the tap.
    void worldButtonAction(engine::Object* sender);
    void newWorldButtonAction(engine::Object* sender);

private:
    engine::Ref<engine::Array> buttonsArray_;
    engine::Ref<WKButton> warButton_;
    engine::Ref<WKButton> cityButton_;
    engine::Ref<WKButton> outCityButton_;
    engine::Ref<WKButton> farmButton_;
    engine::Ref<WKButton> bowlderButton_;
    engine::Ref<WKButton> areaButton_;
    engine::Ref<WKButton> worldButton_;
    engine::Ref<WKButton> newWorldButton_;
    engine::Ref<WKButton> panelBg_;
};
