// The change-equipment popup a slot opens: the item in the slot beside the items that fit it,
// the chosen one's attributes beside the current one's. Its layout carries the equip and
// take-off buttons; each success reaches the opener's activity action.
#pragma once

#include "framework/WKDetailPanel.h"

namespace engine {
class Dictionary;
}

class WKGeneralHuanZhuangPanel : public WKDetailPanel {
public:
    static constexpr int kListTag = 300;
    static constexpr const char* kTreasureLayout = "ui/wujiangzhuangbei_tankuang_baowu";
    static constexpr const char* kLayout = "ui/wujiangzhuangbei_tankuang";

    // Null when the layout does not load.
    static WKGeneralHuanZhuangPanel* create(const std::string& layout, engine::Dictionary* data, bool isBaowu);
    const char* getClassName() const override;

    virtual bool getIsBaowu() const { return isBaowu_; }
    virtual void setIsBaowu(bool flag) { isBaowu_ = flag; }
    // On the panel layer.
    virtual void show();
    using WKDetailPanel::show;

    // Root data of panel and page, "baoshival", the current item's controls (101..111) with the
    // gem data completed, and the list (300) wired to `changeValue`.
    void reloadControls(engine::Dictionary* data) override;
    // The row chosen in the list (or {"storeid": "0"}) to the comparison controls (201..211).
    void changeValue(engine::Object* sender, unsigned controlEvents);

private:
    bool isBaowu_ = false;
};
