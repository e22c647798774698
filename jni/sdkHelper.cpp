// The platform SDK's callbacks: thin entries into the platform bridge. The Java side calls them on
// the thread of the engine's frame loop.
#include "jni/sdkHelper.h"

#include "engine/platform/utf16.h"
#include "login/WKThirdPartyUtilityManager.h"

#include <string>

namespace {

// Through UTF-16, so characters outside the BMP arrive as 4-byte UTF-8 (the modified UTF-8
// of GetStringUTFChars would split them).
std::string utf8Of(JNIEnv* env, jstring text)
{
    // A null string from Java, or no env at all, becomes an empty string, so the callbacks below
    // hand the bridge "" and not a null pointer.
    if (!env || !text) return std::string();
    // The length counts UTF-16 units, so a character outside the BMP counts as two. It has to
    // travel with the units, because JNI does not promise a terminating zero after them.
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        // A failed GetStringChars leaves a Java exception pending, and most JNI calls may not be
        // made while one is. Clearing it lets a caller such as purchaseSuccess go on to convert
        // its remaining strings; this one just arrives empty.
        if (env->ExceptionCheck()) env->ExceptionClear();
        return std::string();
    }
    std::string utf8 = engine::utf16ToUtf8(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
    // Released only after the conversion, since the units may be the VM's own memory and must not
    // be read from here on. The result is a separate string.
    env->ReleaseStringChars(text, units);
    return utf8;
}

WKThirdPartyUtilityManager* bridge()
{
    return WKThirdPartyUtilityManager::sharedInstance();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_sdkFinishLogin(JNIEnv* env, jclass helper,
                                                                           jstring loginName, jstring uid)
{
    (void)helper;
    const std::string name = utf8Of(env, loginName);
    const std::string id = utf8Of(env, uid);
    // The pointers come from the two locals above and last only until this function returns, so
    // the bridge has to copy any text it wants to keep.
    bridge()->sdkFinishLogging(name.c_str(), id.c_str());
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_startGameCallBack(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    bridge()->startGameCallBack();
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_leaveGameCallBack(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    bridge()->leaveGameCallBack();
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_enableStartBtn(JNIEnv* env, jclass helper,
                                                                           jboolean flag)
{
    (void)env;
    (void)helper;
    // A jboolean is an unsigned byte; comparing with JNI_TRUE makes exactly 1 count as true and
    // any other value as false.
    bridge()->enableStartBtn(flag == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_leaveComplatformUI(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    bridge()->leaveComplatformUI();
}

JNIEXPORT jboolean JNICALL Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    return bridge()->isInSplashView() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_showLoginPanel(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    bridge()->showLoginPanel();
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_setIsDoneLoginOut(JNIEnv* env, jclass helper,
                                                                              jboolean done)
{
    (void)env;
    (void)helper;
    bridge()->setIsDoneLoginOut(done == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_purchaseSuccess(JNIEnv* env, jclass helper,
                                                                            jstring order, jstring product,
                                                                            jdouble price, jstring currency,
                                                                            jdouble amount, jstring note)
{
    (void)helper;
    const std::string orderText = utf8Of(env, order);
    const std::string productText = utf8Of(env, product);
    const std::string currencyText = utf8Of(env, currency);
    const std::string noteText = utf8Of(env, note);
    // Price and amount pass through as doubles, unrounded. The four texts stay alive in their
    // locals for the length of the call.
    bridge()->purchaseSuccess(orderText.c_str(), productText.c_str(), price, currencyText.c_str(), amount,
                              noteText.c_str());
}

JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_startGettingChatLog(JNIEnv* env, jclass helper)
{
    (void)env;
    (void)helper;
    bridge()->startGettingChatLog();
}

}  // extern "C"
