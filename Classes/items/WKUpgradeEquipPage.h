// The strengthening page ("ui/qianghuazuo"): each item learns why it cannot be strengthened now,
// the achievement "天铸神兵" opens every item's second socket, the tutorial sword is remembered
// for the tutorial's own step, and a failed strengthening shows the refund prompt. Its right-hand
// view shows the chosen item with its bonus text and the luck the gold switch puts in effect.
#pragma once

#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"

namespace engine {
class Dictionary;
}

class WKUpgradeEquipPage : public WKPanelPage {
public:
    static constexpr const char* kAutoTag = "setAssStateChange";
    static constexpr const char* kRefundError = "强化失败，返还";
    static constexpr const char* kAchievement = "天铸神兵";

    static WKUpgradeEquipPage* create();
    ~WKUpgradeEquipPage() override;
    const char* getClassName() const override;

    void loadPageData() override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Reasons, the achievement and the luck into every item, then the controls.
    void reloadControls(engine::Dictionary* data) override;
    // The standard action; the strengthen button ("qianghua") asks for the gold while the gold
    // switch is on, with its layout's gold confirmation or else "您确定要花费%d金币强化吗？"
    // filled with the switch's "gold".
    void controlAction(engine::Object* sender) override;

private:
    // "isautoass" is acted on once per page load.
    bool autoSwitched_ = false;
};

class WKUpgradeEquipYouView : public WKSubView {
public:
    static constexpr int kSwitchTag = 123;

    static WKUpgradeEquipYouView* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* row) override;
    // As the page's, for a strengthen button placed inside this view.
    void controlAction(engine::Object* sender) override;
};
