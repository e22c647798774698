// The general equipment page ("ui/wujiangzhuangbei"): the player's generals, the seven slots of
// the chosen one and its attribute summary. The page marks the generals of the formation,
// rewires the button to the formation tab, counts the warehouse for the tutorial and runs the
// tutorial's exit script when it goes.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}
class WKButton;

class WKGeneralEquipPage : public WKPanelPage {
public:
    static constexpr int kFormationButtonTag = 1122;
    static constexpr const char* kEquipTag = "getEquip";
    static constexpr const char* kGoodsTag = "getGoods";

    static WKGeneralEquipPage* create();
    ~WKGeneralEquipPage() override;
    const char* getClassName() const override;

    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Marks each general row "in_formation" "1" or "0" by the formation's "p1".."p9" and drops
    // "trainers" from the data.
    void getFormation(engine::Dictionary* data);
    // During the new-player tutorial, asks for the warehouse contents.
    void getCangkuNum();
    // The number of warehouse items the last "getGoods" reply counted.
    virtual int getCangkuNum() const { return cangkuNum_; }
    virtual void setCangkuNum(int count) { cangkuNum_ = count; }

    // Closes this tab panel and opens the formation tab.
    void quBuzhenTapped(engine::Object* sender, unsigned controlEvents);

private:
    int cangkuNum_ = 0;
};
