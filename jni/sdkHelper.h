// The platform SDK's callbacks into the game: the static natives of the Java class
// `com.brightmoor.sdk.JniSDKHelper`, declared for the tests, which call them as the Java side does.
#pragma once

#include <jni.h>

extern "C" {

// The VM finds a native that was not registered by hand through its exported name, built from
// package, class and method. Renaming either side alone still compiles, but the Java call then
// fails with an UnsatisfiedLinkError. The second parameter is a jclass because the Java methods
// are static.
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_sdkFinishLogin(JNIEnv* env, jclass helper,
                                                                           jstring loginName, jstring uid);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_startGameCallBack(JNIEnv* env, jclass helper);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_leaveGameCallBack(JNIEnv* env, jclass helper);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_enableStartBtn(JNIEnv* env, jclass helper,
                                                                           jboolean flag);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_leaveComplatformUI(JNIEnv* env, jclass helper);
// The one callback here that returns an answer to Java, as JNI_TRUE or JNI_FALSE.
JNIEXPORT jboolean JNICALL Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(JNIEnv* env, jclass helper);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_showLoginPanel(JNIEnv* env, jclass helper);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_setIsDoneLoginOut(JNIEnv* env, jclass helper,
                                                                              jboolean done);
// Parameter types are not part of the plain exported name, so a list that differs from the Java
// declaration can still link and then read wrong arguments. Keep the order: price stands before
// the currency, amount after it.
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_purchaseSuccess(JNIEnv* env, jclass helper,
                                                                            jstring order, jstring product,
                                                                            jdouble price, jstring currency,
                                                                            jdouble amount, jstring note);
JNIEXPORT void JNICALL Java_com_brightmoor_sdk_JniSDKHelper_startGettingChatLog(JNIEnv* env, jclass helper);

}  // extern "C"
