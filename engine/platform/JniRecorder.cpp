/*
 * Lets code written against JNIEnv run without a VM by filling a JNINativeInterface_ table with
 * plain functions. A class, object or string reference handed out is the address of a FakeObject,
 * and a method id is the address of a FakeMethod; the recorder's state owns both. A call entry
 * goes through callV or callA, which decode the arguments by the method's signature, and on to
 * record, which logs the call and yields the scripted answer for the entry to convert. The entries
 * carry no state of their own and reach the recorder through installedImpl, so it must be
 * installed, and a method scripted, before the tested code looks it up.
 */
#include "engine/platform/JniRecorder.h"

#include "engine/base/Singletons.h"
#include "engine/platform/utf16.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace engine {

namespace {

// What a jobject, jclass or jstring of this environment points at. The handles are plain casts of
// the address, so an object must not move or be freed while a reference to it may still be read.
struct FakeObject {
    enum class Kind { Class, String, Instance };
    Kind kind = Kind::Instance;
    std::string className;  // the class itself for a class object
    // Both encodings are kept so that the character getters can hand out pointers into the object
    // instead of allocating. Only makeString fills them; for other kinds they stay empty.
    std::string utf8;
    std::u16string utf16;
};

// One scripted method. Its address is the jmethodID given to callers, and its key is copied into
// the log at each call.
struct FakeMethod {
    JniCall key;  // names and static flag; args unused
    JniAnswer answer;
    // Set instead of erasing the entry, since ids already handed out point at it. It affects
    // look-ups only: a call through an id obtained earlier is still recorded and answered.
    bool forgotten = false;
};

// A fault in the test's use of the fake, not outside input: stop loudly.
[[noreturn]] void misuse(const char* what)
{
    std::fprintf(stderr, "JniRecorder: %s\n", what);
    std::abort();
}

// Owned here by raw pointer: install creates it and uninstall deletes it.
JniRecorder* installed = nullptr;

}  // namespace

struct JniRecorder::Impl {
    // Value-initialised, so that entries the constructor does not assign are null rather than
    // indeterminate.
    JNINativeInterface_ table{};
    // Its address is both what getEnv returns and what impl compares against to recognise the
    // installed recorder.
    JNIEnv env{};
    std::deque<std::unique_ptr<FakeObject>> objects;  // kept while installed so stale refs stay readable
    std::deque<std::unique_ptr<FakeMethod>> methods;  // kept so method ids stay valid
    std::vector<JniCall> calls;
    // Counted in make, so it covers classes, strings, returned objects, throwables and the objects
    // a test driver asks for itself.
    size_t created = 0;
    size_t deleted = 0;
    bool pending = false;

    // The single place where objects come into being, which keeps the created count in step. The
    // deque holds owning pointers, so the returned address stays valid as more objects are added.
    FakeObject* make(FakeObject::Kind kind, const std::string& className)
    {
        objects.push_back(std::make_unique<FakeObject>());
        objects.back()->kind = kind;
        objects.back()->className = className;
        ++created;
        return objects.back().get();
    }

    // Converts to UTF-16 and back, so that the two encodings agree even for malformed input. The
    // bytes 61 FF become the units 0061 FFFD and then the bytes 61 EF BF BD: length 2 in UTF-16
    // and 4 in UTF-8.
    FakeObject* makeString(std::string utf8)
    {
        FakeObject* object = make(FakeObject::Kind::String, "java/lang/String");
        object->utf16 = utf8ToUtf16(utf8);
        object->utf8 = utf16ToUtf8(object->utf16.data(), object->utf16.size());
        return object;
    }

    // Finds forgotten methods too; callers that care test the flag. The static flag is part of the
    // key, so a static and an instance method of the same name and signature are separate entries.
    FakeMethod* find(const std::string& className, const std::string& name, const std::string& signature,
                     bool isStatic)
    {
        for (auto& method : methods) {
            const JniCall& key = method->key;
            if (key.className == className && key.methodName == name && key.signature == signature &&
                key.isStatic == isStatic)
                return method.get();
        }
        return nullptr;
    }

