// The conscription page ("ui/zhengbing"): the player picks a number of soldiers with the up,
// down, maximum and reset buttons or the number field; the page shows the food it costs and keeps
// the number under "num" of its root data, where the layout's confirm button posts it from.
#pragma once

#include "framework/WKControlConfig.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
class Dictionary;
class EditBox;
class Object;
}  // namespace engine

class WKValueLabel;

// Children the layout provides, by tag: the confirm button 1001, the labels 100 (maximum), 101
// (food cost), 102 (reserve count), the countdown 103, the notices 200 (ready), 201 (no food),
// 202 (troops full) and the food label 1234. Each is used only when present and of its kind.
// Every reply of the page, data or action, is handled here; the standard reload alone does not
// reload the controls.
class WKDraughtView : public WKPanelPage, public WKControlConfig, public engine::EditBoxDelegate {
public:
    static constexpr int kConfirmButtonTag = 1001;
    static constexpr int kMaximumLabelTag = 100;
    static constexpr int kFoodCostLabelTag = 101;
    static constexpr int kReserveLabelTag = 102;
    static constexpr int kReserveTimerTag = 103;
    static constexpr int kReadyNoticeTag = 200;
    static constexpr int kNoFoodNoticeTag = 201;
    static constexpr int kFullNoticeTag = 202;
    static constexpr int kFoodLabelTag = 1234;
    static constexpr int kStep = 100;

    // Null when the page does not initialise.
    static WKDraughtView* create();

    WKDraughtView();
    // Lets a conquest war map shown underneath show the new troop count.
    ~WKDraughtView() override;
    const char* getClassName() const override;

    // The view's init, then the number field.
    bool init() override;
    using WKPanelPage::init;
    void initUI();

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    virtual engine::EditBox* getInputField() const;
    virtual void setInputField(engine::EditBox* field);
    virtual WKValueLabel* getNumLabel() const;
    virtual void setNumLabel(WKValueLabel* label);
    virtual WKValueLabel* getFoodCost() const;
    virtual void setFoodCost(WKValueLabel* label);
    virtual WKValueLabel* getReserveNum() const;
    virtual void setReserveNum(WKValueLabel* label);
    // The largest number the player may pick: the troop cap of the data, lowered by what the
    // food pays for, and by each recruitment since.
    virtual int getMaximumMark() const { return maximumMark_; }
    virtual void setMaximumMark(int mark) { maximumMark_ = mark; }
    // Food per soldier, reply "recruits".
    virtual float getFoodRatio() const { return foodRatio_; }
    virtual void setFoodRatio(float ratio) { foodRatio_ = ratio; }
    // True while the next reply is the page's data.
    virtual bool getMarkLoad() const { return markLoad_; }
    virtual void setMarkLoad(bool load) { markLoad_ = load; }

    // The buttons: 100 more (up to the maximum), 100 fewer (not below 0), the maximum, and 0.
    void upAction();
    void downAction();
    void maximum(engine::Object* control);
    void cancelBtn();

    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Only the page's own reply handling reloads its controls.
    void reloadControls(engine::Dictionary* data) override;

    // "controlAction", "upAction", "downAction", "maximum" and "cancelBtn" of the page itself;
    // nothing else.
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;

private:
    // The number in the field: its leading digits, 0 for empty or other text.
    int fieldNumber() const;
    void showNumber(int number);
    // Cost label, "num" of the root data and the confirm button follow the field.
    void numberChanged();
    void setConfirmEnabled(bool enabled);
    void setRootNum(const std::string& text);
    void showReserve();
    void restartReserveTimer();
    void showNotices();
    void applyPageData(engine::Dictionary* data);
    void applyRecruitment(engine::Dictionary* data);
    void applyReserve(engine::Dictionary* data);

    void upForEvents(engine::Object* sender, unsigned controlEvents);
    void downForEvents(engine::Object* sender, unsigned controlEvents);
    void maximumForEvents(engine::Object* sender, unsigned controlEvents);
    void cancelForEvents(engine::Object* sender, unsigned controlEvents);

    engine::Ref<engine::EditBox> inputField_;
    engine::Ref<WKValueLabel> numLabel_;
    engine::Ref<WKValueLabel> foodCost_;
    engine::Ref<WKValueLabel> reserveNum_;
    int maximumMark_ = 0;
    float foodRatio_ = 0;
    bool markLoad_ = true;
};
