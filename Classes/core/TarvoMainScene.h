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
class Scene;
}  // namespace engine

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

    // The layer above the panels (tag 103) that holds the login screens and the overlays that
    // block the whole screen; null while the scene has none.
    virtual WKView* getTopLayer() const;
    // Takes one batch of `WKFloatingMessageInfo` as the batch being shown; null shows nothing.
    void showFloatingMessages(engine::Array* messages);
    // A notice of a reply; the main overlay takes notices and ignores them.
    void appendUINotice(engine::Dictionary* notice);
    // Refreshes the main overlay's figures from the player record; nothing while there is no overlay.
    void updateMainUIInfo();

    // The engine's handling first, then the app's activity decides (panels stay open).
    void keyBackClicked() override;

private:
    void loadVolumes();
    void addSearchPaths();
    void loadSpritePacks();
    void pushReturnReminders();
    void pushReminder(const std::string& id, int64_t delayMs, const std::string& text);

    engine::Ref<engine::Array> messageArr_;
    int markCount_ = 0;
    int markAct_ = 0;
};
