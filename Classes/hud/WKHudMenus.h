// The open and close state machines of the HUD's menus: the internal-affairs and military side
// menus, the scene-switch menu and the build-queue column, with their toggles' wobble, the
// button-by-button fly-in and the fade-out, and the tutorial's hooks that find HUD buttons by
// name. The HUD owns one and forwards its toggles, `closeBtnView` and the hooks to it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Node;
}  // namespace engine
class WKCDLabelsView;
class WKInternalView;
class WKMainButtonsView;
class WKMilitaryView;

class WKHudMenus : public engine::Object {
public:
    static constexpr int kWobbleActionTag = 1;

    // The menus and toggles it drives; none is retained (the HUD holds them all), each read as
    // null once it is gone.
    struct Parts {
        WKInternalView* internalView = nullptr;
        WKMilitaryView* militaryView = nullptr;
        WKMainButtonsView* mainButtonsView = nullptr;
        WKCDLabelsView* cdLabelsView = nullptr;
        engine::Node* internalButton = nullptr;
        engine::Node* internalButtonBg = nullptr;
        engine::Node* militaryButton = nullptr;
        engine::Node* militaryButtonBg = nullptr;
        engine::Node* mainButtonsButton = nullptr;
        engine::Node* block = nullptr;
    };

    static WKHudMenus* create(const Parts& parts);

    // --- State (idle flags start true, marks 0: closed, 1 open, -1 closing) ---
    bool getIsShowInternalView() const { return isShowInternalView_; }
    int getIntenalViewMark() const { return intenalViewMark_; }
    bool getIsShowMilitaryView() const { return isShowMilitaryView_; }
    int getMilitaryViewMark() const { return militaryViewMark_; }
    bool getIsShowCDLabelsView() const { return isShowCDLabelsView_; }
    int getMarkShowCDLablesView() const { return markShowCDLablesView_; }
    // Only the build-queue column's own code opens it.
    void setMarkShowCDLablesView(int mark) { markShowCDLablesView_ = mark; }
    bool getIsShowMainButtonsView() const { return isShowMainButtonsView_; }
    int getMarkMainButtonsView() const { return markMainButtonsView_; }
    // False while a side menu flies in.
    bool getIsActDone() const { return isActDone_; }
    bool getDelayMark() const { return delayMark_; }
    int getFlyInIndex() const { return flyInIndex_; }

    // --- Toggles (the sender may be null) ---
    void internalButtonAction(engine::Object* sender);
    void militaryButtonAction(engine::Object* sender);
    void mainButtonsButtonAction(engine::Object* sender);
    // Closes whichever menus stand open.
    void closeBtnView();

    // --- Action steps ---
    void actCallBack();
    void changeState();
    void mainButtonCallBack();
    void CDLablesViewCallBack();
    void showInternalViewBg();
    void showMilitaryViewBg();
    void showMilitaryViewBg1();

    // --- Tutorial hooks: the node changed or found, or null ---
    engine::Node* setCellEnable(const std::string& name, bool enabled);
    engine::Node* setCellVisible(const std::string& name, bool visible);
    engine::Node* getMainButton(int index);

private:
    bool allIdle() const;
    void wobble(engine::Node* toggle, void (WKHudMenus::*backgroundStep)());
    void fadeOutSideMenu(engine::Array* buttons);
    void closeInternal();
    void closeMilitary();
    void closeMainButtons();
    void closeCDLabels();
    void openMilitary(bool showBlock);
    void internalStep();
    void militaryStep();

    engine::WeakRef<WKInternalView> internalView_;
    engine::WeakRef<WKMilitaryView> militaryView_;
    engine::WeakRef<WKMainButtonsView> mainButtonsView_;
    engine::WeakRef<WKCDLabelsView> cdLabelsView_;
    engine::WeakRef<engine::Node> internalButton_;
    engine::WeakRef<engine::Node> internalButtonBg_;
    engine::WeakRef<engine::Node> militaryButton_;
    engine::WeakRef<engine::Node> militaryButtonBg_;
    engine::WeakRef<engine::Node> mainButtonsButton_;
    engine::WeakRef<engine::Node> block_;

    bool isShowInternalView_ = true;
    int intenalViewMark_ = 0;
    bool isShowMilitaryView_ = true;
    int militaryViewMark_ = 0;
    bool isShowCDLabelsView_ = true;
    int markShowCDLablesView_ = 0;
    bool isShowMainButtonsView_ = true;
    int markMainButtonsView_ = 0;
    bool isActDone_ = true;
    bool delayMark_ = true;
    int flyInIndex_ = 0;
};
