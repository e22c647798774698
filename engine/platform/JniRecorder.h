// A stand-in Java side for tests: a fake JNI environment that answers the look-ups a test
// scripts, records every call with its arguments and returns the scripted values.
#pragma once

#include <jni.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a scripted method gives back. String results carry `text` (a null string when `isNull`);
// other object results are a new object of the declared class (null when `isNull`). With
// `throws` the call leaves a pending Java exception and returns zero.
struct JniAnswer {
    std::string text;
    bool boolean = false;
    int integer = 0;
    bool isNull = false;
    bool throws = false;
};

struct JniCall {
    std::string className;
    std::string methodName;
    std::string signature;
    bool isStatic = true;
    // In order: strings as their text ("null" for none), booleans "true"/"false", numbers in
    // decimal, other objects "<class name>".
    std::vector<std::string> args;
};

class JniRecorder {
public:
    // Installs the recorder (or returns the installed one): from now on `JniHelper::getEnv`
    // answers with its environment. Registered for reset, so the test harness removes it.
    static JniRecorder* install();
    static void uninstall();
    static JniRecorder* current();

    // The fake environment. Implemented: FindClass, Get(Static)MethodID, Call(Static)
    // {Void,Boolean,Int,Object}Method (V and A forms, which the C++ wrappers use), NewString(UTF),
    // GetString(UTF)Length, GetString(UTF)Chars, GetStringRegion, the Release calls,
    // DeleteLocalRef, ExceptionCheck, ExceptionOccurred, ExceptionClear, ExceptionDescribe. Every
    // other entry is null, so a call to it crashes at once.
    JNIEnv* getEnv();

    // Makes look-ups of the method succeed (a later answer for the same method replaces it).
    void answerStatic(const std::string& className, const std::string& methodName, const std::string& signature,
                      JniAnswer answer = JniAnswer());
    void answerMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                      JniAnswer answer = JniAnswer());
    // Look-ups of the method fail again.
    void forget(const std::string& className, const std::string& methodName, const std::string& signature);

    // Calls in the order made.
    const std::vector<JniCall>& getCalls() const;
    std::vector<JniCall> getCallsTo(const std::string& methodName) const;

    // Local references made by the environment (classes, strings, returned objects) and
    // `DeleteLocalRef` calls: a caller that cleans up leaves them equal.
    size_t getLocalRefsCreated() const;
    size_t getLocalRefsDeleted() const;
    bool hasPendingException() const;

    // For drivers calling the library's exports as the Java side would; counted as local refs.
    jstring newString(const std::string& text);
    jobject newObject(const std::string& className);
    // The UTF-8 text of a string made by this environment; "" for null or another object.
    std::string textOf(jobject object) const;

    struct Impl;

private:
    JniRecorder();
    ~JniRecorder();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
