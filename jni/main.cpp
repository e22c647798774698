// The library's load hook: the Java side loads the library and hands over its VM.
#include "jni/entries.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/JniHelper.h"

#include <memory>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)reserved;
    engine::JniHelper::setJavaVM(vm);
    engine::GameAnalytics::setJavaVM(vm);
    // Only the app hands over a VM; without one (the host, tests) the caller picks the transport.
    if (vm) engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::CurlTransport>());
    return JNI_VERSION_1_4;
}
