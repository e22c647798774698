// The library's load hook: the Java side loads the library and hands over its VM.
#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)vm;
    (void)reserved;
    return JNI_VERSION_1_4;
}
