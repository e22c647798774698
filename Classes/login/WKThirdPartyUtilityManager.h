// The platform bridge: the chosen game server, notifications and the platform SDK's hooks.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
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
    // Hook through which the player record reports a new level; it does nothing.
    void playerLevelChanged(int level);

private:
    engine::Ref<engine::String> serverURL_;
};
