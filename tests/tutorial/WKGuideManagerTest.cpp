#include "tutorial/WKGuideManager.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKGuideManagerTest : public testing::Test {
protected:
    WKGuideManagerTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("player"); }

    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    std::string step()
    {
        engine::String* name = guide()->getCurFunc();
        return name ? name->getString() : std::string();
    }

    support::Harness harness_;
};

TEST_F(WKGuideManagerTest, ScriptLoadsAsLinesOfCommands)
{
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
    engine::Node* holder = engine::Node::create();
    engine::Node* bubble = engine::Node::create();
    holder->addChild(bubble);
    guide()->setGuideView(bubble);

    guide()->continueGuide();

    EXPECT_EQ(step(), "nextLine");
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(guide()->getRemoveGuideView(), bubble);
}

TEST_F(WKGuideManagerTest, LineAskedForDuringAPanelZoomIsNoted)
{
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
    engine::UserDefault::sharedUserDefault()->setStringForKey("guide_42", "5");
    EXPECT_TRUE(guide()->isActionGuideSet(1));
    EXPECT_FALSE(guide()->isActionGuideSet(2));
    EXPECT_TRUE(guide()->isActionGuideSet(3));
    EXPECT_FALSE(guide()->isActionGuideSet(0));

    guide()->processActionGuide(16);
    guide()->noActionGuide();
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("guide_42"), "32773");
}

TEST_F(WKGuideManagerTest, MaskValueOfAnEmptyMask)
{
    EXPECT_EQ(setActionGuideValue("", 16), "32768");
    EXPECT_EQ(setActionGuideValue("1", 1), "1");
    EXPECT_EQ(setActionGuideValue("7", 0), "7");
}

}  // namespace
