// The secretary's food-trade set-up: a buy and a sell price, a quantity and the markets to trade
// in hand the chore over.
#pragma once

#include "tasks/WKSecretarySetUpPanel.h"

#include "engine/base/Ref.h"

class WKCheckBox;

class WKSecretaryAddLiangshiPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 16;

    // Null when the layout does not read. The normal market starts ticked.
    static WKSecretaryAddLiangshiPanel* create(const std::string& layout, engine::Dictionary* data);

    WKSecretaryAddLiangshiPanel();
    ~WKSecretaryAddLiangshiPanel() override;
    const char* getClassName() const override;

    virtual WKCheckBox* getCheckType1() const;
    virtual void setCheckType1(WKCheckBox* box);
    virtual WKCheckBox* getCheckType2() const;
    virtual void setCheckType2(WKCheckBox* box);

    // A typed price as sent: its leading number in double precision with six decimals ("%f");
    // no number is 0; "" for an infinite one, NaN or one past 1e15, which is not sent.
    static std::string priceText(const std::string& typed);

protected:
    // "queren_btn" sends the chore.
    void controlNamed(const std::string& name) override;

private:
    void build();

    engine::Ref<WKCheckBox> checkType1_;
    engine::Ref<WKCheckBox> checkType2_;
};
