// The secretary's consignment set-up: one kind of goods, any of three colours and a typed number
// hand the chore over.
#pragma once

#include "tasks/WKSecretarySetUpPanel.h"

#include "engine/base/Ref.h"

class WKCheckBox;

class WKSecretaryAddWeipaiPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 12;

    // Null when the layout does not read. Horses and blue start ticked.
    static WKSecretaryAddWeipaiPanel* create(const std::string& layout, engine::Dictionary* data);

    WKSecretaryAddWeipaiPanel();
    ~WKSecretaryAddWeipaiPanel() override;
    const char* getClassName() const override;

    virtual WKCheckBox* getSelectType() const;
    virtual void setSelectType(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor1() const;
    virtual void setCheckColor1(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor2() const;
    virtual void setCheckColor2(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor3() const;
    virtual void setCheckColor3(WKCheckBox* box);

    // The two goods boxes form one radio group.
    void typeSelect(engine::Object* sender, unsigned controlEvents);
    void colorSelect(engine::Object* sender, unsigned controlEvents);

    // The colour codes of the ticked colours: "3," blue, "4," green, "5" yellow, in that order.
    std::string colorText() const;

protected:
    // "queren_btn" sends the chore.
    void controlNamed(const std::string& name) override;

private:
    void build();

    engine::Ref<WKCheckBox> selectType_;
    engine::Ref<WKCheckBox> checkColor1_;
    engine::Ref<WKCheckBox> checkColor2_;
    engine::Ref<WKCheckBox> checkColor3_;
};
