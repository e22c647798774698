// The platform bridge: the chosen game server, notifications and the platform SDK's hooks.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class String;
}

class WKThirdPartyUtilityManager : public engine::Object {
public:
    // The one bridge, made on first use; never null.
    static WKThirdPartyUtilityManager* sharedInstance();
    static void killInstance();

    WKThirdPartyUtilityManager();
    ~WKThirdPartyUtilityManager() override;
    bool init();

    // The URL of the game server chosen at login; null before any server was chosen.
    engine::String* getServerURL() const;
    void setServerURL(engine::String* url);

    // Schedules a local notification through the app's platform side (delay in milliseconds).
    void pushNotification(const std::string& id, int delay, const std::string& text);
    // Asks the login site for the newest app version; returns at once.
    void sdkUpdate();
    // The platform's start picture "sdk/kx.png" over `node` (z 100) for 3 s, swallowing touches;
    // nothing when the picture does not load.
    void sdkStartPic(engine::Node* node);
    // The app came back: the SDK's pause hook.
    void pause();
    // Hands the device back key to the app's activity.
    void keyBackClicked();
    // Stops the platform's automatic login; nothing when the bridge class lacks the method.
    void cancelAutoLogin();

    // The bridge calls made so far, in order, each as its name ("pushNotification" with the id
    // after a space), so the start-up and life-cycle order can be checked.
    const std::vector<std::string>& getCallLog() const { return callLog_; }
    // Hook through which the player record reports a new level; it does nothing.
    void playerLevelChanged(int level);

private:
    engine::Ref<engine::String> serverURL_;
    std::vector<std::string> callLog_;
};
