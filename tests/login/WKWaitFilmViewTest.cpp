// The loading screen: its tips from the data file, the growing dots and the tip rotation.
#include "login/WKWaitFilmView.h"

#include "loginTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the loading screen through its labels and its list of tips, moving time by hand with frame
// steps. Tips are read from the data file when the view is created, picked by a random number
// modulo their count and changed every six seconds. The dots after the loading text run on a
// one-second beat of their own.
std::vector<std::string> tipsOf(WKWaitFilmView* view)
{
    std::vector<std::string> tips;
    for (engine::Object* tip : *view->getInfoArray()) tips.push_back(static_cast<engine::String*>(tip)->getCString());
    return tips;
}

struct TipsFileCase {
    const char* name;
    bool present;
    const char* text;
    std::vector<std::string> tips;
};

// The text is split at '\n' alone. A final newline therefore leaves an empty last tip, so three
// lines give four entries, and '\r' stays at the end of its tip. An empty file gives no tips at
// all, the same as an absent one.
const TipsFileCase kTipsFileCases[] = {
    {"ThreeLinesAndFinalNewline", true, "甲\n乙\n丙\n", {"甲", "乙", "丙", ""}},
    {"NoFinalNewline", true, "甲\n乙", {"甲", "乙"}},
    {"ReturnsStayInTips", true, "甲\r\n乙", {"甲\r", "乙"}},
    {"EmptyFile", true, "", {}},
    {"MissingFile", false, "", {}},
};

class WKWaitFilmViewTipsTest : public testing::TestWithParam<TipsFileCase> {
protected:
    support::Harness harness_;
    // Declared after `harness_` because it is built from it.
    logintest::DataFolder data_{harness_};
};

TEST_P(WKWaitFilmViewTipsTest, ReadsOneTipPerPieceOfTheFile)
{
    const TipsFileCase& c = GetParam();
    if (c.present) data_.write("datafiles/tips.txt", c.text);
    WKWaitFilmView* view = WKWaitFilmView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(tipsOf(view), c.tips);
}

INSTANTIATE_TEST_SUITE_P(Files, WKWaitFilmViewTipsTest, testing::ValuesIn(kTipsFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With an empty list there is no count to take a random number modulo. The view must get past that
// both on the direct call and when the seven-second frame passes the rotation time.
TEST(WKWaitFilmViewNoTipsTest, RotationWithoutTipsLeavesTheBoardEmpty)
{
    support::Harness harness;
    logintest::DataFolder data(harness);
    WKWaitFilmView* view = WKWaitFilmView::create();
    ASSERT_NE(view, nullptr);
    harness.scene()->addChild(view);
    harness.stepFrames(2);
    view->infoBackCall();
    harness.stepFrame(7.0f);
    EXPECT_EQ(view->getInfoLabel()->getString(), "");
}

TEST(WKWaitFilmViewRotationTest, FirstTipShowsAtOnceAndTheNextAfterSixSeconds)
{
    support::Harness harness;  // the fixture tips: three lines and a final newline, four tips
    // One number is used per tip shown. The list has four entries counted from 0, so 5 picks the
    // second and 2 the third.
    logintest::ScriptedRandom random({5, 2});
    WKWaitFilmView* view = WKWaitFilmView::create();
    ASSERT_NE(view, nullptr);
    harness.scene()->addChild(view);
    harness.stepFrame();
    EXPECT_EQ(view->getInfoLabel()->getString(), "武将升级可提高统帅。");  // 5 mod 4 = 1
    harness.stepFrame(3.0f);
    EXPECT_EQ(view->getInfoLabel()->getString(), "武将升级可提高统帅。");
    // Brings the total since the first tip to 3.0 + 3.1 = 6.1 s, just past the six seconds.
    harness.stepFrame(3.1f);
    EXPECT_EQ(view->getInfoLabel()->getString(), "每日登录可领取奖励。");  // 2 mod 4 = 2
}

TEST(WKWaitFilmViewDotsTest, DotsGrowEverySecondAndStartOverAfterEight)
{
    support::Harness harness;
    WKWaitFilmView* view = WKWaitFilmView::create();
    ASSERT_NE(view, nullptr);
    harness.scene()->addChild(view);
    EXPECT_EQ(view->getLoadingStr()->getString(), "努力加载中.");
    // The label starts with one dot before any time has passed, so it reaches eight after seven
    // seconds and is back at one after the eighth.
    const char* expected[] = {
        "努力加载中..",       "努力加载中...",       "努力加载中....",  "努力加载中.....",
        "努力加载中......",   "努力加载中.......",   "努力加载中........", "努力加载中.",
    };
    for (int second = 1; second <= 8; ++second) {
        SCOPED_TRACE(second);
        harness.stepFrame(1.0f);
        EXPECT_EQ(view->getLoadingStr()->getString(), expected[second - 1]);
    }
}

}  // namespace
