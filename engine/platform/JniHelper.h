// Calls into Java through JNI: the Java VM the app handed over, method look-up by class, name
// and signature, calls, and text conversion. With no VM every look-up fails (callers then take
// their "method missing" path); tests can install a `JniRecorder` that answers instead.
#pragma once

#include <jni.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: delete it after the call
    jmethodID methodID = nullptr;
};

// One argument of a helper call; text becomes a Java string for the call and is deleted after.
class JniArg {
public:
    JniArg(bool value) : kind_(Kind::Boolean) { value_.z = value ? JNI_TRUE : JNI_FALSE; }
    JniArg(int value) : kind_(Kind::Plain) { value_.i = value; }
    JniArg(long value) : kind_(Kind::Plain) { value_.j = value; }
    JniArg(long long value) : kind_(Kind::Plain) { value_.j = value; }
    JniArg(float value) : kind_(Kind::Plain) { value_.f = value; }
    JniArg(double value) : kind_(Kind::Plain) { value_.d = value; }
    JniArg(const char* text) : kind_(text ? Kind::Text : Kind::Plain), text_(text ? text : "") { value_.l = nullptr; }
    JniArg(const std::string& text) : kind_(Kind::Text), text_(text) { value_.l = nullptr; }
    JniArg(jobject object) : kind_(Kind::Plain) { value_.l = object; }
    JniArg(std::nullptr_t) : kind_(Kind::Plain) { value_.l = nullptr; }

    // The value as the JNI call takes it; text is turned into a new local reference.
    jvalue toJava(JNIEnv* env) const;
    bool makesLocalRef() const { return kind_ == Kind::Text; }

private:
    enum class Kind { Plain, Boolean, Text };
    Kind kind_;
    std::string text_;
    jvalue value_;
};

using JniArgs = std::initializer_list<JniArg>;

class JniHelper {
public:
    // Kept from `JNI_OnLoad`; null on the host and in tests.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The current thread's environment, attaching the thread to the VM when needed (it is
    // detached again when the thread ends). The recorder's when one is installed; else null
    // without a VM.
    static JNIEnv* getEnv();

    // Fill `info` and return true when the class and method exist; otherwise false with one log
    // line, and any Java exception the look-up raised is cleared.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Java text to UTF-8 ("" for null); characters outside the BMP come out as 4-byte sequences.
    static std::string jstring2string(jstring text);
    // UTF-8 to a new Java string (a local reference); malformed bytes become U+FFFD. Null when
    // there is no environment.
    static jstring string2jstring(const std::string& text);
    static void deleteLocalRef(jobject object);

    // Look up and call in one go. Each returns nothing (false) when the method is missing or the
    // call threw (the exception is logged and cleared). Strings from Java come back as UTF-8,
    // a null one as "". `callStaticObjectMethod` returns a local reference for the caller to
    // delete, or null.
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     JniArgs args = {});
    static std::optional<bool> callStaticBooleanMethod(const char* className, const char* methodName,
                                                       const char* signature, JniArgs args = {});
    static std::optional<int> callStaticIntMethod(const char* className, const char* methodName,
                                                  const char* signature, JniArgs args = {});
    static std::optional<std::string> callStaticStringMethod(const char* className, const char* methodName,
                                                             const char* signature, JniArgs args = {});
    static jobject callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                          JniArgs args = {});
    // The same for instance methods of `object`, looked up on `className`.
    static bool callVoidMethod(jobject object, const char* className, const char* methodName,
                               const char* signature, JniArgs args = {});
    static std::optional<bool> callBooleanMethod(jobject object, const char* className, const char* methodName,
                                                 const char* signature, JniArgs args = {});
    static std::optional<std::string> callStringMethod(jobject object, const char* className,
                                                       const char* methodName, const char* signature,
                                                       JniArgs args = {});
};

}  // namespace engine