    void answer(const std::string& className, const std::string& name, const std::string& signature, bool isStatic,
                JniAnswer value)
    {
        FakeMethod* method = find(className, name, signature, isStatic);
        if (!method) {
            methods.push_back(std::make_unique<FakeMethod>());
            method = methods.back().get();
            method->key = {className, name, signature, isStatic, {}};
        }
        // Overwrites the entry in place, so ids handed out before the change give the new answer,
        // and a forgotten method can be looked up again.
        method->answer = std::move(value);
        method->forgotten = false;
    }

    // Compares addresses instead of dereferencing the id, so a foreign or null id ends in misuse
    // rather than in a read through a bad pointer. As misuse does not return, the function needs
    // no value after the loop.
    FakeMethod* method(jmethodID id)
    {
        for (auto& known : methods) {
            if (reinterpret_cast<jmethodID>(known.get()) == id) return known.get();
        }
        misuse("a method id this recorder did not hand out");
    }

    // An unchecked cast: the reference must have come from make, and callers test for null first.
    static FakeObject* object(jobject ref) { return reinterpret_cast<FakeObject*>(ref); }

    std::string describe(jobject ref) const
    {
        if (!ref) return "null";
        const FakeObject* fake = object(ref);
        return fake->kind == FakeObject::Kind::String ? fake->utf8 : "<" + fake->className + ">";
    }
};

