// Help topics with their mask bits, layout help, and the guide-UI groups.
#include "tutorial/WKGuideManager.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "tutorial/guideHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanel.h"
#include "hud/WKMainUIView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture gives each test a main scene and a current player with id 42. The helpers read the
// guide's state from outside: the current script function, and the mask of answered topics in the
// user defaults.
class WKGuideTopicsTest : public testing::Test {
protected:
    WKGuideTopicsTest()
    {
        main_ = coretest::enterMainScene(harness_);
        engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
        player_ = WKPlayerInfo::create();
        // The id is part of the storage key "guide_42" that mask() and the parameterised tests
        // use, so the two must change together.
        player_->setPlayerid(42);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }
    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    std::string step()
    {
        engine::String* name = guide()->getCurFunc();
        return name ? name->getString() : std::string("<none>");
    }
    // Reads the stored text directly and not through the guide, so a test sees what was really
    // saved.
    std::string mask() { return engine::UserDefault::sharedUserDefault()->getStringForKey("guide_42"); }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    WKPlayerInfo* player_ = nullptr;
};

// One row holds the stored mask, the topic asked about, whether its bit is set, and the mask
// expected after a "no" to that topic.
struct MaskCase {
    const char* name;
    const char* mask;
    int topic;
    bool set;
    const char* afterNo;
};

class WKGuideMaskTest : public WKGuideTopicsTest, public testing::WithParamInterface<MaskCase> {};

// Topic t owns the bit 1 << (t - 1). The mask "5" is 4 + 1, so it holds topics 1 and 3 but not 2.
TEST_P(WKGuideMaskTest, TopicBitIsItsIdMinusOne)
{
    const MaskCase& c = GetParam();
    engine::UserDefault::sharedUserDefault()->setStringForKey("guide_42", c.mask);
    EXPECT_EQ(guide()->isActionGuideSet(c.topic), c.set);
    EXPECT_EQ(setActionGuideValue(c.mask, c.topic), c.afterNo);
}

// Adding topic 2 to 5 gives 7, and topic 16 alone gives 1 << 15 = 32768. Text that is no number
// counts as 0, so topic 4 gives 8. Topic 0 has no bit and leaves 7 as it was. Setting a bit that
// is already there changes nothing.
const MaskCase kMaskCases[] = {
    {"FiveHasTopicOne", "5", 1, true, "5"},
    {"FiveLacksTopicTwo", "5", 2, false, "7"},
    {"FiveHasTopicThree", "5", 3, true, "5"},
    {"EmptyMaskTopicSixteen", "", 16, false, "32768"},
    {"TextReadsAsZero", "abc", 4, false, "8"},
    {"TopicZeroIsNoBit", "7", 0, false, "7"},
};

INSTANTIATE_TEST_SUITE_P(Masks, WKGuideMaskTest, testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideTopicsTest, TopicWithoutTextRunsItsScriptAtOnceUnmarked)
{
    // Topic 13 has no question, so no alert appears and its script function is current at once.
    // Nobody answered, so its bit stays clear.
    guide()->processActionGuide(13);
    EXPECT_EQ(step(), "topicThirteen");
    EXPECT_TRUE(coretest::alertTexts(main_).empty());
    EXPECT_FALSE(guide()->isActionGuideSet(13));
}

TEST_F(WKGuideTopicsTest, YesRunsTheTopicsScriptAndNoMarksIt)
{
    guide()->processActionGuide(2);
    ASSERT_EQ(coretest::alertTexts(main_), std::vector<std::string>{getActionGuideMsg(2)});
    guide()->yesActionGuide();
    EXPECT_EQ(step(), "topicTwo");
    EXPECT_FALSE(guide()->isActionGuideSet(2)) << "yes leaves it to be offered again";
    // The guide still knows the offered topic after the yes, so a "no" can follow. It stores bit 1
    // << 1, the text "2".
    guide()->noActionGuide();
    EXPECT_EQ(mask(), "2");
}

struct AnsweredCase {
    const char* name;
    int topic;
    const char* mask;  // the topic's bit and another one
};

// "3" is 2 + 1, topics 2 and 1. "4097" is 4096 + 1, topics 13 and 1. The extra bit shows that the
// topic's own bit is picked out of the mask and not compared with the whole of it.
const AnsweredCase kAnsweredCases[] = {
    {"TopicWithAQuestion", 2, "3"},
    {"TopicWhoseScriptRunsAtOnce", 13, "4097"},
};

class WKGuideAnsweredTopicTest : public WKGuideTopicsTest, public testing::WithParamInterface<AnsweredCase> {};

