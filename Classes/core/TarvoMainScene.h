// The one main scene controller: built at launch inside a fresh engine scene, it runs the
// game's start-up and is the root of the game's own touch dispatch and of the back key.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "core/ClientProtocol.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
class Scene;
class String;
}  // namespace engine

class WKBaseScene;
class WKMainUIView;
class WKPanelLayer;
class WKView;

// A reminder delay in milliseconds as the platform bridge takes it (32-bit): a negative one
// gives -1 (not to be scheduled), one past the 32-bit range is clamped to its largest value.
int reminderDelayMs(int64_t milliseconds);

class TarvoMainScene : public engine::Layer, public ClientProtocol {
public:
    // An engine scene holding a new main scene (z 0, no tag), recorded as the current one.
    static engine::Scene* scene();
    // The main scene made by `scene()`; null before.
    static TarvoMainScene* currentMainScene();
    // Null (and nothing is kept) when `init` fails.
    static TarvoMainScene* create();
    // Forgets the current main scene (tests; the game never does).
    static void killInstance();

    TarvoMainScene();
    ~TarvoMainScene() override;
    const char* getClassName() const override;

    // The start-up sequence; false when the engine layer's own initialisation fails.
    bool init() override;

    // The four full-window layers, made by the start-up and kept for the whole run: UI (tag 100,
    // the HUD), panel (101, panels and the chat panel), top (103, login screens and the busy
    // indicator) and alert (102, alerts and the network trouble panel, over all the others).
    virtual WKView* getUILayer() const;
    virtual void setUILayer(WKView* layer);
    virtual WKPanelLayer* getPanelLayer() const;
    virtual void setPanelLayer(WKPanelLayer* layer);
    virtual WKPanelLayer* getAlertLayer() const;
    virtual void setAlertLayer(WKPanelLayer* layer);
    virtual WKView* getTopLayer() const;
    virtual void setTopLayer(WKView* layer);

    // The batch of floating messages being shown; an empty array from construction on.
    virtual engine::Array* getMessageArr() const;
    virtual void setMessageArr(engine::Array* messages);
    virtual int getMarkCount() const { return markCount_; }
    virtual void setMarkCount(int count) { markCount_ = count; }
    virtual int getMarkAct() const { return markAct_; }
    virtual void setMarkAct(int act) { markAct_ = act; }

    // Places the single chat panel once: anchor (0, 0.5), the chat scale, the left edge at half
    // the scene's height, slid out. A chat panel that already has a parent is left alone.
    void addChatPanel();
    // The silver-mine battle reminder for 20:00 of the day that follows from the game year and
    // season; not scheduled when that moment has passed.
    void setMineBattlePush();

    // The engine's handling first, then the app's activity decides (panels stay open).
    void keyBackClicked() override;

    // Closes the popups (and tab panels) of the panel layer, top first, before a screen of its
    // own opens; plain panels stay.
    void chkScreenPanel();

    // --- Scenes ---
    // The full-screen scene at z 0 under the layers; null before the first one (or once it left
    // the main scene some other way).
    WKBaseScene* getCurrentScene() const;
    // Adds `scene` at z 0, then lets the old one go at the end of the frame step, so code of the
    // old scene still running when the switch happens does not run on a freed object.
    void showScene(WKBaseScene* scene);
    // Music for a scene type: 0, 5 and 6 the city music (left running over a city, region or
    // old-world scene), 8 the battle music; others nothing.
    void playSceneSound(int type);

    // A fresh main city every time: the city music, the scene with its backdrop on a
    // placeholder background of the design size, shown centred, and the HUD's city mode.
    void showCity();
    // A fresh outer city every time: the city music, the scene on its refreshable background,
    // shown centred, and the HUD's outer-city mode.
    void showOutCity();
    // The conquest war map of a stage; NOTE: only logged until the war map scene can be shown.
    void showMap(int stageId);
    // The old world map, fresh every time (the city music unless the intro film runs), and the
    // HUD's world mode.
    void showWorld();
    // The new world map, unless it is already the current scene; the HUD's new-world mode.
    void showNewWorld();
    // The silver-mine and jade-quarry maps, unless already the current scene: the map on its
    // background, scrolled to its start, and the HUD's mine (2) or quarry (4) mode.
    void showMine();
    void showBowlder();
    // The region map of an area laid over the current scene at z 98, tag 98 (the current scene
    // stays). World type 0 old, 1 new; token kind and id 0, 0 for none; area −1 the player's.
    void showRegion(int areaId, int worldType, int tokenType, int tokenId);
    // The old world map plays its carriage (then reloads) or reloads; nothing over other scenes.
    void updateWorld(bool animate);
    // The region map over the new world map reloads; nothing elsewhere.
    void updateRegion();
    // Passes to the city scene shown; nothing elsewhere.
    void setCityBtnsEnabel(bool enabled);
    // Reloads the activity strip of the city scene shown, when it has one.
    void updateActivityView();

