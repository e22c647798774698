/*
 * Plays the Java side of the bridge for the native code. The recorder logs the Java calls the game
 * makes; between frames the new ones are scanned, and the replies go back through the exported JNI
 * functions. The login state lives twice, in `loggedIn_` and in the scripted "isSdkLogin" answer,
 * and the two have to change together. Polling before the recorder is installed does nothing.
 */
#include "host/HostPlatform.h"

#include "engine/platform/JniRecorder.h"
#include "jni/sdkHelper.h"

namespace host {

namespace {
const char kBridgeClass[] = "com/brightmoor/TarvoMS/kx/TarvoKX";
const char kActivityClass[] = "com/brightmoor/TarvoMS/TarvoMS";
const char kEngineActivityClass[] = "org/tarvo/engine/EngineActivity";

engine::JniAnswer text(const char* value)
{
    engine::JniAnswer answer;
    answer.text = value;
    return answer;
}

engine::JniAnswer boolean(bool value)
{
    engine::JniAnswer answer;
    answer.boolean = value;
    return answer;
}
}  // namespace

void HostPlatform::install()
{
    engine::JniRecorder* java = engine::JniRecorder::install();
    // One signature serves the whole list, since these methods take and return nothing.
    // "showLogin" and "cancelAutoLogin" get their real effect later, in `answerPendingCalls`.
    for (const char* method : {"initSDK", "showLogin", "switchAccount", "cancelAutoLogin", "enterPlatform",
                               "userFeedback", "enterAppBBS", "antiAddiction", "pause"}) {
        java->answerStatic(kBridgeClass, method, "()V");
    }
    java->answerStatic(kBridgeClass, "getVersion", "()Ljava/lang/String;", text("1.0"));
    java->answerStatic(kBridgeClass, "getDeviceID", "()Ljava/lang/String;", text("host-device-0001"));
    java->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
    java->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V");
    java->answerStatic(kBridgeClass, "pushNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // Matches the initial `loggedIn_`; `finishLogin` and a cancelled automatic login script this
    // answer again.
    java->answerMethod(kActivityClass, "isSdkLogin", "()Z", boolean(false));
    java->answerMethod(kActivityClass, "keyBackClicked", "()V");
    java->answerStatic(kEngineActivityClass, "openBrowerWithURL", "(Ljava/lang/String;)V");
}

void HostPlatform::answerPendingCalls()
{
    engine::JniRecorder* java = engine::JniRecorder::current();
    if (!java) return;
    bool loginAsked = false;
    bool autoLoginCancelled = false;
    // The notes are collected first and the exports run after the scan, so a Java call the game
    // makes from inside an export waits for the next round.
    std::vector<std::string> notes;
    const std::vector<engine::JniCall>& calls = java->getCalls();
    // `callsSeen_` persists between rounds, so each recorded call is handled once.
    for (; callsSeen_ < calls.size(); ++callsSeen_) {
        if (calls[callsSeen_].methodName == "showLogin") loginAsked = true;
        if (calls[callsSeen_].methodName == "cancelAutoLogin") autoLoginCancelled = true;
        if (calls[callsSeen_].methodName == "purchase" && calls[callsSeen_].args.size() == 1) {
            notes.push_back(calls[callsSeen_].args[0]);
        }
    }
    for (const std::string& note : notes) {
        lastNote_ = note;
        // Paid only once the game server's side credited the order: a refused note reports nothing.
        const int gold = paymentServer_ ? paymentServer_(note) : 0;
        // Refused orders take no number: credited, refused, credited gives host-order-1 and
        // host-order-2. A credit of 60 gold is reported as product "gold60" at a price of 6.0 CNY;
        // dividing by 10.0 keeps the fraction, so 5 gold costs 0.5.
        if (gold <= 0) continue;
        ++purchasesReported_;
        const std::string order = "host-order-" + std::to_string(purchasesReported_);
        const std::string product = "gold" + std::to_string(gold);
        Java_com_brightmoor_sdk_JniSDKHelper_purchaseSuccess(java->getEnv(), nullptr, java->newString(order.c_str()),
                                                             java->newString(product.c_str()), gold / 10.0,
                                                             java->newString("CNY"), gold, java->newString(note.c_str()));
    }
    // A cancellation wins over a login request from the same round: the return below skips the
    // login, and as the scan has already passed that "showLogin", only a new one logs the account
    // in.
    if (autoLoginCancelled) {
        // With its automatic login cancelled the SDK forgets the account until the player logs in
        // again, and hands the game back to its login screens.
        loggedIn_ = false;
        java->answerMethod(kActivityClass, "isSdkLogin", "()Z", boolean(false));
        ++loginRestarts_;
        Java_com_brightmoor_sdk_JniSDKHelper_startGameCallBack(java->getEnv(), nullptr);
        return;
    }
    // Several requests in one round still give one login, and a request while logged in gives
    // none.
    if (loginAsked && !loggedIn_) finishLogin();
}

void HostPlatform::finishLogin()
{
    engine::JniRecorder* java = engine::JniRecorder::current();
    if (!java) return;
    // Both halves of the state are set before the export runs, so game code that asks "isSdkLogin"
    // from within it already hears true.
    loggedIn_ = true;
    java->answerMethod(kActivityClass, "isSdkLogin", "()Z", boolean(true));
    Java_com_brightmoor_sdk_JniSDKHelper_sdkFinishLogin(java->getEnv(), nullptr, java->newString(kAccountName),
                                                        java->newString(kAccountUid));
}

std::vector<std::string> HostPlatform::calls() const
{
    std::vector<std::string> names;
    engine::JniRecorder* java = engine::JniRecorder::current();
    if (!java) return names;
    for (const engine::JniCall& call : java->getCalls()) names.push_back(call.className + "." + call.methodName);
    return names;
}

}  // namespace host
