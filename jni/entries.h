// The entry points the app's Java side calls, declared for the desktop host and the tests,
// which call them the way the Java side does.
#pragma once

#include <jni.h>

extern "C" {

// The library's load hook: the VM goes to the JNI helper and to the analytics SDK; JNI 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The engine's Java renderer, each time its GL surface has been created (sizes in pixels): the
// first call starts the application, a later one rebuilds the GL state.
JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width,
                                                                       jint height);
// The activity went to the background, and came back.
JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeOnPause(JNIEnv* env, jobject renderer);
JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeOnResume(JNIEnv* env, jobject renderer);

}  // extern "C"
