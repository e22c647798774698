// The main scene's class: its layers, its start-up, the screens it switches to and its messages.
// Screens reach it through the face in core; the shell installs its maker at start-up.
#pragma once

#include "core/TarvoMainScene.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// A reminder delay in milliseconds as the platform bridge takes it (32-bit): a negative one
// gives -1 (not to be scheduled), one past the 32-bit range is clamped to its largest value.
int reminderDelayMs(int64_t milliseconds);

// Installs the maker of this class behind `TarvoMainScene::create`.
void installTarvoMainSceneMaker();

class TarvoMainSceneShell : public TarvoMainScene {
public:
    TarvoMainSceneShell();
    ~TarvoMainSceneShell() override;
    // "TarvoMainScene", the class name the layouts and the tests know.
    const char* getClassName() const override;
    // The start-up sequence; false when the engine layer's own initialisation fails.
    bool init() override;
    // The engine's handling first, then the app's activity decides (panels stay open).
    void keyBackClicked() override;

    WKView* getUILayer() const override;
    void setUILayer(WKView* layer) override;
    WKPanelLayer* getPanelLayer() const override;
    void setPanelLayer(WKPanelLayer* layer) override;
    WKPanelLayer* getAlertLayer() const override;
    void setAlertLayer(WKPanelLayer* layer) override;
    WKView* getTopLayer() const override;
    void setTopLayer(WKView* layer) override;

    engine::Array* getMessageArr() const override;
    void setMessageArr(engine::Array* messages) override;
    int getMarkCount() const override { return markCount_; }
    void setMarkCount(int count) override { markCount_ = count; }
    int getMarkAct() const override { return markAct_; }
    void setMarkAct(int act) override { markAct_ = act; }

    void addChatPanel() override;
    void setMineBattlePush() override;

    void chkScreenPanel() override;

    WKBaseScene* getCurrentScene() const override;
    void showScene(WKBaseScene* scene) override;
    void playSceneSound(int type) override;

    void showCity() override;
    void showOutCity() override;
    void showMap(int stageId) override;
    void showWorld() override;
    void showNewWorld() override;
    void showMine() override;
    void showBowlder() override;
    void showRegion(int areaId, int worldType, int tokenType, int tokenId) override;
    void updateWorld(bool animate) override;
    void updateRegion() override;
    void setCityBtnsEnabel(bool enabled) override;
    void updateActivityView() override;

    void updateCity() override;
    void updateOutCity() override;
    void updateNewWorld(bool transfer) override;
    void updateMine() override;
    void updateBowlder() override;
    void updateFarmland() override;
    void showNewWarMap(engine::Dictionary* campaign) override;

    void showBattleField() override;
    void showFarmland() override;
    void appendUIChatLog(const std::string& text, int channel, float delay) override;
    void menuCloseCallback(engine::Object* sender) override;

    WKMainUIView* getMainUIView() const override;
    void showMainUIView() override;
    void removeMainUIView() override;
    void updateMainUIInfo() override;
    void updateUICDlabels() override;
    void closeUIMilitaryView() override;
    void appendUINotice(engine::Dictionary* notice) override;
    void showConfigPanel() override;

    void showLoginView(bool flag) override;
    void removeStartFilmView() override;
    void showWaitFilmView() override;
    void removeWaitFileView() override;
    void showShouqiView() override;

    void clearInGameThings() override;
    void leaveGame() override;

    void showFloatingMessages(engine::Array* messages) override;
    void startAct(float dt = 0) override;
    void actDone(engine::Node* node) override;

    void showPromptMessage(engine::String* background, engine::Array* frames, engine::Array* texts,
                           bool swallowsTouches) override;
    void showPromptMessage(const std::string& layoutFile, engine::Dictionary* data, bool swallowsTouches) override;

private:
    void makeLayers();
    // A scene larger than the window shown with its middle in the middle of the window.
    void centreScene(WKBaseScene* scene);
    void showSiteMap(WKBaseScene* map, const std::string& background, float x, float y, int mode);
    void makeAlertBackdrop();
    void pushUpBanners();
    // The pending batch drawn half a second after it began waiting, however many joined it.
    void drawBatchAtTheLatest(float dt);
    void drawBanner(engine::Object* message, int index);
    void watchTopLayerScreen(float dt);
    void loadVolumes();
    void addSearchPaths();
    void loadSpritePacks();
    void pushReturnReminders();
    void pushReminder(const std::string& id, int64_t delayMs, const std::string& text);

    engine::WeakRef<WKBaseScene> currentScene_;  // not owned: the main scene's children hold it
    engine::Ref<WKView> uiLayer_;
    engine::Ref<WKPanelLayer> panelLayer_;
    engine::Ref<WKPanelLayer> alertLayer_;
    engine::Ref<WKView> topLayer_;
    engine::Ref<engine::Array> messageArr_;
    // A batch handed over whose banners are not drawn yet.
    bool batchPending_ = false;
    // The screen that made the top layer take every touch.
    engine::WeakRef<engine::Node> swallowingScreen_;
    int markCount_ = 0;
    int markAct_ = 0;
};
