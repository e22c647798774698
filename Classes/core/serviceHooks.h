// What core's services ask of the screens and subsystems above them: alerts, the network trouble
// panel, the busy indicator, floating messages, the main overlay, the tutorial, the chat panel, the
// legion battle, the campaign record and the platform bridge. The shell installs the hooks at
// start-up; a hook not installed does nothing and answers its default (false, null).
#pragma once

#include <functional>
#include <string>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// The network trouble panel's styles, as the reply pipeline, the busy indicator and the start
// screen name them.
enum WKTimeoutPanelStyle : int {
    kTimeoutConnectionLost = 0,
    kTimeoutPoorConnection = 1,
    kTimeoutLoggedInElsewhere = 2,
    kTimeoutTimedOut = 3,
    kTimeoutUnknownError = 4,
};

struct ServiceHooks {
    // --- Screens ---
    // A one-button alert of the plain style with the text.
    std::function<void(const std::string& text)> showAlert;
    // The network trouble panel of that style, over everything else.
    std::function<void(int style)> showTroublePanel;
    // The overlays that block the screen (the top layer's swallowing and repeat overlay) go.
    std::function<void()> clearTopLayer;
    std::function<void()> showBusy;
    std::function<void()> hideBusy;
    // One floating message with the icon and text.
    std::function<void(const char* icon, const std::string& text)> showFloatingMessage;
    // A server notice for the main overlay; the main scene's values are shown again.
    std::function<void(engine::Dictionary* notice)> appendNotice;
    std::function<void()> refreshMainUI;

    // --- Other subsystems ---
    // The tutorial's answer to a reply refused with its exception: true when it took it over.
    std::function<bool(const char* tag, const char* exception)> guideException;
    std::function<void(const char* script)> runGuideScript;
    // A help topic offered once: asked when not yet answered, then marked answered.
    std::function<void(int topic)> offerHelpTopic;
    // A guide file loaded and run at once, then marked answered.
    std::function<void(const char* file)> runGuideFile;
    std::function<void()> stopChatPoll;
    // Chat rows of one channel (each row already carries its "channel") for the chat log.
    std::function<void(engine::Array* rows)> appendChatLogs;
    // A reply that carries "sceneevent", for the legion battle's record.
    std::function<void(engine::Dictionary* reply)> legionSceneEvent;
    // A "playerupdateinfo" with "campaignresult": true when a campaign record keeps its values
    // until its battle has been played back.
    std::function<bool(engine::Dictionary* update)> holdCampaignResult;

    // --- Platform bridge ---
    // The game server the bridge chose, or null.
    std::function<engine::String*()> serverURL;
    std::function<void()> reconnectLastGameServer;
    std::function<void(const char* id, int delayMs, const char* text)> pushNotification;
    std::function<void(int level)> playerLevelChanged;
};

// Replaces every hook; the singleton reset clears them.
void setServiceHooks(ServiceHooks hooks);
const ServiceHooks& serviceHooks();

// The calls, each doing nothing (or answering false or null) while its hook is not installed.
void showServiceAlert(const std::string& text);
void showTroublePanel(int style);
void clearTopLayerOverlays();
void showBusyIndicator();
void hideBusyIndicator();
void showServiceFloatingMessage(const char* icon, const std::string& text);
void appendServerNotice(engine::Dictionary* notice);
void refreshMainUI();
bool passGuideException(const char* tag, const char* exception);
void runGuideScript(const char* script);
void offerHelpTopic(int topic);
void runGuideFile(const char* file);
void stopChatPoll();
void appendChatLogs(engine::Array* rows);
void passLegionSceneEvent(engine::Dictionary* reply);
bool holdCampaignResult(engine::Dictionary* update);
engine::String* gameServerURL();
void reconnectLastGameServer();
void pushLocalNotification(const char* id, int delayMs, const char* text);
void reportPlayerLevel(int level);
