/*
 * Checks JniHelper's look-ups, calls and string conversions without a real JVM. The first fixture
 * holds only a harness, so its test sees the helper with no Java VM at all; the derived fixture
 * installs a JniRecorder that plays the Java side. Tests register answers by class, method name
 * and signature, call through JniHelper, then read back the recorded calls, the local reference
 * counts and the harness's log lines. An answer has to be registered before the call, because a
 * method without one counts as missing.
 */
#include "engine/platform/JniHelper.h"

#include "engine/platform/JniRecorder.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::JniAnswer;
using engine::JniHelper;
using engine::JniRecorder;
using testing::ElementsAre;

constexpr const char* kBridge = "com/brightmoor/TarvoMS/kx/TarvoKX";

// Only the text is set; the rest of the answer keeps its defaults, so this suits methods that
// return a String.
JniAnswer text(const char* value)
{
    JniAnswer answer;
    answer.text = value;
    return answer;
}

class JniHelperTest : public testing::Test {
protected:
    // Lives in the base class, so it is constructed before the derived fixture installs its
    // recorder.
    support::Harness harness_;
};

TEST_F(JniHelperTest, WithoutAJavaVmEveryLookUpFails)
{
    engine::JniMethodInfo info;

    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kBridge, "getVersion", "()Ljava/lang/String;"));
    EXPECT_FALSE(JniHelper::getMethodInfo(info, kBridge, "isSdkLogin", "()Z"));
    // Neither failed look-up may leave an environment in the caller's struct.
    EXPECT_EQ(info.env, nullptr);
    // nullopt, not an empty string, is how a failed call shows; a Java null is reported
    // differently (see NullStringResultReadsEmpty).
    EXPECT_EQ(JniHelper::callStaticStringMethod(kBridge, "getVersion", "()Ljava/lang/String;"), std::nullopt);
    EXPECT_EQ(JniHelper::string2jstring("x"), nullptr);
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    // Three lines for three look-ups: the two made directly and the one callStaticStringMethod
    // makes itself, which is why getVersion appears twice. getJavaVM, getEnv and both string
    // conversions log nothing.
    EXPECT_THAT(harness_.logLines(), ElementsAre("jni: no Java VM for com/brightmoor/TarvoMS/kx/TarvoKX.getVersion",
                                                 "jni: no Java VM for com/brightmoor/TarvoMS/kx/TarvoKX.isSdkLogin",
                                                 "jni: no Java VM for com/brightmoor/TarvoMS/kx/TarvoKX.getVersion"));
}

class JniHelperRecordedTest : public JniHelperTest {
protected:
    // Runs once per test, since gtest builds a new fixture object for each one. The tests use the
    // pointer but do not delete it.
    JniRecorder* recorder_ = JniRecorder::install();
};

TEST_F(JniHelperRecordedTest, AnsweredStaticMethodIsFoundAndCalled)
{
    recorder_->answerStatic(kBridge, "getVersion", "()Ljava/lang/String;", text("1.0.7"));

    EXPECT_EQ(JniHelper::callStaticStringMethod(kBridge, "getVersion", "()Ljava/lang/String;"),
              std::optional<std::string>("1.0.7"));
    ASSERT_EQ(recorder_->getCalls().size(), 1u);
    EXPECT_EQ(recorder_->getCalls()[0].methodName, "getVersion");
    EXPECT_TRUE(recorder_->getCalls()[0].isStatic);
    // The test deletes nothing itself, so equal counts mean the helper gave back every local
    // reference it took for the call.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(JniHelperRecordedTest, ArgumentsOfEveryKindAreRecordedInOrder)
{
    // No answer is passed: the default one is enough to make a void method exist.
    recorder_->answerStatic(kBridge, "mixed", "(Ljava/lang/String;IZDLjava/lang/String;)V");

    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "mixed", "(Ljava/lang/String;IZDLjava/lang/String;)V",
                                                {"关羽😀", 300000, true, 2.5, nullptr}));

    ASSERT_EQ(recorder_->getCalls().size(), 1u);
    // The recorder keeps each argument as text, whatever its kind: the int as "300000", the
    // boolean as "true", the double as "2.5" and the null String as "null".
    EXPECT_THAT(recorder_->getCalls()[0].args, ElementsAre("关羽😀", "300000", "true", "2.5", "null"));
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(JniHelperRecordedTest, UnansweredLookUpFailsAndClearsTheException)
{
    // The only answer is the static pause()V, so each look-up below misses it by one thing: the
    // method name, the signature, static against instance, and the class.
    recorder_->answerStatic(kBridge, "pause", "()V");
    engine::JniMethodInfo info;

    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kBridge, "antiAddiction", "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kBridge, "pause", "(I)V"));
    EXPECT_FALSE(JniHelper::getMethodInfo(info, kBridge, "pause", "()V"));  // answered as static only
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/other/Missing", "pause", "()V"));
    // A failed JNI look-up leaves a Java exception pending, and most JNI functions must not be
    // called until it is cleared, so the helper has to clear it before it returns.
    EXPECT_FALSE(recorder_->hasPendingException());
    // In three of the four look-ups the class was found and only the method was missing, so the
    // helper must also release the class reference on that path.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("jni: static method not found (com/brightmoor/TarvoMS/kx/TarvoKX.antiAddiction()V)",
                            "jni: static method not found (com/brightmoor/TarvoMS/kx/TarvoKX.pause(I)V)",
                            "jni: method not found (com/brightmoor/TarvoMS/kx/TarvoKX.pause()V)",
                            "jni: class not found (com/other/Missing)"));
}

