// The one main scene controller: built at launch inside a fresh engine scene, it runs the
// game's start-up and is the root of the game's own touch dispatch and of the back key. This is
// its face, which every screen calls through `currentMainScene()`; the shell's class behind it
// knows the screens it switches to and installs its maker at start-up.
#pragma once

#include "engine/scene/Layer.h"
#include "core/ClientProtocol.h"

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

class TarvoMainScene : public engine::Layer, public ClientProtocol {
public:
    // An engine scene holding a new main scene (z 0, no tag), recorded as the current one.
    static engine::Scene* scene();
    // The main scene made by `scene()`; null before.
    static TarvoMainScene* currentMainScene();
    // A new main scene from the maker the shell installs (`setTarvoMainSceneMaker`); null (and
    // nothing is kept) when its `init` fails, and null with one log line when no maker is
    // installed.
    static TarvoMainScene* create();
    // Forgets the current main scene (tests; the game never does).
    static void killInstance();

    ~TarvoMainScene() override;

    // The four full-window layers, made by the start-up and kept for the whole run: UI (tag 100,
    // the HUD), panel (101, panels and the chat panel), top (103, login screens and the busy
    // indicator) and alert (102, alerts and the network trouble panel, over all the others).
    virtual WKView* getUILayer() const = 0;
    virtual void setUILayer(WKView* layer) = 0;
    virtual WKPanelLayer* getPanelLayer() const = 0;
    virtual void setPanelLayer(WKPanelLayer* layer) = 0;
    virtual WKPanelLayer* getAlertLayer() const = 0;
    virtual void setAlertLayer(WKPanelLayer* layer) = 0;
    virtual WKView* getTopLayer() const = 0;
    virtual void setTopLayer(WKView* layer) = 0;

    // The batch of floating messages being shown; an empty array from construction on.
    virtual engine::Array* getMessageArr() const = 0;
    virtual void setMessageArr(engine::Array* messages) = 0;
    virtual int getMarkCount() const = 0;
    virtual void setMarkCount(int count) = 0;
    virtual int getMarkAct() const = 0;
    virtual void setMarkAct(int act) = 0;

    // Places the single chat panel once: anchor (0, 0.5), the chat scale, the left edge at half
    // the scene's height, slid out. A chat panel that already has a parent is left alone.
    virtual void addChatPanel() = 0;
    // The silver-mine battle reminder for 20:00 of the day that follows from the game year and
    // season; not scheduled when that moment has passed.
    virtual void setMineBattlePush() = 0;

    // Closes the popups (and tab panels) of the panel layer, top first, before a screen of its
    // own opens; plain panels stay.
    virtual void chkScreenPanel() = 0;

    // --- Scenes ---
    // The full-screen scene at z 0 under the layers; null before the first one (or once it left
    // the main scene some other way).
    virtual WKBaseScene* getCurrentScene() const = 0;
    // Adds `scene` at z 0, then lets the old one go at the end of the frame step, so code of the
    // old scene still running when the switch happens does not run on a freed object.
    virtual void showScene(WKBaseScene* scene) = 0;
    // Music for a scene type: 0, 5 and 6 the city music (left running over a city, region or
    // old-world scene), 8 the battle music; others nothing.
    virtual void playSceneSound(int type) = 0;

    // A fresh main city every time: the city music, the scene with its backdrop on a
    // placeholder background of the design size, shown centred, and the HUD's city mode.
    virtual void showCity() = 0;
    // A fresh outer city every time: the city music, the scene on its refreshable background,
    // shown centred, and the HUD's outer-city mode.
    virtual void showOutCity() = 0;
    // The conquest war map of a stage; NOTE: only logged until the war map scene can be shown.
    virtual void showMap(int stageId) = 0;
    // The old world map, fresh every time (the city music unless the intro film runs), and the
    // HUD's world mode.
    virtual void showWorld() = 0;
    // The new world map, unless it is already the current scene; the HUD's new-world mode.
    virtual void showNewWorld() = 0;
    // The silver-mine and jade-quarry maps, unless already the current scene: the map on its
    // background, scrolled to its start, and the HUD's mine (2) or quarry (4) mode.
    virtual void showMine() = 0;
    virtual void showBowlder() = 0;
    // The region map of an area laid over the current scene at z 98, tag 98 (the current scene
    // stays). World type 0 old, 1 new; token kind and id 0, 0 for none; area −1 the player's.
    virtual void showRegion(int areaId, int worldType, int tokenType, int tokenId) = 0;
    // The old world map plays its carriage (then reloads) or reloads; nothing over other scenes.
    virtual void updateWorld(bool animate) = 0;
    // The region map over the new world map reloads; nothing elsewhere.
    virtual void updateRegion() = 0;
    // Passes to the city scene shown; nothing elsewhere.
    virtual void setCityBtnsEnabel(bool enabled) = 0;
    // Reloads the activity strip of the city scene shown, when it has one.
    virtual void updateActivityView() = 0;

