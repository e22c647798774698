/*
 * Drives the shared guide manager through script loading, stepping from line to line, the mask of
 * answered topics and the step after login. A script is loaded as lines of commands; running it
 * makes the first line current, and continueGuide moves on to the next. The manager, the player
 * data and the user defaults are shared instances, so a harness is built before a test touches
 * them. The login tests read the outcome from the current scene, the log and the recorded Java
 * calls.
 */
#include "tutorial/WKGuideManager.h"

#include "tutorial/WKGuideView.h"
#include "tutorial/guideHelpers.h"

#include "city/WKCityScene.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "support/mainSceneTestSupport.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "core/WKPlayerInfo.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Node.h"
#include "warmap/WKVWarMapScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKGuideManagerTest : public testing::Test {
protected:
    WKGuideManagerTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("player"); }

    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    // With no current command this gives an empty string, so a comparison fails with a readable
    // message instead of following a null pointer.
    std::string step()
    {
        engine::String* name = guide()->getCurFunc();
        return name ? name->getString() : std::string();
    }

    support::Harness harness_;
};

TEST_F(WKGuideManagerTest, ScriptLoadsAsLinesOfCommands)
{
    // Loading alone, without running, is enough to make the first command of the first line
    // current.
    ASSERT_TRUE(guide()->loadGuideFile("level_30"));
    ASSERT_EQ(guide()->getCommandList()->count(), 3u) << "the final newline makes an empty last line";
    auto* first = static_cast<engine::Array*>(guide()->getCommandList()->objectAtIndex(0));
    EXPECT_EQ(first->count(), 2u);
    EXPECT_EQ(step(), "level30Step");
}

TEST_F(WKGuideManagerTest, MissingScriptLeavesTheCurrentOne)
{
    ASSERT_TRUE(guide()->runScriptFile("level_31"));
    EXPECT_FALSE(guide()->runScriptFile("level_99"));
    EXPECT_EQ(step(), "level31Step");
}

TEST_F(WKGuideManagerTest, ContinueTakesTheBubbleAwayAndMovesToTheNextLine)
{
    ASSERT_TRUE(guide()->runScriptFile("level_30"));
    // The bubble needs a parent at the start, otherwise the null parent below would prove nothing
    // about its removal.
    engine::Node* holder = engine::Node::create();
    WKGuideView* bubble = WKGuideView::create(0, 1, 0);
    holder->addChild(bubble);
    guide()->setGuideView(bubble);

    guide()->continueGuide();

    EXPECT_EQ(step(), "nextLine");
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(guide()->getRemoveGuideView(), bubble);
}

TEST_F(WKGuideManagerTest, LineAskedForDuringAPanelZoomIsNoted)
{
    // While the panel flag is up, asking for a line leaves a note; runCurGuide with the flag down
    // uses the note up.
    guide()->setIsInPanelScale(true);
    guide()->runScriptFile("level_30");
    EXPECT_TRUE(guide()->getIsNeedScaleOverCall());
    guide()->setIsInPanelScale(false);
    guide()->runCurGuide();
    EXPECT_FALSE(guide()->getIsNeedScaleOverCall());
}

TEST_F(WKGuideManagerTest, AnsweredTopicsAreBitsOfThePlayersMask)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerid(42);
    // The key is guide_ plus the player id, and the mask is decimal text. 5 is 4 + 1, so bits 0
    // and 2 are set; topic n sits at bit n - 1, which makes topics 1 and 3 answered. Topic 0 has
    // no bit and reads as not answered.
    engine::UserDefault::sharedUserDefault()->setStringForKey("guide_42", "5");
    EXPECT_TRUE(guide()->isActionGuideSet(1));
    EXPECT_FALSE(guide()->isActionGuideSet(2));
    EXPECT_TRUE(guide()->isActionGuideSet(3));
    EXPECT_FALSE(guide()->isActionGuideSet(0));

    // Topic 16 is bit 15, worth 32768, and joins the 5 already stored: 32768 + 5 = 32773.
    guide()->processActionGuide(16);
    guide()->noActionGuide();
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("guide_42"), "32773");
}

TEST_F(WKGuideManagerTest, MaskValueOfAnEmptyMask)
{
    EXPECT_EQ(setActionGuideValue("", 16), "32768");
    // Setting topic 1 in a mask of 1 changes nothing, since bits are joined and not added. Topic 0
    // has no bit, so 7 comes back as it was.
    EXPECT_EQ(setActionGuideValue("1", 1), "1");
    EXPECT_EQ(setActionGuideValue("7", 0), "7");
}

}  // namespace

namespace {

// The step after login, under a real main scene.
class WKGuideManagerEnterGameTest : public testing::Test {
protected:
    WKGuideManagerEnterGameTest()
    {
        // Registered before the main scene is entered, so the answer is in place whenever the call
        // comes.
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "antiAddiction", "()V");
        main_ = coretest::enterMainScene(harness_);
        player_ = WKPlayerInfo::create();
        player_->setPlayerid(10086);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        // Player id 10086 and server id 2 both go into the key of the last war map, which keeps
        // the maps of different servers apart.
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(2);
    }

    // Compares the method name alone; class and signature are not looked at.
    bool javaCalled(const std::string& method) const
    {
        for (const engine::JniCall& call : jni_->getCalls()) {
            if (call.methodName == method) return true;
        }
        return false;
    }

    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    TarvoMainScene* main_ = nullptr;
    WKPlayerInfo* player_ = nullptr;
};

TEST_F(WKGuideManagerEnterGameTest, APlayerWithANationEntersTheCity)
{
    player_->setNation(1);
    WKGuideManager::sharedInstance()->enterGame();
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr);
    EXPECT_TRUE(javaCalled("antiAddiction"));
}

TEST_F(WKGuideManagerEnterGameTest, APlayerWithoutANationReturnsToTheWarMapEnteredLast)
{
    EXPECT_EQ(WKGuideManager::sharedInstance()->getLastEnterMapKey(), "lastEnterMap_10086_2");
    // The stored number turns up as powerId in the request for the map: 7 here gives powerId=7 in
    // the log.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("lastEnterMap_10086_2", 7);
    WKGuideManager::sharedInstance()->enterGame();
    EXPECT_NE(dynamic_cast<WKVWarMapScene*>(main_->getCurrentScene()), nullptr);
    EXPECT_TRUE(harness_.logged("battle!getPowerInfo.action?powerId=7&"));
    EXPECT_FALSE(javaCalled("antiAddiction"));
}

TEST(WKGuideManagerEnterGameAloneTest, WithoutAMainSceneNothingHappens)
{
    // No main scene is entered here, and enterGame must return without making one.
    support::Harness harness;
    WKGuideManager::sharedInstance()->enterGame();
    EXPECT_EQ(TarvoMainScene::currentMainScene(), nullptr);
}

}  // namespace
