// The HUD's internal-affairs side menu: a row of four buttons opening the domestic tab pages.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

class WKInternalView : public WKView {
public:
    // A 700 x 90 transparent menu with its four buttons parked at (-1000, 0) and its backdrop
    // hidden; null when it does not initialise.
    static WKInternalView* create();
    bool init() override;
    const char* getClassName() const override { return "WKInternalView"; }

    virtual engine::Array* getButtonsArray() const { return buttonsArray_.get(); }
    virtual void setButtonsArray(engine::Array* buttons) { buttonsArray_ = buttons; }
    // The strip behind the buttons; null when its picture cannot be read.
    virtual engine::Sprite* getBgSprite() const { return bgSprite_.get(); }
    virtual void setBgSprite(engine::Sprite* sprite) { bgSprite_ = sprite; }
    // Kept by the HUD: true while the menu stands open.
    virtual bool getItemEnable() const { return itemEnable_; }
    virtual void setItemEnable(bool enabled) { itemEnable_ = enabled; }
    virtual void show() {}

    // Each: the click, the open tab and building panels closed, its tab page, the tutorial report.
    void showLevyPanel(engine::Object* sender, unsigned controlEvents = 0);
    void showXiaomishuPanel(engine::Object* sender, unsigned controlEvents = 0);
    void showBuyPanel(engine::Object* sender, unsigned controlEvents = 0);
    void showTaskPanel(engine::Object* sender, unsigned controlEvents = 0);
    void showBowlderPanel(engine::Object* sender, unsigned controlEvents = 0);
    void chkScreenPanel();
    // Hands buttons 1 to 3 to the tutorial's hiding hooks.
    void hideSomeBtn();

private:
    void openPage(engine::Object* sender, const char* key);

    engine::Ref<engine::Array> buttonsArray_;
    engine::Ref<engine::Sprite> bgSprite_;
    bool itemEnable_ = false;
};