    // Refreshes of the scene shown, after a reply or a setting changed its data; each acts only
    // when the current scene is of the named kind (city, outer city, new world).
    void updateCity();
    void updateOutCity();
    void updateNewWorld(bool transfer);
    // The silver-mine or jade-quarry map shown asks for its area again.
    void updateMine();
    void updateBowlder();
    // The farm map's list again, when it is the current scene.
    void updateFarmland();
    // The stage campaign's map for the campaign dictionary, on the panel layer over the current
    // scene (which stays); null does nothing.
    void showNewWarMap(engine::Dictionary* campaign);

    // Kept for the class's interface: they take their arguments and change nothing.
    void showBattleField();
    void showFarmland();
    void appendUIChatLog(const std::string& text, int channel, float delay);
    void menuCloseCallback(engine::Object* sender);

    // --- Main HUD ---
    // The UI layer's child with tag 10000 when it is the HUD, else null.
    WKMainUIView* getMainUIView() const;
    // Makes the HUD when there is none, then refreshes it.
    void showMainUIView();
    void removeMainUIView();
    // Each passes to the HUD; nothing without one.
    void updateMainUIInfo();
    void updateUICDlabels();
    void closeUIMilitaryView();
    // A notice a reply carries; the HUD takes notices and ignores them.
    void appendUINotice(engine::Dictionary* notice);
    // The settings panel (from "ui/xitongshezhi"), which the HUD's settings button opens; the
    // panel belongs to the shell. Nothing when its layout does not load.
    void showConfigPanel();

    // --- Top-layer screens ---
    // Back to the login screens: chat polling stopped, every panel of the panel layer closed
    // (alerts stay), the HUD and the start screens taken away, then the login, start and splash
    // screens on the top layer, the splash uppermost. The argument is not used.
    void showLoginView(bool flag);
    void removeStartFilmView();
    // The wait screen on the top layer (tag 30000, z 100); taken away with its actions and timers.
    void showWaitFilmView();
    void removeWaitFileView();
    // The daily-reward view read from "ui/shouqi", centred on the top layer at z 2. The top layer
    // takes every touch while the view is on it, and lets them through again once it has gone.
    // Nothing when the layout cannot be read.
    void showShouqiView();

    // --- Leaving ---
    // Forgets everything of the player who was logged in: the busy indicator, the tutorial, the
    // chat polling, the intro film state, every panel, the scene, and the player's record,
    // lists, battle records and flags in the player data store. The alert layer, the music and
    // the static data stay.
    void clearInGameThings();
    // `clearInGameThings`, then the login screens.
    void leaveGame();

    // --- Messages ---
    // Shows the floating messages of the array (`WKFloatingMessageInfo`) as one batch: banners
    // still up from an earlier batch are pushed up and fade; the batch is drawn 0.1 s later.
    // Batches handed over within those 0.1 s are drawn together, in the order they came. Null
    // does nothing.
    void showFloatingMessages(engine::Array* messages);
    // Draws the pending batch (run by the scheduler, 0.1 s after `showFloatingMessages`).
    void startAct(float dt = 0);
    // End of a banner's animation: the node leaves its parent; null does nothing.
    void actDone(engine::Node* node);

    // The picture prompt over the screen (on the panel layer, replacing nothing); nothing when
    // it cannot be made, as for an empty background name.
    void showPromptMessage(engine::String* background, engine::Array* frames, engine::Array* texts,
                           bool swallowsTouches);

    // The animated popup of the layout over the screen (on the panel layer, over any popup
    // there); nothing when it cannot be made.
    void showPromptMessage(const std::string& layoutFile, engine::Dictionary* data, bool swallowsTouches);

    // Tags of the banners of the batch on screen (20000 + index); a pushed-up banner has -1.
    static constexpr int kBannerTag = 20000;
    static constexpr int kMainUIViewTag = 10000;
    static constexpr int kWaitFilmViewTag = 30000;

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