    // Refreshes of the scene shown, after a reply or a setting changed its data; each acts only
    // when the current scene is of the named kind (city, outer city, new world).
    virtual void updateCity() = 0;
    virtual void updateOutCity() = 0;
    virtual void updateNewWorld(bool transfer) = 0;
    // The silver-mine or jade-quarry map shown asks for its area again.
    virtual void updateMine() = 0;
    virtual void updateBowlder() = 0;
    // The farm map's list again, when it is the current scene.
    virtual void updateFarmland() = 0;
    // The stage campaign's map for the campaign dictionary, on the panel layer over the current
    // scene (which stays); null does nothing.
    virtual void showNewWarMap(engine::Dictionary* campaign) = 0;

    // Kept for the class's interface: they take their arguments and change nothing.
    virtual void showBattleField() = 0;
    virtual void showFarmland() = 0;
    virtual void appendUIChatLog(const std::string& text, int channel, float delay) = 0;
    virtual void menuCloseCallback(engine::Object* sender) = 0;

    // --- Main HUD ---
    // The UI layer's child with tag 10000 when it is the HUD, else null.
    virtual WKMainUIView* getMainUIView() const = 0;
    // Makes the HUD when there is none, then refreshes it.
    virtual void showMainUIView() = 0;
    virtual void removeMainUIView() = 0;
    // Each passes to the HUD; nothing without one.
    virtual void updateMainUIInfo() = 0;
    virtual void updateUICDlabels() = 0;
    virtual void closeUIMilitaryView() = 0;
    // A notice a reply carries; the HUD takes notices and ignores them.
    virtual void appendUINotice(engine::Dictionary* notice) = 0;
    // The settings panel (from "ui/xitongshezhi"), which the HUD's settings button opens; the
    // panel belongs to the shell. Nothing when its layout does not load.
    virtual void showConfigPanel() = 0;

    // --- Top-layer screens ---
    // Back to the login screens: chat polling stopped, every panel of the panel layer closed
    // (alerts stay), the HUD and the start screens taken away, then the login, start and splash
    // screens on the top layer, the splash uppermost. The argument is not used.
    virtual void showLoginView(bool flag) = 0;
    virtual void removeStartFilmView() = 0;
    // The wait screen on the top layer (tag 30000, z 100); taken away with its actions and timers.
    virtual void showWaitFilmView() = 0;
    virtual void removeWaitFileView() = 0;
    // The daily-reward view read from "ui/shouqi", centred on the top layer at z 2. The top layer
    // takes every touch while the view is on it, and lets them through again once it has gone.
    // Nothing when the layout cannot be read.
    virtual void showShouqiView() = 0;

    // --- Leaving ---
    // Forgets everything of the player who was logged in: the busy indicator, the tutorial, the
    // chat polling, the intro film state, every panel, the scene, and the player's record,
    // lists, battle records and flags in the player data store. The alert layer, the music and
    // the static data stay.
    virtual void clearInGameThings() = 0;
    // `clearInGameThings`, then the login screens.
    virtual void leaveGame() = 0;

    // --- Messages ---
    // Shows the floating messages of the array (`WKFloatingMessageInfo`) as one batch: banners
    // still up from an earlier batch are pushed up and fade; the batch is drawn 0.1 s later.
    // Batches handed over within those 0.1 s are drawn together, in the order they came. Null
    // does nothing.
    virtual void showFloatingMessages(engine::Array* messages) = 0;
    // Draws the pending batch (run by the scheduler, 0.1 s after `showFloatingMessages`).
    virtual void startAct(float dt = 0) = 0;
    // End of a banner's animation: the node leaves its parent; null does nothing.
    virtual void actDone(engine::Node* node) = 0;

    // The picture prompt over the screen (on the panel layer, replacing nothing); nothing when
    // it cannot be made, as for an empty background name.
    virtual void showPromptMessage(engine::String* background, engine::Array* frames, engine::Array* texts,
                                   bool swallowsTouches) = 0;

    // The animated popup of the layout over the screen (on the panel layer, over any popup
    // there); nothing when it cannot be made.
    virtual void showPromptMessage(const std::string& layoutFile, engine::Dictionary* data, bool swallowsTouches) = 0;

    // Tags of the banners of the batch on screen (20000 + index); a pushed-up banner has -1.
    static constexpr int kBannerTag = 20000;
    static constexpr int kMainUIViewTag = 10000;
    static constexpr int kWaitFilmViewTag = 30000;

protected:
    TarvoMainScene();
};

// Makes a main scene of the shell's class and runs its `init` (its start-up): autoreleased, or
// null when `init` fails.
using TarvoMainSceneMaker = TarvoMainScene* (*)();
// The maker `create` calls; kept until another is installed (null: none).
void setTarvoMainSceneMaker(TarvoMainSceneMaker maker);