TEST_P(WKGuideAnsweredTopicTest, IsNotOfferedAgain)
{
    engine::UserDefault::sharedUserDefault()->setStringForKey("guide_42", GetParam().mask);
    // An open panel is the witness here: offering a topic closes all panels, so one that stays
    // proves that the guide stopped before that step.
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 200, 100));
    panel->show(main_->getPanelLayer());
    harness_.stepFrames(10);

    guide()->processActionGuide(GetParam().topic);
    // Frames run before the checks so that an alert or a close spread over several frames would
    // have shown by now.
    harness_.stepFrames(10);
    EXPECT_TRUE(coretest::alertTexts(main_).empty());
    EXPECT_EQ(step(), "<none>");
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer()) << "nothing is closed for it";
    EXPECT_EQ(mask(), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Topics, WKGuideAnsweredTopicTest, testing::ValuesIn(kAnsweredCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideTopicsTest, OfferingClosesEveryPanelAndAlertFirst)
{
    for (int i = 0; i < 3; ++i) {
        WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 200, 100));
        panel->show(main_->getPanelLayer());
    }
    harness_.stepFrames(10);
    WKAlertPanel::create("一", false)->show();
    WKAlertPanel::create("二", false)->show();
    harness_.stepFrames(10);
    // Topic 13 asks no question of its own, so an alert left afterwards could only be one of the
    // two opened above.
    guide()->processActionGuide(13);
    harness_.stepFrames(10);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    // The layer may return no array at all, which counts as no panels.
    EXPECT_EQ(panels ? panels->count() : 0u, 0u);
    EXPECT_TRUE(coretest::alertTexts(main_).empty());
}

TEST_F(WKGuideTopicsTest, LayoutHelpIsOfferedForKnownLayoutsAndMarkedOnYes)
{
    guide()->processCcbHelpSet("unknown");
    EXPECT_TRUE(coretest::alertTexts(main_).empty());
    guide()->processCcbHelpSet("keji");
    ASSERT_EQ(coretest::alertTexts(main_), std::vector<std::string>{"主公，您需要妾身为您讲解科技功能吗？"});
    // Layout help marks the other way round from topics: "no" leaves the layout unmarked, while
    // "yes" runs the script and marks it. The layout stays pending after the "no", so the "yes"
    // below still acts on it.
    guide()->noCcbHelp();
    EXPECT_FALSE(guide()->isCcbHelpSet("keji"));
    guide()->yesCcbHelp();
    EXPECT_EQ(step(), "kejiHelp");
    EXPECT_TRUE(guide()->isCcbHelpSet("keji"));
}

TEST_F(WKGuideTopicsTest, LayoutNameThatIsNoPlainScriptNameRunsNothing)
{
    // The slash makes this a path and not a plain name. The refusal comes at the "yes", which logs
    // it and leaves the layout unmarked.
    guide()->processCcbHelpSet("ui/tiejiangpu");
    guide()->yesCcbHelp();
    EXPECT_FALSE(guide()->isCcbHelpSet("ui/tiejiangpu"));
    EXPECT_TRUE(harness_.logged("guide: layout help refused for a name that is not plain"));
}

struct GroupCase {
    const char* name;
    bool oldPlayer;
    int savedStep;  // -1: nothing saved
};

class WKGuideGroupTest : public WKGuideTopicsTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(WKGuideGroupTest, GroupIsSavedAsTheStep)
{
    player_->setIsOldPlayerGuide(GetParam().oldPlayer);
    guide()->showGuideUI(WKGuideManager::stringToGuideUI_t(GetParam().name), nullptr);
    // The step is kept as text in the player's temporary info under the guide's own key. A missing
    // entry reads as -1, the value the cases use for nothing saved.
    auto* saved = dynamic_cast<engine::String*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey(guide()->getGuideStepKey()));
    EXPECT_EQ(saved ? saved->intValue() : -1, GetParam().savedStep);
}

// Some groups store a step and others none, so a missing step is a normal result. The last row is
// the one that runs as an old player.
const GroupCase kGroupCases[] = {
    {"GUIDE_UI_ZHAOMU_1", false, 10},
    {"GUIDE_UI_RENWU", false, 30},
    {"GUIDE_UI_KEJI", false, -1},
    {"GUIDE_UI_KEJI_JUNJICHU", false, -1},
    {"GUIDE_UI_JINGBI", true, -1},
};

INSTANTIATE_TEST_SUITE_P(Groups, WKGuideGroupTest, testing::ValuesIn(kGroupCases), [](const auto& info) {
    return std::string(info.param.name) + (info.param.oldPlayer ? "_OldPlayer" : "");
});

TEST(WKGuideGroupNamesTest, NamesMapToTheirNumbers)
{
    EXPECT_EQ(WKGuideManager::stringToGuideUI_t("GUIDE_UI_KEJI"), GUIDE_UI_KEJI);
    // The number itself is pinned besides the enum name, so renumbering the enum fails here even
    // though the line above would still pass.
    EXPECT_EQ(WKGuideManager::stringToGuideUI_t("GUIDE_UI_KEJI"), 23);
    EXPECT_EQ(WKGuideManager::stringToGuideUI_t(""), 0);
    EXPECT_EQ(WKGuideManager::stringToGuideUI_t(nullptr), 0);
    EXPECT_EQ(WKGuideManager::stringToTriggerUI_t("TRIGGER_UI_XIAOMISHU"), 5);
    // This name begins with a known one and still gives 0, the value for no match, so names are
    // compared whole and not by prefix.
    EXPECT_EQ(WKGuideManager::stringToTriggerUI_t("TRIGGER_UI_XIAOMISHU_PIC"), 0);
}

}  // namespace
