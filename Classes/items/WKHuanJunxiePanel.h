// The armoury's slot view, its item popup and the troop-equipment detail control. The popup
// lists the pieces that fit the slot and offers the gold option of the upgrade (gold spent, half
// the jade); every successful action makes the armoury load its data again and closes the popup.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKSubView.h"
#include "framework/WKDetailPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKCheckBox;
class WKInfoPanelPage;

class WKJunxieItemView : public WKSubView {
public:
    static constexpr int kButtonTag = 99;
    static constexpr const char* kPopupLayout = "ui/junxieku_tankuang";

    static WKJunxieItemView* create();
    const char* getClassName() const override;
    // Wires the tap button once, then reloads as every view does.
    void reloadControls(engine::Dictionary* data) override;
    // Opens the popup for the slot's row.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    // The popup's activity action: the armoury loads its data again.
    void tapAction(engine::Dictionary* reply);
};

class WKHuanJunxiePanel : public WKDetailPanel {
public:
    static constexpr int kReplyControlTag = 300;
    static constexpr int kGoldOptionTag = -1;

    static WKHuanJunxiePanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;

    // On the panel layer; then asks for the pieces that fit the slot.
    virtual void show();
    using WKDetailPanel::show;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The gold option; while it is ticked, the content page's commands that post
    // "gold_shengji" ask for the gold ("您确定要花费%d金币升级，玉石消耗减半吗？" with "goldcost"
    // when their layout gives no confirmation).
    void checkBoxValueChanged(engine::Object* sender, unsigned controlEvents);
    int getFullJade() const { return fullJade_; }
    // The gold option on the content page, or null.
    WKCheckBox* goldOption() const;
    // Leaving the screen by any way unticks a ticked gold option: the slot's row (shared with the
    // armoury) gets back the full jade and "gold_shengji" "0", so the next popup starts clean.
    void onExit() override;

private:
    void askForGoldWhileTicked(WKInfoPanelPage* page, engine::Dictionary* row, bool ticked);

    int fullJade_ = 0;
};

class WKJunxieDetailControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kListTag = 300;
    static constexpr int kTakeOffTag = 105;
    static constexpr int kPutOnTag = 205;
    static constexpr int kTutorialTag = 209;

    static WKJunxieDetailControl* create();
    WKJunxieDetailControl();
    ~WKJunxieDetailControl() override;
    const char* getClassName() const override;

    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual WKSubView* getPanel() const;
    virtual void setPanel(WKSubView* view);
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual void __requestDidFinish(const char*, engine::Dictionary*, const char*) {}
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    engine::Node* getChildByIndex(int index) override;

    void calcAllProperty(WKSubView* view, engine::Dictionary* data);
    void changeValue(engine::Object* sender, unsigned controlEvents);
    void equipTapped(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<WKSubView> panel_;
};
