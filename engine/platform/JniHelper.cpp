#include "engine/platform/JniHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/JniRecorder.h"
#include "engine/platform/utf16.h"

#include <vector>

namespace engine {

namespace {

JavaVM* javaVM = nullptr;

// Detaches a thread the helper attached, when that thread ends.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment()
    {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local Attachment attachment;

enum class Returns { Void, Boolean, Int, Object };

// Through UTF-16: `NewStringUTF` expects modified UTF-8, which has no 4-byte sequences.
jstring newJavaString(JNIEnv* env, const std::string& text)
{
    std::u16string units = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

bool hasNames(const char* className, const char* methodName, const char* signature)
{
    if (className && methodName && signature) return true;
    log("jni: look-up without a class, method name or signature");
    return false;
}

bool findMethod(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                bool isStatic)
{
    if (!hasNames(className, methodName, signature)) return false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        log("jni: no Java VM for %s.%s", className, methodName);
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls || env->ExceptionCheck()) {
        env->ExceptionClear();
        if (cls) env->DeleteLocalRef(cls);
        log("jni: class not found (%s)", className);
        return false;
    }
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                            : env->GetMethodID(cls, methodName, signature);
    if (!id || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        log("jni: %s not found (%s.%s%s)", isStatic ? "static method" : "method", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

// Looks up, converts the arguments, calls (the static method, or `object`'s), and cleans up
// every local reference it made. False when the method is missing or the call threw.
bool invoke(bool isStatic, jobject object, const char* className, const char* methodName, const char* signature,
            JniArgs args, Returns returns, jvalue* result)
{
    if (!isStatic && !object) {
        log("jni: call of %s.%s on a null object", className ? className : "?", methodName ? methodName : "?");
        return false;
    }
    JniMethodInfo info;
    if (!findMethod(info, className, methodName, signature, isStatic)) return false;
    JNIEnv* env = info.env;
    std::vector<jvalue> values;
    std::vector<jobject> made;
    for (const JniArg& arg : args) {
        values.push_back(arg.toJava(env));
        if (arg.makesLocalRef() && values.back().l) made.push_back(values.back().l);
    }
    const jvalue* argv = values.empty() ? nullptr : values.data();
    jvalue out;
    out.j = 0;
    if (isStatic) {
        switch (returns) {
        case Returns::Void: env->CallStaticVoidMethodA(info.classID, info.methodID, argv); break;
        case Returns::Boolean: out.z = env->CallStaticBooleanMethodA(info.classID, info.methodID, argv); break;
        case Returns::Int: out.i = env->CallStaticIntMethodA(info.classID, info.methodID, argv); break;
        case Returns::Object: out.l = env->CallStaticObjectMethodA(info.classID, info.methodID, argv); break;
        }
    } else {
        switch (returns) {
        case Returns::Void: env->CallVoidMethodA(object, info.methodID, argv); break;
        case Returns::Boolean: out.z = env->CallBooleanMethodA(object, info.methodID, argv); break;
        case Returns::Int: out.i = env->CallIntMethodA(object, info.methodID, argv); break;
        case Returns::Object: out.l = env->CallObjectMethodA(object, info.methodID, argv); break;
        }
    }
    bool threw = env->ExceptionCheck();
    if (threw) env->ExceptionClear();
    for (jobject ref : made) env->DeleteLocalRef(ref);
    env->DeleteLocalRef(info.classID);
    if (threw) {
        if (returns == Returns::Object && out.l) env->DeleteLocalRef(out.l);
        log("jni: Java exception in %s.%s", className, methodName);
        return false;
    }
    *result = out;
    return true;
}

std::optional<std::string> takeString(bool called, jvalue value)
{
    if (!called) return std::nullopt;
    std::string text = JniHelper::jstring2string(static_cast<jstring>(value.l));
    JniHelper::deleteLocalRef(value.l);
    return text;
}

}  // namespace

jvalue JniArg::toJava(JNIEnv* env) const
{
    if (kind_ != Kind::Text) return value_;
    jvalue value;
    value.l = newJavaString(env, text_);
    return value;
}

void JniHelper::setJavaVM(JavaVM* vm)
{
    javaVM = vm;
}

JavaVM* JniHelper::getJavaVM()
{
    return javaVM;
}

JNIEnv* JniHelper::getEnv()
{
    if (JniRecorder* recorder = JniRecorder::current()) return recorder->getEnv();
    if (!javaVM) return nullptr;
    JNIEnv* env = nullptr;
    jint status = javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("jni: no environment for this thread (%d)", static_cast<int>(status));
        return nullptr;
    }
#ifdef __ANDROID__
    status = javaVM->AttachCurrentThread(&env, nullptr);
#else
    status = javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (status != JNI_OK) {
        log("jni: cannot attach this thread (%d)", static_cast<int>(status));
        return nullptr;
    }
    attachment.vm = javaVM;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    return findMethod(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature)
{
    return findMethod(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(jstring text)
{
    JNIEnv* env = getEnv();
    if (!text || !env) return std::string();
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    return utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::string2jstring(const std::string& text)
{
    JNIEnv* env = getEnv();
    return env ? newJavaString(env, text) : nullptr;
}

void JniHelper::deleteLocalRef(jobject object)
{
    JNIEnv* env = getEnv();
    if (object && env) env->DeleteLocalRef(object);
}

// --- Calls ---

bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     JniArgs args)
{
    jvalue result;
    return invoke(true, nullptr, className, methodName, signature, args, Returns::Void, &result);
}

std::optional<bool> JniHelper::callStaticBooleanMethod(const char* className, const char* methodName,
                                                       const char* signature, JniArgs args)
{
    jvalue result;
    if (!invoke(true, nullptr, className, methodName, signature, args, Returns::Boolean, &result)) return std::nullopt;
    return result.z == JNI_TRUE;
}

std::optional<int> JniHelper::callStaticIntMethod(const char* className, const char* methodName,
                                                  const char* signature, JniArgs args)
{
    jvalue result;
    if (!invoke(true, nullptr, className, methodName, signature, args, Returns::Int, &result)) return std::nullopt;
    return result.i;
}

std::optional<std::string> JniHelper::callStaticStringMethod(const char* className, const char* methodName,
                                                             const char* signature, JniArgs args)
{
    jvalue result;
    bool called = invoke(true, nullptr, className, methodName, signature, args, Returns::Object, &result);
    return takeString(called, result);
}

jobject JniHelper::callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                          JniArgs args)
{
    jvalue result;
    if (!invoke(true, nullptr, className, methodName, signature, args, Returns::Object, &result)) return nullptr;
    return result.l;
}

bool JniHelper::callVoidMethod(jobject object, const char* className, const char* methodName,
                               const char* signature, JniArgs args)
{
    jvalue result;
    return invoke(false, object, className, methodName, signature, args, Returns::Void, &result);
}

std::optional<bool> JniHelper::callBooleanMethod(jobject object, const char* className, const char* methodName,
                                                 const char* signature, JniArgs args)
{
    jvalue result;
    if (!invoke(false, object, className, methodName, signature, args, Returns::Boolean, &result)) return std::nullopt;
    return result.z == JNI_TRUE;
}

std::optional<std::string> JniHelper::callStringMethod(jobject object, const char* className,
                                                       const char* methodName, const char* signature, JniArgs args)
{
    jvalue result;
    bool called = invoke(false, object, className, methodName, signature, args, Returns::Object, &result);
    return takeString(called, result);
}

}  // namespace engine
