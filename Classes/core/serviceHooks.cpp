#include "core/serviceHooks.h"

#include "engine/base/Singletons.h"

#include <utility>

namespace {

ServiceHooks& hooks()
{
    static ServiceHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = ServiceHooks();
    registered = false;
}

// Calls the hook when it is installed; a missing one answers the default of its result.
template <typename Result, typename Hook, typename... Args>
Result answerHook(const Hook& hook, Result fallback, Args&&... args)
{
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

template <typename Hook, typename... Args>
void callHook(const Hook& hook, Args&&... args)
{
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

void setServiceHooks(ServiceHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

const ServiceHooks& serviceHooks()
{
    return hooks();
}

void showServiceAlert(const std::string& text)
{
    callHook(hooks().showAlert, text);
}

void showTroublePanel(int style)
{
    callHook(hooks().showTroublePanel, style);
}

void clearTopLayerOverlays()
{
    callHook(hooks().clearTopLayer);
}

void showBusyIndicator()
{
    callHook(hooks().showBusy);
}

void hideBusyIndicator()
{
    callHook(hooks().hideBusy);
}

void showServiceFloatingMessage(const char* icon, const std::string& text)
{
    callHook(hooks().showFloatingMessage, icon, text);
}

void appendServerNotice(engine::Dictionary* notice)
{
    callHook(hooks().appendNotice, notice);
}

void refreshMainUI()
{
    callHook(hooks().refreshMainUI);
}

bool passGuideException(const char* tag, const char* exception)
{
    return answerHook(hooks().guideException, false, tag, exception);
}

void runGuideScript(const char* script)
{
    callHook(hooks().runGuideScript, script);
}

void offerHelpTopic(int topic)
{
    callHook(hooks().offerHelpTopic, topic);
}

void runGuideFile(const char* file)
{
    callHook(hooks().runGuideFile, file);
}

void stopChatPoll()
{
    callHook(hooks().stopChatPoll);
}

void appendChatLogs(engine::Array* rows)
{
    callHook(hooks().appendChatLogs, rows);
}

void passLegionSceneEvent(engine::Dictionary* reply)
{
    callHook(hooks().legionSceneEvent, reply);
}

bool holdCampaignResult(engine::Dictionary* update)
{
    return answerHook(hooks().holdCampaignResult, false, update);
}

engine::String* gameServerURL()
{
    return answerHook(hooks().serverURL, static_cast<engine::String*>(nullptr));
}

void reconnectLastGameServer()
{
    callHook(hooks().reconnectLastGameServer);
}

void pushLocalNotification(const char* id, int delayMs, const char* text)
{
    callHook(hooks().pushNotification, id, delayMs, text);
}

void reportPlayerLevel(int level)
{
    callHook(hooks().playerLevelChanged, level);
}
