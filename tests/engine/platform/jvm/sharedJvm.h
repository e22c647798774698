// The one JVM of the JVM test program, started on first use from the machine's JDK.
#pragma once

#include <dlfcn.h>
#include <jni.h>
#include <string>

namespace support {

struct Jvm {
    JavaVM* vm = nullptr;
    std::string whyNot;
};

// One JVM per process: a JVM cannot be created again once made. The test's Java classes are on
// its class path, the folders of the game library and of the probe on its library path.
inline const Jvm& sharedJvm()
{
    static const Jvm jvm = [] {
        Jvm made;
        void* library = dlopen(TARVO_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (!library) {
            made.whyNot = std::string("no JDK installed: cannot load ") + TARVO_JVM_LIBRARY + " (" + dlerror() + ")";
            return made;
        }
        using CreateJavaVM = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM"));
        if (!create) {
            made.whyNot = "the JDK's libjvm has no JNI_CreateJavaVM";
            return made;
        }
        std::string classPath = std::string("-Djava.class.path=") + TARVO_JAVA_CLASSES;
        std::string libraryPath = std::string("-Djava.library.path=") + TARVO_LIBRARY_PATH;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>(libraryPath.c_str()), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},  // leaves the process's own signals alone
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        };
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        if (create(&made.vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) made.vm = nullptr;
        return made;
    }();
    return jvm;
}

}  // namespace support
