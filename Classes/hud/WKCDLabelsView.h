// The HUD's build-queue column: one cooldown row per queue of the player record and a button
// that buys one more queue; the source of the HUD's count of free and total queues.
#pragma once

#include "framework/WKButton.h"
#include "framework/WKView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

class WKCDLabelsView : public WKView {
public:
    // Rows are built for the first eight queues only.
    static constexpr unsigned kMaxRows = 8;

    // A 172 x 410 invisible column with its buy button; null when it does not initialise.
    static WKCDLabelsView* create();
    bool init() override;
    const char* getClassName() const override { return "WKCDLabelsView"; }

    // Never made here: it stays null unless someone sets one.
    virtual WKButton* getPanelBg() const { return panelBg_.get(); }
    virtual void setPanelBg(WKButton* background) { panelBg_ = background; }
    virtual engine::Array* getCDInfoArray() const { return cdInfoArray_.get(); }
    virtual void setCDInfoArray(engine::Array* rows) { cdInfoArray_ = rows; }
    // Every row's timer label, in the order the rows were first built.
    virtual engine::Array* getCDTimerLabelArr() const { return cdTimerLabelArr_.get(); }
    virtual void setCDTimerLabelArr(engine::Array* labels) { cdTimerLabelArr_ = labels; }
    // Timer label by "cid" text.
    virtual engine::Dictionary* getCDLablesDict() const { return cdLablesDict_.get(); }
    virtual void setCDLablesDict(engine::Dictionary* labels) { cdLablesDict_ = labels; }
    virtual WKButton* getAddConstructButton() const { return addConstructButton_.get(); }
    virtual void setAddConstructButton(WKButton* button) { addConstructButton_ = button; }
    virtual int getFullCDNum() const { return fullCDNum_; }
    virtual void setFullCDNum(int count) { fullCDNum_ = count; }

    // Rows, layout and buy button from the player record. A row whose queue has left the record
    // leaves the column with its label, so the counts only hold queues the player has.
    void updateInfo();
    // Rows shown (keys of `CDLablesDict`).
    int getAllCDNum() const;

    // The buy button: the click and "mainCity!preAddC".
    void addConstructAction(engine::Object* sender, unsigned controlEvents = 0);
    // The accept of the buy confirmation: "mainCity!addC".
    void addCDCallBack(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // A row's clear finished: the city and outer city refresh; nothing with a null argument.
    void cdCallback(engine::Object* sender, engine::Object* reply);

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<WKButton> panelBg_;
    engine::Ref<engine::Array> cdInfoArray_;
    engine::Ref<engine::Array> cdTimerLabelArr_;
    engine::Ref<engine::Dictionary> cdLablesDict_;
    engine::Ref<WKButton> addConstructButton_;
    int fullCDNum_ = 0;
};