namespace {

JniRecorder::Impl* installedImpl = nullptr;  // the one recorder's state, for the environment's entries

// Declared ahead because the entries below use it; the definition follows the last of them.
JniRecorder::Impl& impl(JNIEnv*);

// --- Signatures ---

// The type codes of the parameters: one letter each, 'L' for any object or array.
std::string parameterCodes(const std::string& signature)
{
    // An array adds an L, while a plain object adds the semicolon that ends its name, because the
    // index has moved there by the time the letter is read. So (I[JLjava/lang/String;Z)V gives
    // IL;Z. Both marks reach the default branches of argText and argsFromList, which treat them as
    // object references; a switch on L alone would miss plain objects.
    std::string codes;
    size_t i = signature.find('(');
    if (i == std::string::npos) misuse("a signature without parameters");
    for (++i; i < signature.size() && signature[i] != ')'; ++i) {
        bool array = false;
        while (signature[i] == '[') {
            array = true;
            ++i;
        }
        // Skips the class name, whose letters would otherwise be read as parameter codes. A
        // missing semicolon sets the index to npos, which has to be caught before it is used.
        if (signature[i] == 'L') i = signature.find(';', i);
        if (i == std::string::npos) misuse("a malformed signature");
        codes.push_back(array ? 'L' : signature[i]);
    }
    return codes;
}

// For (I)Ljava/lang/String; this is Ljava/lang/String; with its semicolon. A signature without a
// closing bracket gives an empty type.
std::string returnType(const std::string& signature)
{
    size_t close = signature.find(')');
    return close == std::string::npos ? std::string() : signature.substr(close + 1);
}

std::string numberText(double value)
{
    // %g keeps six significant digits, so a float 0.1 reads 0.1 rather than showing its rounding
    // error, and 1234567 reads 1.23457e+06. Expected values in tests have to be written in that
    // form.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Reads the one union member that the code says was stored. A char is logged as its number, so the
// letter A appears as 65.
std::string argText(JniRecorder::Impl& self, char code, const jvalue& value)
{
    switch (code) {
    case 'Z': return value.z ? "true" : "false";
    case 'B': return std::to_string(value.b);
    case 'C': return std::to_string(value.c);
    case 'S': return std::to_string(value.s);
    case 'I': return std::to_string(value.i);
    case 'J': return std::to_string(value.j);
    case 'F': return numberText(value.f);
    case 'D': return numberText(value.d);
    default: return self.describe(value.l);
    }
}

// Takes one jvalue per parameter, in signature order. With no parameters the array is not touched,
// so it may be null.
std::vector<std::string> argsFromArray(JniRecorder::Impl& self, const std::string& signature, const jvalue* values)
{
    std::vector<std::string> args;
    std::string codes = parameterCodes(signature);
    for (size_t i = 0; i < codes.size(); ++i) args.push_back(argText(self, codes[i], values[i]));
    return args;
}

// Walks the variadic arguments by the signature alone, so a signature that differs from what the
// caller passed would misread this argument and those after it. The list is used up here and must
// not be read again.
std::vector<std::string> argsFromList(JniRecorder::Impl& self, const std::string& signature, va_list list)
{
    std::vector<std::string> args;
    for (char code : parameterCodes(signature)) {
        jvalue value;
        switch (code) {
        // C++ promotes small integers to int and float to double when they pass through an
        // ellipsis. The reads must name the promoted type and then narrow it, since asking va_arg
        // for jbyte or jfloat directly is undefined.
        case 'Z': value.z = static_cast<jboolean>(va_arg(list, int)); break;
        case 'B': value.b = static_cast<jbyte>(va_arg(list, int)); break;
        case 'C': value.c = static_cast<jchar>(va_arg(list, int)); break;
        case 'S': value.s = static_cast<jshort>(va_arg(list, int)); break;
        case 'I': value.i = va_arg(list, jint); break;
        case 'J': value.j = va_arg(list, jlong); break;
        case 'F': value.f = static_cast<jfloat>(va_arg(list, double)); break;
        case 'D': value.d = va_arg(list, double); break;
        default: value.l = va_arg(list, jobject); break;
        }
        args.push_back(argText(self, code, value));
    }
    return args;
}

// Records the call and gives the scripted answer, or null for a thrown exception.
const JniAnswer* record(JniRecorder::Impl& self, FakeMethod* method, bool isStatic, std::vector<std::string> args)
{
    if (method->key.isStatic != isStatic) misuse("a static call of an instance method, or the other way round");
    // The log gets its own copy of the key, so it does not depend on the entry, whose args stay
    // empty.
    JniCall call = method->key;
    call.args = std::move(args);
    // Logged before the throw is considered, so a call scripted to throw still shows up among the
    // calls.
    self.calls.push_back(std::move(call));
    if (method->answer.throws) {
        // Stays set until exceptionClear. Further calls are recorded as usual while it is pending.
        self.pending = true;
        return nullptr;
    }
    // Points into the method's entry, so the callers use it at once, before a new script could
    // replace it.
    return &method->answer;
}

jobject objectResult(JniRecorder::Impl& self, FakeMethod* method, const JniAnswer* answer)
{
    // A thrown exception and a scripted null both give null and create no reference, so there is
    // nothing for the caller to delete.
    if (!answer || answer->isNull) return nullptr;
    std::string type = returnType(method->key.signature);
    if (type == "Ljava/lang/String;") return reinterpret_cast<jobject>(self.makeString(answer->text));
    std::string className = type.size() > 2 && type[0] == 'L' ? type.substr(1, type.size() - 2) : type;
    return reinterpret_cast<jobject>(self.make(FakeObject::Kind::Instance, className));
}

// --- The environment's entries ---

jclass findClass(JNIEnv* env, const char* name)
{
    // A class exists as long as at least one of its scripted methods is not forgotten. Each
    // success makes a new class object, so two look-ups of one class give different references,
    // and each has to be deleted for the counts to match.
    JniRecorder::Impl& self = impl(env);
    for (auto& method : self.methods) {
        if (!method->forgotten && method->key.className == name)
            return reinterpret_cast<jclass>(self.make(FakeObject::Kind::Class, name));
    }
    self.pending = true;  // NoClassDefFoundError
    return nullptr;
}

jmethodID lookUp(JNIEnv* env, jclass cls, const char* name, const char* signature, bool isStatic)
{
    // Goes by the name stored in the class object, not by its identity, so any reference to the
    // class will do. A static method sought as an instance method is not found, nor the reverse.
    JniRecorder::Impl& self = impl(env);
    if (!cls) misuse("a method look-up on a null class");
    FakeMethod* method = self.find(JniRecorder::Impl::object(cls)->className, name, signature, isStatic);
    if (!method || method->forgotten) {
        self.pending = true;  // NoSuchMethodError
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(method);
}

jmethodID getMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    return lookUp(env, cls, name, signature, false);
}

jmethodID getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    return lookUp(env, cls, name, signature, true);
}

// Shared by the entries that take a va_list. The method is passed back as well because
// objectResult needs its signature to build the result. The class or receiver is not passed in:
// the log names the class the method was scripted for.
const JniAnswer* callV(JNIEnv* env, jmethodID id, bool isStatic, va_list list, FakeMethod** method)
{
    JniRecorder::Impl& self = impl(env);
    *method = self.method(id);
    return record(self, *method, isStatic, argsFromList(self, (*method)->key.signature, list));
}

const JniAnswer* callA(JNIEnv* env, jmethodID id, bool isStatic, const jvalue* values, FakeMethod** method)
{
    JniRecorder::Impl& self = impl(env);
    *method = self.method(id);
    return record(self, *method, isStatic, argsFromArray(self, (*method)->key.signature, values));
}

void callStaticVoidV(JNIEnv* env, jclass, jmethodID id, va_list list)
{
    FakeMethod* method;
    // There is no result to convert, but the call is still logged, and a scripted throw still
    // leaves its exception pending.
    callV(env, id, true, list, &method);
}

void callStaticVoidA(JNIEnv* env, jclass, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    callA(env, id, true, values, &method);
}

jboolean callStaticBooleanV(JNIEnv* env, jclass, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, true, list, &method);
    // After a throw the answer is null, and the result falls back to false, as the integer entries
    // fall back to 0.
    return answer && answer->boolean ? JNI_TRUE : JNI_FALSE;
}

