// The build-queue popup: one cooldown row per queue in two columns, the count of queues opened
// and a button that buys one more.
#pragma once

#include "framework/WKButton.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "framework/WKLabel.h"

#include <string>

class WKCDLabelsPanel : public WKInfoPanel {
public:
    // The popup of `layout` with its rows from the player record; null when the info panel
    // does not initialise.
    static WKCDLabelsPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override { return "WKCDLabelsPanel"; }

    void controlAction(engine::Object*) override {}
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "add": the buy button; "cd": the clear button of the first cooling queue; anything else
    // (and "cd" without a cooling queue) as the info panel finds it.
    engine::Node* getChildByName(const std::string& name, int index) override;
    void customDict() override {}

    virtual engine::Array* getCDInfoArray() const { return cdInfoArray_.get(); }
    virtual void setCDInfoArray(engine::Array* rows) { cdInfoArray_ = rows; }
    // One row background per timer label, in the order the rows were first built.
    virtual engine::Array* getCDTimerbgArr() const { return cdTimerbgArr_.get(); }
    virtual void setCDTimerbgArr(engine::Array* backgrounds) { cdTimerbgArr_ = backgrounds; }
    virtual engine::Dictionary* getCDLablesDict() const { return cdLablesDict_.get(); }
    virtual void setCDLablesDict(engine::Dictionary* labels) { cdLablesDict_ = labels; }
    virtual WKLabel* getCDLabelsNumLabel() const { return cdLabelsNumLabel_.get(); }
    virtual void setCDLabelsNumLabel(WKLabel* label) { cdLabelsNumLabel_ = label; }
    virtual WKButton* getAddConstructButton() const { return addConstructButton_.get(); }
    virtual void setAddConstructButton(WKButton* button) { addConstructButton_ = button; }
    virtual int getFullCDNum() const { return fullCDNum_; }
    virtual void setFullCDNum(int count) { fullCDNum_ = count; }
    virtual void show();
    using WKInfoPanel::show;

    // Rows, layout, counter and buy button from the player record; a queue that left the
    // record takes its row along.
    void updateInfo();
    void addConstructAction(engine::Object* sender, unsigned controlEvents = 0);
    void addCDCallBack(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void cdCallback(engine::Object* sender, engine::Object* reply);

private:
    engine::Ref<engine::Array> cdInfoArray_;
    engine::Ref<engine::Array> cdTimerbgArr_;
    engine::Ref<engine::Dictionary> cdLablesDict_;
    engine::Ref<WKLabel> cdLabelsNumLabel_;
    engine::Ref<WKButton> addConstructButton_;
    int fullCDNum_ = 0;
};
