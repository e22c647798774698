/*
 * Drives the bubble through setInfo() and infoButtonFun() and checks its texts, its type, how long
 * it stays up and where a tap leads. The fixture puts one bubble into the harness scene, stepped
 * frames stand in for time, and requests recorded by the scripted HTTP layer show which war was
 * joined. The parameterised suites reuse that fixture with one table for texts and one for taps.
 * What setInfo() does depends on the bubble's present state, so the order of calls inside a test
 * matters.
 */
#include "hud/WKBubbleView.h"

#include "hudTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the same number on every draw, so a text picked at random becomes predictable.
class FixedRandom : public engine::RandomSource {
public:
    explicit FixedRandom(uint32_t value) : value_(value) {}
    uint32_t nextU32() override { return value_; }

private:
    uint32_t value_;
};

class WKBubbleViewTest : public testing::Test {
protected:
    WKBubbleViewTest()
    {
        bubble_ = WKBubbleView::create();
        harness_.scene()->addChild(bubble_);
    }
    // The source is a global pointer and one test points it at a local variable of its own body.
    // Clearing it here keeps it from outliving that test.
    ~WKBubbleViewTest() override { engine::Random::setSource(nullptr); }

    // Visibility is read from the background image, not from the bubble node itself.
    bool shown() const { return bubble_->getBgImg()->isVisible(); }
    std::string title() const { return bubble_->getTitleLabel()->getString(); }
    std::string info() const { return bubble_->getInfoLabel()->getString(); }
    // Steps of 0.1 s; the added 0.5 rounds to the nearest step instead of cutting off. For 9.9
    // this gives 99.5, cast to 99 steps, and 0.2 gives 2 steps.
    void seconds(float s) { harness_.stepFrames(static_cast<int>(s * 10 + 0.5f), 0.1f); }

    // Whether a request whose URL holds `part` went out.
    bool requested(const char* part)
    {
        // Called for its effect on the recorded list, which is read just after; its own result is
        // not used. The list covers the whole test, so a match may come from an earlier tap.
        harness_.sentRequests();
        for (const support::RecordedRequest& request : harness_.http().requests())
            if (request.url.find(part) != std::string::npos) return true;
        return false;
    }

    support::Harness harness_;
    WKBubbleView* bubble_ = nullptr;
};

TEST_F(WKBubbleViewTest, StartsHiddenWithTheWelcomeTitleEndingInAFullStop)
{
    ASSERT_NE(bubble_, nullptr);
    EXPECT_EQ(bubble_->getContentSize(), engine::Size(502, 156));
    EXPECT_FALSE(shown());
    EXPECT_EQ(title(), "主公，欢迎进入凌岳风云。");
    EXPECT_EQ(bubble_->getBubbleType(), 0);
}

struct TextCase {
    const char* name;
    BubbleType type;
    const char* title;
    const char* info;
};

const TextCase kTextCases[] = {
    {"Promotion", BubbleTypePromotion, "升官", "恭喜主公，吏部发来文书，主公即刻便可升官加爵，赶快前往查看吧"},
    {"GreetingIndexFive", BubbleTypeGreeting, "主公，欢迎进入凌岳风云", "您治国有方，百姓争相纳税投军，主公快来看看吧"},
    {"AreaWar", BubbleTypeAreaWar, "主公，地区战开启了。", "三国大战，生死存亡，主公快去征战沙场吧！"},
};

class WKBubbleViewTextTest : public WKBubbleViewTest, public testing::WithParamInterface<TextCase> {};

TEST_P(WKBubbleViewTextTest, ShowsTheTypesTexts)
{
    FixedRandom random(0xFFFFFFF5u);  // lowest three bits 5
    // Must be in place before setInfo(), which is where the greeting text gets chosen.
    engine::Random::setSource(&random);
    bubble_->setInfo(GetParam().type);
    EXPECT_TRUE(shown());
    EXPECT_EQ(title(), GetParam().title);
    EXPECT_EQ(info(), GetParam().info);
}

// The case name becomes part of the test name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Types, WKBubbleViewTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBubbleViewTest, HidesTenSecondsAfterItWasShown)
{
    bubble_->setInfo(BubbleTypePromotion);
    // Checks on both sides of the limit: 9.9 s is still shown, and 0.2 s more makes 10.1 s, which
    // is past it.
    seconds(9.9f);
    EXPECT_TRUE(shown());
    seconds(0.2f);
    EXPECT_FALSE(shown());
}

TEST_F(WKBubbleViewTest, ASecondInfoRestartsTheTenSeconds)
{
    bubble_->setInfo(BubbleTypePromotion);
    seconds(7);
    bubble_->setInfo(BubbleTypePromotion);
    // Now 16.9 s after the first call but 9.9 s after the second, so the bubble is up only if the
    // second call restarted the time.
    seconds(9.9f);
    EXPECT_TRUE(shown());
    seconds(0.2f);
    EXPECT_FALSE(shown());
}