jboolean callStaticBooleanA(JNIEnv* env, jclass, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, true, values, &method);
    return answer && answer->boolean ? JNI_TRUE : JNI_FALSE;
}

jint callStaticIntV(JNIEnv* env, jclass, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, true, list, &method);
    return answer ? answer->integer : 0;
}

jint callStaticIntA(JNIEnv* env, jclass, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, true, values, &method);
    return answer ? answer->integer : 0;
}

jobject callStaticObjectV(JNIEnv* env, jclass, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, true, list, &method);
    // The method pointer is set before callV returns, even when the call throws, so passing it on
    // is valid in both cases.
    return objectResult(impl(env), method, answer);
}

jobject callStaticObjectA(JNIEnv* env, jclass, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, true, values, &method);
    return objectResult(impl(env), method, answer);
}

// The instance entries differ from the static ones in the flag they pass, which record checks
// against the script. The receiver is not looked at, so a call on a null object is logged like any
// other.
void callVoidV(JNIEnv* env, jobject, jmethodID id, va_list list)
{
    FakeMethod* method;
    callV(env, id, false, list, &method);
}

void callVoidA(JNIEnv* env, jobject, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    callA(env, id, false, values, &method);
}

jboolean callBooleanV(JNIEnv* env, jobject, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, false, list, &method);
    return answer && answer->boolean ? JNI_TRUE : JNI_FALSE;
}

jboolean callBooleanA(JNIEnv* env, jobject, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, false, values, &method);
    return answer && answer->boolean ? JNI_TRUE : JNI_FALSE;
}

jint callIntV(JNIEnv* env, jobject, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, false, list, &method);
    return answer ? answer->integer : 0;
}

jint callIntA(JNIEnv* env, jobject, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, false, values, &method);
    return answer ? answer->integer : 0;
}

jobject callObjectV(JNIEnv* env, jobject, jmethodID id, va_list list)
{
    FakeMethod* method;
    const JniAnswer* answer = callV(env, id, false, list, &method);
    return objectResult(impl(env), method, answer);
}

jobject callObjectA(JNIEnv* env, jobject, jmethodID id, const jvalue* values)
{
    FakeMethod* method;
    const JniAnswer* answer = callA(env, id, false, values, &method);
    return objectResult(impl(env), method, answer);
}

// Gate for the entries that read a string. It aborts on null or another kind of object, where the
// empty text fields would pass for an empty string.
FakeObject* stringObject(jstring text)
{
    if (!text) misuse("a string call on null");
    FakeObject* object = JniRecorder::Impl::object(text);
    if (object->kind != FakeObject::Kind::String) misuse("a string call on an object that is not a string");
    return object;
}

jstring newStringUTF(JNIEnv* env, const char* text)
{
    // A null pointer becomes an empty string, since a std::string cannot be built from null.
    return reinterpret_cast<jstring>(impl(env).makeString(text ? text : ""));
}

