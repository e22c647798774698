#include "engine/platform/JniRecorder.h"

#include "engine/platform/JniHelper.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JniRecorder;
using testing::ElementsAre;

constexpr const char* kBridge = "com/brightmoor/TarvoMS/kx/TarvoKX";

class JniRecorderTest : public testing::Test {
protected:
    support::Harness harness_;
    // Members are initialised in the order they are declared, so the harness exists before the
    // recorder is installed.
    JniRecorder* recorder_ = JniRecorder::install();
};

// The way the game calls Java: look up, make the strings, call through the environment's
// variadic wrappers, delete every local reference.
TEST_F(JniRecorderTest, RecordsCallsMadeThroughTheEnvironmentDirectly)
{
    recorder_->answerStatic(kBridge, "pushNotification",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, kBridge, "pushNotification",
                                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"));
    jstring key = info.env->NewStringUTF("offline_5");
    jstring delay = info.env->NewStringUTF("18000000");
    jstring body = info.env->NewStringUTF("主公，您的体力已满");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, key, delay, body);
    info.env->DeleteLocalRef(key);
    info.env->DeleteLocalRef(delay);
    info.env->DeleteLocalRef(body);
    // The look-up hands its class over as a local reference, so the caller deletes it just like
    // the strings.
    info.env->DeleteLocalRef(info.classID);

    ASSERT_EQ(recorder_->getCalls().size(), 1u);
    EXPECT_THAT(recorder_->getCalls()[0].args, ElementsAre("offline_5", "18000000", "主公，您的体力已满"));
    // Four references: the class from the look-up and the three strings.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), 4u);
    EXPECT_EQ(recorder_->getLocalRefsDeleted(), 4u);
}

TEST_F(JniRecorderTest, MissedDeleteShowsInTheCounts)
{
    recorder_->answerStatic(kBridge, "purchase", "(Ljava/lang/String;)V");
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, kBridge, "purchase", "(Ljava/lang/String;)V"));
    jstring note = info.env->NewStringUTF("note");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, note);
    info.env->DeleteLocalRef(info.classID);

    // The class and the note make two references, but only the class is deleted above. The gap of
    // one between the counts is how a forgotten delete shows.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), 2u);
    EXPECT_EQ(recorder_->getLocalRefsDeleted(), 1u);
}

TEST_F(JniRecorderTest, NumbersAndBooleansPassedThroughVarargsAreDecoded)
{
    recorder_->answerStatic(kBridge, "report", "(ZIJFD)V");
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, kBridge, "report", "(ZIJFD)V"));
    // C varargs widen a float to double and a jboolean to int, so the recorder has to pick each
    // type by the signature. The cast comes before the shift because 1 << 40 does not fit an int;
    // as a jlong it gives 1099511627776.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, JNI_FALSE, -7, static_cast<jlong>(1) << 40, 0.5f, 99.25);
    info.env->DeleteLocalRef(info.classID);

    EXPECT_THAT(recorder_->getCalls()[0].args, ElementsAre("false", "-7", "1099511627776", "0.5", "99.25"));
}

TEST_F(JniRecorderTest, DriverStringsReadBackThroughTheEnvironment)
{
    jstring name = recorder_->newString("刘备");
    JNIEnv* env = recorder_->getEnv();
    const char* chars = env->GetStringUTFChars(name, nullptr);

    EXPECT_STREQ(chars, "刘备");
    // The length is in bytes: two characters of three UTF-8 bytes each.
    EXPECT_EQ(env->GetStringUTFLength(name), 6);
    EXPECT_EQ(recorder_->textOf(name), "刘备");
    // An object that is not a string reads as empty text.
    EXPECT_EQ(recorder_->textOf(recorder_->newObject("java/lang/Object")), "");
    // The characters are released only after the last comparison that reads them.
    env->ReleaseStringUTFChars(name, chars);
}

TEST_F(JniRecorderTest, LaterAnswerReplacesTheEarlierOne)
{
    engine::JniAnswer first;
    first.text = "1";
    engine::JniAnswer second;
    second.text = "2";
    recorder_->answerStatic(kBridge, "getVersion", "()Ljava/lang/String;", first);
    // Class, name and signature are the same as in the line above, so this answer takes the place
    // of the first one.
    recorder_->answerStatic(kBridge, "getVersion", "()Ljava/lang/String;", second);

    EXPECT_EQ(engine::JniHelper::callStaticStringMethod(kBridge, "getVersion", "()Ljava/lang/String;"),
              std::optional<std::string>("2"));
}

TEST_F(JniRecorderTest, InstallingTwiceGivesTheSameRecorder)
{
    // The fixture has already installed the recorder, so this is the second call.
    EXPECT_EQ(JniRecorder::install(), recorder_);
    EXPECT_EQ(JniRecorder::current(), recorder_);
    // Installing also connects JniHelper, which hands out the recorder's own environment.
    EXPECT_EQ(engine::JniHelper::getEnv(), recorder_->getEnv());
}

}  // namespace