TEST_F(WKBubbleViewTest, AWarWithoutTextsOnAHiddenBubbleShowsNothingAndStartsNoTimer)
{
    bubble_->setInfo(BubbleTypeBowlderWar);
    EXPECT_FALSE(shown());
    // The hiding timer is an action on the background image, found by its tag. None may be left
    // running here, and the area war that follows must still work normally.
    EXPECT_EQ(bubble_->getBgImg()->getActionByTag(WKBubbleView::kLifeActionTag), nullptr);
    bubble_->setInfo(BubbleTypeAreaWar);
    bubble_->infoButtonFun();
    EXPECT_TRUE(requested("/areaWar.action"));
}

TEST_F(WKBubbleViewTest, WithBothWarsOnTheTextAndTheTapNameTheAreaWar)
{
    bubble_->setInfo(BubbleTypeAreaWar);
    bubble_->setInfo(BubbleTypeBowlderWar);
    EXPECT_EQ(title(), "主公，地区战开启了。");
    EXPECT_EQ(bubble_->getBubbleType(), BubbleTypeAreaWar);
    bubble_->infoButtonFun();
    EXPECT_TRUE(requested("/areaWar.action"));
    // The second setInfo() must not replace the area war, so the other war's address has to be
    // absent as well.
    EXPECT_FALSE(requested("applyBowlderResWar"));
}

TEST_F(WKBubbleViewTest, AWarOnAShownGreetingKeepsItsTextsAndTakesTheTap)
{
    bubble_->setInfo(BubbleTypePromotion);
    seconds(5);
    bubble_->setInfo(BubbleTypeMinerWar);
    EXPECT_EQ(title(), "升官");
    EXPECT_EQ(bubble_->getBubbleType(), BubbleTypeMinerWar);
    // 14.9 s after the promotion appeared and 9.9 s after the miner war came in. The war therefore
    // restarts the time although the promotion's title stays.
    seconds(9.9f);
    EXPECT_TRUE(shown());
    bubble_->infoButtonFun();
    EXPECT_TRUE(requested("/miner.action"));
}

struct TapCase {
    const char* name;
    BubbleType type;
    const char* tabPage;  // the page of the tab panel that opens, or "(no tab panel)"
    const char* request;  // what the war's entry asks for, or ""
};

const TapCase kTapCases[] = {
    {"PromotionOpensTheOfficePage", BubbleTypePromotion, "ui/shengguan", ""},
    {"GreetingOpensGovernmentAffairs", BubbleTypeGreeting, "ui/zhengwu", ""},
    {"AreaWarJoinsIt", BubbleTypeAreaWar, "(no tab panel)", "/areaWar.action"},
};

class WKBubbleViewTapTest : public WKBubbleViewTest, public testing::WithParamInterface<TapCase> {
protected:
    // Built after the base fixture, so the harness it takes already exists, and destroyed before
    // it.
    hudtest::Layers layers_{harness_};
};

TEST_P(WKBubbleViewTapTest, ATapLeadsToTheTypesPageOrWarAndLeavesTheBubble)
{
    // Set up before the tap, so that the tab panel has its pages to open.
    hudtest::setPlayerWithEveryTab();
    bubble_->setInfo(GetParam().type);
    bubble_->infoButtonFun();
    EXPECT_EQ(hudtest::shownTabPage(layers_.panelLayer()), GetParam().tabPage);
    // An empty string means the case expects no war address, and the request check is skipped.
    if (*GetParam().request) {
        EXPECT_TRUE(requested(GetParam().request));
    }
    EXPECT_TRUE(shown());
}

INSTANTIATE_TEST_SUITE_P(Types, WKBubbleViewTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBubbleViewTest, EachWarTypeTapJoinsItsWar)
{
    // The area war last: a shown area-war bubble keeps its type over the other wars.
    const std::pair<BubbleType, const char*> wars[] = {{BubbleTypeResWar, "/resWar.action"},
                                                       {BubbleTypeBowlderWar, "/resWar!applyBowlderResWar.action"},
                                                       {BubbleTypeMinerWar, "/miner.action"},
                                                       {BubbleTypeAreaWar, "/areaWar.action"}};
    for (const auto& [type, request] : wars) {
        SCOPED_TRACE(request);
        bubble_->setInfo(type);
        bubble_->infoButtonFun();
        // Requests pile up over the loop, so the fragments must not match each other's addresses:
        // "/resWar.action" is not contained in "/resWar!applyBowlderResWar.action".
        EXPECT_TRUE(requested(request));
    }
}

TEST_F(WKBubbleViewTest, ATypeOutsideTheTableDoesNothingOnATap)
{
    // The cast makes a value that none of the tables here use; the bubble must stay hidden and log
    // nothing under "hud:".
    bubble_->setInfo(static_cast<BubbleType>(9));
    bubble_->infoButtonFun();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(harness_.logged("hud:"));
}

}  // namespace