jstring newJavaString(JNIEnv* env, const jchar* text, jsize length)
{
    // The explicit length keeps embedded zero units. An unpaired surrogate becomes U+FFFD, still
    // one unit, so the string's length does not change.
    std::u16string utf16(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(length));
    return reinterpret_cast<jstring>(impl(env).makeString(utf16ToUtf8(utf16.data(), utf16.size())));
}

jsize getStringLength(JNIEnv*, jstring text)
{
    return static_cast<jsize>(stringObject(text)->utf16.size());
}

jsize getStringUTFLength(JNIEnv*, jstring text)
{
    // Counts standard UTF-8, in which a character beyond U+FFFF takes four bytes; the modified
    // UTF-8 of a VM would take six.
    return static_cast<jsize>(stringObject(text)->utf8.size());
}

const char* getStringUTFChars(JNIEnv*, jstring text, jboolean* isCopy)
{
    if (isCopy) *isCopy = JNI_FALSE;
    // The pointer leads into the object itself and stays valid until the recorder is removed, so
    // the release entries have nothing to free.
    return stringObject(text)->utf8.c_str();
}

void releaseStringUTFChars(JNIEnv*, jstring, const char*) {}

const jchar* getStringChars(JNIEnv*, jstring text, jboolean* isCopy)
{
    if (isCopy) *isCopy = JNI_FALSE;
    return reinterpret_cast<const jchar*>(stringObject(text)->utf16.c_str());
}

void releaseStringChars(JNIEnv*, jstring, const jchar*) {}

void getStringRegion(JNIEnv*, jstring text, jsize start, jsize length, jchar* buffer)
{
    const std::u16string& utf16 = stringObject(text)->utf16;
    // Both values are widened before the addition, so large ones cannot overflow a jsize. For five
    // units, start 3 with length 2 passes, start 3 with length 3 aborts, and start 5 with length 0
    // is an allowed empty region.
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > utf16.size())
        misuse("a string region out of bounds");
    for (jsize i = 0; i < length; ++i) buffer[i] = utf16[static_cast<size_t>(start + i)];
}

void deleteLocalRef(JNIEnv* env, jobject object)
{
    // Only counts. The object remains readable, and deleting the same reference twice counts
    // twice.
    if (object) ++impl(env).deleted;
}

jboolean exceptionCheck(JNIEnv* env)
{
    return impl(env).pending ? JNI_TRUE : JNI_FALSE;
}

jthrowable exceptionOccurred(JNIEnv* env)
{
    JniRecorder::Impl& self = impl(env);
    if (!self.pending) return nullptr;
    // Makes a new object at each call, which the caller has to delete like any local reference.
    // The exception stays pending until it is cleared.
    return reinterpret_cast<jthrowable>(self.make(FakeObject::Kind::Instance, "java/lang/Throwable"));
}

void exceptionClear(JNIEnv* env)
{
    impl(env).pending = false;
}

void exceptionDescribe(JNIEnv*) {}

JniRecorder::Impl& impl(JNIEnv* env)
{
    // Compares the address without reading through it, so a kept environment pointer can be
    // rejected after its recorder has been deleted.
    if (!installedImpl || env != &installedImpl->env) misuse("an environment of a recorder that is gone");
    return *installedImpl;
}

}  // namespace

// --- The recorder ---

JniRecorder* JniRecorder::install()
{
    if (!installed) {
        installed = new JniRecorder();
        // Reached only when a recorder is created, so repeated installs register the reset once
        // for each recorder.
        registerSingleton(&JniRecorder::uninstall);
    }
    return installed;
}

void JniRecorder::uninstall()
{
    // Deleting null does nothing, so this may run without a recorder. Clearing the pointer lets a
    // later install start with an empty log and no scripts.
    delete installed;
    installed = nullptr;
}

JniRecorder* JniRecorder::current()
{
    return installed;
}