TEST_F(JniHelperRecordedTest, ForgottenMethodIsMissingAgain)
{
    recorder_->answerStatic(kBridge, "pause", "()V");
    recorder_->forget(kBridge, "pause", "()V");

    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kBridge, "pause", "()V"));
    // The call stops at the look-up, so there is nothing to record.
    EXPECT_TRUE(recorder_->getCalls().empty());
}

TEST_F(JniHelperRecordedTest, ThrowingMethodGivesNothingAndOneLogLine)
{
    JniAnswer throws;
    throws.throws = true;
    recorder_->answerStatic(kBridge, "count", "()I", throws);

    // nullopt keeps a method that threw apart from one that returned 0.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kBridge, "count", "()I"), std::nullopt);
    EXPECT_FALSE(recorder_->hasPendingException());
    EXPECT_THAT(harness_.logLines(), ElementsAre("jni: Java exception in com/brightmoor/TarvoMS/kx/TarvoKX.count"));
}

TEST_F(JniHelperRecordedTest, InstanceMethodsRunOnTheReturnedObject)
{
    recorder_->answerStatic(kBridge, "runActivity", "()Ljava/lang/Object;");
    JniAnswer yes;
    yes.boolean = true;
    recorder_->answerMethod(kBridge, "isSdkLogin", "()Z", yes);
    recorder_->answerMethod(kBridge, "keyBackClicked", "()V");

    // The returned object is a local reference that belongs to the caller. Without the
    // deleteLocalRef below, the created and deleted counts at the end would differ.
    jobject activity = JniHelper::callStaticObjectMethod(kBridge, "runActivity", "()Ljava/lang/Object;");
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(JniHelper::callBooleanMethod(activity, kBridge, "isSdkLogin", "()Z"), std::optional<bool>(true));
    EXPECT_TRUE(JniHelper::callVoidMethod(activity, kBridge, "keyBackClicked", "()V"));
    JniHelper::deleteLocalRef(activity);

    EXPECT_EQ(recorder_->getCallsTo("isSdkLogin").size(), 1u);
    EXPECT_FALSE(recorder_->getCallsTo("keyBackClicked")[0].isStatic);
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(JniHelperRecordedTest, CallOnANullObjectIsRefused)
{
    // The method does exist here, so the null object is the only reason left for the call to fail.
    recorder_->answerMethod(kBridge, "isSdkLogin", "()Z");

    EXPECT_EQ(JniHelper::callBooleanMethod(nullptr, kBridge, "isSdkLogin", "()Z"), std::nullopt);
    EXPECT_TRUE(recorder_->getCalls().empty());
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("jni: call of com/brightmoor/TarvoMS/kx/TarvoKX.isSdkLogin on a null object"));
}

TEST_F(JniHelperRecordedTest, NullStringResultReadsEmpty)
{
    JniAnswer none;
    none.isNull = true;
    recorder_->answerStatic(kBridge, "getDeviceID", "()Ljava/lang/String;", none);

    // The call itself succeeded, so the optional holds a value. A caller therefore cannot tell a
    // Java null from an empty Java string by this result.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kBridge, "getDeviceID", "()Ljava/lang/String;"),
              std::optional<std::string>(""));
}

TEST_F(JniHelperRecordedTest, TextSurvivesTheTripThroughAJavaString)
{
    jstring made = JniHelper::string2jstring("张飞😀");
    JNIEnv* env = JniHelper::getEnv();

    EXPECT_EQ(env->GetStringLength(made), 4);  // two CJK units and one surrogate pair
    // The surrogate pair has to be joined again into one four-byte UTF-8 character on the way
    // back, or the emoji would not compare equal.
    EXPECT_EQ(JniHelper::jstring2string(made), "张飞😀");
    JniHelper::deleteLocalRef(made);
}

TEST_F(JniHelperRecordedTest, MalformedUtf8BecomesReplacementCharacters)
{
    // The literal is split because a hex escape swallows all hex digits after it: "\xffb" would be
    // read as one number. The byte 0xFF cannot occur in valid UTF-8.
    jstring made = JniHelper::string2jstring("a\xff" "b");

    // EF BF BD is U+FFFD in UTF-8. One bad byte gives one replacement character, and the letters
    // on both sides survive.
    EXPECT_EQ(JniHelper::jstring2string(made), "a\xEF\xBF\xBD" "b");
    JniHelper::deleteLocalRef(made);
}

TEST_F(JniHelperRecordedTest, LookUpWithoutNamesIsRefused)
{
    engine::JniMethodInfo info;

    // A null class name is turned away with a log line of its own, not reported as a class that
    // was not found.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, "pause", "()V"));
    EXPECT_THAT(harness_.logLines(), ElementsAre("jni: look-up without a class, method name or signature"));
}

}  // namespace
