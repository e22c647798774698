/*
 * Lets core code call upward into screens and the platform without depending on them. The hooks
 * are held in one HookTable; each free function looks up its hook there at the moment of the call
 * and passes its arguments on through callQuietly, or through answerQuietly when a result is
 * needed. Calls made before installation are therefore harmless, and later ones pick up whatever
 * is installed by then.
 */
#include "core/serviceHooks.h"

#include "core/hookTable.h"

#include <utility>

namespace {

const ServiceHooks& hooks() { return HookTable<ServiceHooks>::get(); }

// Calls the hook when it is installed; a missing one answers the default of its result.
template <typename Result, typename Hook, typename... Args>
Result answerQuietly(const Hook& hook, Result fallback, Args&&... args)
{
    // Calling an empty std::function throws std::bad_function_call, so the test must come first.
    // The fallback's type also fixes the return type.
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

template <typename Hook, typename... Args>
void callQuietly(const Hook& hook, Args&&... args)
{
    // Arguments are forwarded as they came, so pointers such as a notice or chat rows reach the
    // hook unchanged.
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

void setServiceHooks(ServiceHooks installed)
{
    // The table is taken by value and moved on, which spares a copy of its std::function members.
    HookTable<ServiceHooks>::install(std::move(installed));
}

const ServiceHooks& serviceHooks()
{
    return hooks();
}

void showServiceAlert(const std::string& text)
{
    callQuietly(hooks().showAlert, text);
}

void showTroublePanel(int style)
{
    callQuietly(hooks().showTroublePanel, style);
}

void clearTopLayerOverlays()
{
    callQuietly(hooks().clearTopLayer);
}

void showBusyIndicator()
{
    callQuietly(hooks().showBusy);
}

void hideBusyIndicator()
{
    callQuietly(hooks().hideBusy);
}

void showServiceFloatingMessage(const char* icon, const std::string& text)
{
    callQuietly(hooks().showFloatingMessage, icon, text);
}

void appendServerNotice(engine::Dictionary* notice)
{
    callQuietly(hooks().appendNotice, notice);
}

void refreshMainUI()
{
    callQuietly(hooks().refreshMainUI);
}

bool passGuideException(const char* tag, const char* exception)
{
    // False tells the caller that no tutorial took the exception over, so the refusal is still its
    // own to handle.
    return answerQuietly(hooks().guideException, false, tag, exception);
}

void runGuideScript(const char* script)
{
    callQuietly(hooks().runGuideScript, script);
}

void offerHelpTopic(int topic)
{
    callQuietly(hooks().offerHelpTopic, topic);
}

void runGuideFile(const char* file)
{
    callQuietly(hooks().runGuideFile, file);
}

void stopChatPoll()
{
    callQuietly(hooks().stopChatPoll);
}

void appendChatLogs(engine::Array* rows)
{
    callQuietly(hooks().appendChatLogs, rows);
}

void passLegionSceneEvent(engine::Dictionary* reply)
{
    callQuietly(hooks().legionSceneEvent, reply);
}

bool holdCampaignResult(engine::Dictionary* update)
{
    return answerQuietly(hooks().holdCampaignResult, false, update);
}

engine::String* gameServerURL()
{
    // The cast makes the result type engine::String*; a bare nullptr would deduce std::nullptr_t,
    // which a hook's answer cannot convert to.
    return answerQuietly(hooks().serverURL, static_cast<engine::String*>(nullptr));
}

void reconnectLastGameServer()
{
    callQuietly(hooks().reconnectLastGameServer);
}

void pushLocalNotification(const char* id, int delayMs, const char* text)
{
    callQuietly(hooks().pushNotification, id, delayMs, text);
}

void reportPlayerLevel(int level)
{
    callQuietly(hooks().playerLevelChanged, level);
}