JniRecorder::JniRecorder() : impl_(std::make_unique<Impl>())
{
    // Fills the table before the environment points at it. A new entry needs its function above
    // and its line here; without the line, calling it means calling a null pointer.
    JNINativeInterface_& table = impl_->table;
    table.FindClass = findClass;
    table.GetMethodID = getMethodID;
    table.GetStaticMethodID = getStaticMethodID;
    table.CallStaticVoidMethodV = callStaticVoidV;
    table.CallStaticVoidMethodA = callStaticVoidA;
    table.CallStaticBooleanMethodV = callStaticBooleanV;
    table.CallStaticBooleanMethodA = callStaticBooleanA;
    table.CallStaticIntMethodV = callStaticIntV;
    table.CallStaticIntMethodA = callStaticIntA;
    table.CallStaticObjectMethodV = callStaticObjectV;
    table.CallStaticObjectMethodA = callStaticObjectA;
    table.CallVoidMethodV = callVoidV;
    table.CallVoidMethodA = callVoidA;
    table.CallBooleanMethodV = callBooleanV;
    table.CallBooleanMethodA = callBooleanA;
    table.CallIntMethodV = callIntV;
    table.CallIntMethodA = callIntA;
    table.CallObjectMethodV = callObjectV;
    table.CallObjectMethodA = callObjectA;
    table.NewStringUTF = newStringUTF;
    table.NewString = newJavaString;
    table.GetStringLength = getStringLength;
    table.GetStringUTFLength = getStringUTFLength;
    table.GetStringUTFChars = getStringUTFChars;
    table.ReleaseStringUTFChars = releaseStringUTFChars;
    table.GetStringChars = getStringChars;
    table.ReleaseStringChars = releaseStringChars;
    table.GetStringRegion = getStringRegion;
    table.DeleteLocalRef = deleteLocalRef;
    table.ExceptionCheck = exceptionCheck;
    table.ExceptionOccurred = exceptionOccurred;
    table.ExceptionClear = exceptionClear;
    table.ExceptionDescribe = exceptionDescribe;
    // The environment and its table live together in the heap-allocated Impl, so these addresses
    // hold for the recorder's lifetime.
    impl_->env.functions = &table;
    installedImpl = impl_.get();
}

JniRecorder::~JniRecorder()
{
    // Runs before impl_ is destroyed, so the entries do not find freed state through this pointer.
    installedImpl = nullptr;
}

JNIEnv* JniRecorder::getEnv()
{
    return &impl_->env;
}

void JniRecorder::answerStatic(const std::string& className, const std::string& methodName,
                               const std::string& signature, JniAnswer answer)
{
    impl_->answer(className, methodName, signature, true, std::move(answer));
}

void JniRecorder::answerMethod(const std::string& className, const std::string& methodName,
                               const std::string& signature, JniAnswer answer)
{
    impl_->answer(className, methodName, signature, false, std::move(answer));
}

void JniRecorder::forget(const std::string& className, const std::string& methodName, const std::string& signature)
{
    // Covers the static and the instance variant alike. A method that was not scripted is passed
    // over without error.
    for (bool isStatic : {true, false}) {
        if (FakeMethod* method = impl_->find(className, methodName, signature, isStatic)) method->forgotten = true;
    }
}

// A live reference: later calls appear in it and may invalidate its iterators, while getCallsTo
// returns a copy.
const std::vector<JniCall>& JniRecorder::getCalls() const
{
    return impl_->calls;
}

std::vector<JniCall> JniRecorder::getCallsTo(const std::string& methodName) const
{
    std::vector<JniCall> found;
    for (const JniCall& call : impl_->calls) {
        // Matches on the name alone, so overloads and methods of other classes with that name are
        // included.
        if (call.methodName == methodName) found.push_back(call);
    }
    return found;
}

size_t JniRecorder::getLocalRefsCreated() const
{
    return impl_->created;
}

size_t JniRecorder::getLocalRefsDeleted() const
{
    return impl_->deleted;
}

bool JniRecorder::hasPendingException() const
{
    return impl_->pending;
}

jstring JniRecorder::newString(const std::string& text)
{
    return reinterpret_cast<jstring>(impl_->makeString(text));
}

jobject JniRecorder::newObject(const std::string& className)
{
    return reinterpret_cast<jobject>(impl_->make(FakeObject::Kind::Instance, className));
}

std::string JniRecorder::textOf(jobject object) const
{
    if (!object) return std::string();
    const FakeObject* fake = Impl::object(object);
    return fake->kind == FakeObject::Kind::String ? fake->utf8 : std::string();
}

}  // namespace engine
