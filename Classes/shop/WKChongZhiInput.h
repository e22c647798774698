// A purchase of a typed amount: the field "numLable" takes the amount, the panel shows the gold
// it buys ("gold", "mibi"), and "ok" hands it to the platform.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/ui/EditBoxDelegate.h"

class WKEditBox;

class WKChongZhiInput : public WKInfoPanel, public engine::EditBoxDelegate {
public:
    static constexpr const char* kNotAnAmount = "请输入一个正整数或者自然数";

    // Null when the layout does not read; the field found by name becomes `NumField`, its inner
    // box reporting to the panel.
    static WKChongZhiInput* create(const std::string& layoutFile, engine::Dictionary* data);

    WKChongZhiInput();
    ~WKChongZhiInput() override;
    const char* getClassName() const override;

    // "ok" with an amount starts its purchase; without one, the alert.
    void controlAction(engine::Object* control) override;
    // Closes, then the chat poll starts again after 0.1 s while a player is in the game.
    void close() override;
    virtual WKEditBox* getNumField() const;
    virtual void setNumField(WKEditBox* field);
    virtual void show();
    using WKInfoPanel::show;
    // The amount's gold and platform units become the panel's info; no amount, the alert.
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    int typedAmount() const;

    engine::Ref<WKEditBox> numField_;
};
