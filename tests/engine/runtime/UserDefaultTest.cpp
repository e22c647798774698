#include "engine/runtime/UserDefault.h"

#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class UserDefaultTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(UserDefaultTest, MissingKeysReadTheirDefaults)
{
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    EXPECT_EQ(settings->getStringForKey("wk acc name"), "");
    EXPECT_EQ(settings->getStringForKey("version", "1.0"), "1.0");
    EXPECT_EQ(settings->getIntegerForKey("singlebattle_speed", 2), 2);
    EXPECT_EQ(settings->getIntegerForKey("server_id"), 0);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("EffectsVolume value"), 0);
}

TEST_F(UserDefaultTest, FlushedValuesSurviveARestart)
{
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey("wk acc name", "赵云 & <co>");
    settings->setIntegerForKey("server_id", -42);
    settings->setFloatForKey("backgroundMusicVolume value", 37.5f);
    settings->setStringForKey("gone", "x");
    settings->deleteValueForKey("gone");
    ASSERT_TRUE(settings->flush());

    engine::UserDefault::purgeSharedUserDefault();
    settings = engine::UserDefault::sharedUserDefault();
    EXPECT_EQ(settings->getStringForKey("wk acc name"), "赵云 & <co>");
    EXPECT_EQ(settings->getIntegerForKey("server_id"), -42);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("backgroundMusicVolume value"), 37.5f);
    EXPECT_EQ(settings->getStringForKey("gone", "none"), "none");
    EXPECT_EQ(settings->getFilePath(), harness_.writablePath() + "UserDefault.xml");
}

TEST_F(UserDefaultTest, BooleansReadTheirDefaultsAndSurviveARestart)
{
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    EXPECT_FALSE(settings->getBoolForKey("sound on"));
    EXPECT_TRUE(settings->getBoolForKey("sound on", true));
    settings->setBoolForKey("sound on", true);
    settings->setBoolForKey("music on", false);
    settings->setStringForKey("typed as text", "yes");
    ASSERT_TRUE(settings->flush());

    engine::UserDefault::purgeSharedUserDefault();
    settings = engine::UserDefault::sharedUserDefault();
    EXPECT_TRUE(settings->getBoolForKey("sound on"));
    EXPECT_FALSE(settings->getBoolForKey("music on", true));
    EXPECT_FALSE(settings->getBoolForKey("typed as text", true));  // only "true" is true
    EXPECT_EQ(settings->getStringForKey("sound on"), "true");
}

TEST_F(UserDefaultTest, LineBreaksAndTabsInTextSurviveARestart)
{
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey("sysInfo_LocalSave", "1\t2\n3\r\n");
    ASSERT_TRUE(settings->flush());

    engine::UserDefault::purgeSharedUserDefault();
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("sysInfo_LocalSave"), "1\t2\n3\r\n");
}

TEST_F(UserDefaultTest, AnUnreadableFileStartsEmptyWithOneLogLine)
{
    std::ofstream(harness_.writablePath() + "UserDefault.xml") << "<settings><entry key=";
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    EXPECT_EQ(settings->getStringForKey("anything", "default"), "default");
    EXPECT_TRUE(harness_.logged("settings:"));
}

}  // namespace
