// The JNI helper against a real JVM of the machine's JDK, calling the test's own Java classes.
#include "engine/platform/JniHelper.h"

#include "engine/platform/CredentialStore.h"
#include "engine/platform/jvm/sharedJvm.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <jni.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using engine::JniHelper;
using support::sharedJvm;

constexpr const char* kProbe = "org/tarvo/probe/JniProbe";

// Points JniHelper at the shared JVM for the length of one test. The JVM itself is not started or
// stopped here.
class JvmBridgeTest : public testing::Test {
protected:
    JvmBridgeTest()
    {
        // Without a VM the constructor does nothing and leaves the verdict to SetUp, which can
        // skip or fail the test.
        if (sharedJvm().vm) JniHelper::setJavaVM(sharedJvm().vm);
    }

    // Runs for skipped tests too, so no test leaves the helper with a VM set for the next one.
    ~JvmBridgeTest() override { JniHelper::setJavaVM(nullptr); }

    void SetUp() override
    {
        // The order matters: a stated reason skips the test, while a missing VM without a reason
        // is a failure. Were the assertion first, a machine that cannot run these tests would
        // report failures.
        if (!sharedJvm().whyNot.empty()) GTEST_SKIP() << sharedJvm().whyNot;
        ASSERT_NE(sharedJvm().vm, nullptr) << "the JVM did not start";
    }

    support::Harness harness_;
};

TEST_F(JvmBridgeTest, TextGoesInAndComesBackAsUtf8)
{
    // The Java method adds the angle brackets, so the result shows that the text went through Java
    // and was not merely handed back.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                                {"你好😀"}),
              std::optional<std::string>("<你好😀>"));
}

TEST_F(JvmBridgeTest, CharacterOutsideTheBmpIsOneSurrogatePairInJava)
{
    // Java counts UTF-16 units: one for each of the two Chinese characters and two for the emoji.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "length", "(Ljava/lang/String;)I", {"你好😀"}),
              std::optional<int>(4));
}

TEST_F(JvmBridgeTest, IntsAndBooleansCrossBothWays)
{
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", {40, 2}), std::optional<int>(42));
    // The optional has to hold false; a call that failed would give nullopt and not pass for a
    // negative answer.
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isPositive", "(I)Z", {-3}), std::optional<bool>(false));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kProbe, "isPositive", "(I)Z", {7}), std::optional<bool>(true));
}

TEST_F(JvmBridgeTest, NullJavaStringReadsEmpty)
{
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;"),
              std::optional<std::string>(""));
}

TEST_F(JvmBridgeTest, MissingMethodFailsAndLeavesNoPendingException)
{
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, "absent", "()V"));
    // add exists with two ints, as the test above shows, so here only the signature is wrong.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, "add", "(I)I"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "org/tarvo/probe/Absent", "add", "(II)I"));
    // A real JVM raises an error for each failed look-up, and later JNI calls are not allowed
    // while one is pending.
    EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("jni: static method not found (org/tarvo/probe/JniProbe.absent()V)",
                                     "jni: static method not found (org/tarvo/probe/JniProbe.add(I)I)",
                                     "jni: class not found (org/tarvo/probe/Absent)"));
}

TEST_F(JvmBridgeTest, FoundMethodCanBeCalledThroughTheEnvironment)
{
    engine::JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;"));
    jstring text = JniHelper::string2jstring("abc");
    // The environment returns a plain jobject; the cast holds because the signature names String
    // as the return type.
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, text));

    EXPECT_EQ(JniHelper::jstring2string(result), "<abc>");
    // Calls through the environment leave the clean-up to the caller: the result, the argument and
    // the class from the look-up are three separate local references.
    JniHelper::deleteLocalRef(result);
    JniHelper::deleteLocalRef(text);
    JniHelper::deleteLocalRef(info.classID);
}

TEST_F(JvmBridgeTest, ThrowingMethodGivesNothingAndTheExceptionIsCleared)
{
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "fail", "()V"));
    EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("jni: Java exception in org/tarvo/probe/JniProbe.fail"));
}

TEST_F(JvmBridgeTest, InstanceMethodsAreCalledOnTheObjectAStaticMethodReturned)
{
    jobject probe = JniHelper::callStaticObjectMethod(kProbe, "create", "(Ljava/lang/String;)Ljava/lang/Object;",
                                                      {"关羽"});
    ASSERT_NE(probe, nullptr);

    // The name given to create comes back in the greeting, which shows that the method ran on that
    // very object.
    EXPECT_EQ(JniHelper::callStringMethod(probe, kProbe, "greet", "(Ljava/lang/String;)Ljava/lang/String;", {"张飞"}),
              std::optional<std::string>("关羽 greets 张飞"));
    EXPECT_EQ(JniHelper::callBooleanMethod(probe, kProbe, "hasName", "()Z"), std::optional<bool>(true));
    // A missing method gives nullopt, so it cannot be taken for the answer false.
    EXPECT_EQ(JniHelper::callBooleanMethod(probe, kProbe, "absent", "()Z"), std::nullopt);
    JniHelper::deleteLocalRef(probe);
}

TEST_F(JvmBridgeTest, AnotherThreadIsAttachedForItsOwnCalls)
{
    JNIEnv* workerEnv = nullptr;
    std::optional<int> sum;
    std::thread worker([&] {
        // A JNIEnv is valid only on its own thread, so the helper has to attach this new thread to
        // the JVM before it can return one.
        workerEnv = JniHelper::getEnv();
        sum = JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", {20, 22});
    });
    // The worker writes workerEnv and sum without a lock; the join is what makes it correct to
    // read them afterwards.
    worker.join();

    EXPECT_NE(workerEnv, nullptr);
    // The worker's environment is only compared here. Its thread has ended, so nothing may be
    // called through it.
    EXPECT_NE(workerEnv, JniHelper::getEnv());
    EXPECT_EQ(sum, std::optional<int>(42));
}

TEST_F(JvmBridgeTest, CredentialStoreKeepsValuesOnTheJavaSide)
{
    engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
    EXPECT_TRUE(store->set("wk password", "密码😀"));
    EXPECT_EQ(store->get("wk password"), "密码😀");
    EXPECT_TRUE(store->remove("wk password"));
    // A removed key reads as an empty string, not as an error.
    EXPECT_EQ(store->get("wk password"), "");

    struct stat info;
    // stat returns 0 when the file exists, so a nonzero result for both paths means the values
    // were not written to files.
    EXPECT_NE(stat(store->getStorePath().c_str(), &info), 0) << "no file store next to the Java side";
    EXPECT_NE(stat(store->getKeyPath().c_str(), &info), 0);
}

}  // namespace
