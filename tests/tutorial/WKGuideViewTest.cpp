/*
 * Steps a tutorial speech bubble frame by frame and checks what it shows and when a tap ends the
 * guide step. A bubble gets its text, joins the harness's scene and then starts typing; reading
 * its label after each frame gives the sequence compared with the table. Tap tests also attach the
 * bubble to the shared WKGuideManager, since a tap's effect is read from isGuideRun. Layout and
 * placeholder tests run no frames: they compare fixed coordinates, or the text parseWord returns
 * for the stored player.
 */
#include "tutorial/WKGuideView.h"

#include "support/Harness.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A little over one typing interval: exactly one tick per frame.
constexpr float kTick = WKGuideView::kTypingInterval + 0.001f;

class WKGuideViewTest : public testing::Test {
protected:
    // The text is set before animateWord starts, and the bubble is in the scene by then, so
    // stepped frames drive its typing. With waits at 1 the bubble has an arrow child; with 0 it
    // has none.
    WKGuideView* typing(const std::string& text, int waits = 1)
    {
        WKGuideView* bubble = WKGuideView::create(0, waits, 0);
        bubble->setStr(text);
        harness_.scene()->addChild(bubble);
        bubble->animateWord();
        return bubble;
    }
    // The text shown after each of `ticks` typing steps.
    std::vector<std::string> shownOver(WKGuideView* bubble, int ticks)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < ticks; ++i) {
            harness_.stepFrame(kTick);
            shown.push_back(bubble->getWord()->getString());
        }
        return shown;
    }
    support::Harness harness_;
};

struct TypingCase {
    const char* name;
    std::string text;
    std::vector<std::string> shown;
};

class WKGuideViewTypingTest : public WKGuideViewTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(WKGuideViewTypingTest, TypesOneWholeCharacterATick)
{
    WKGuideView* bubble = typing(GetParam().text);
    // The expected list also sets the number of ticks, so the checks that follow run exactly when
    // the last character should be out.
    EXPECT_EQ(shownOver(bubble, static_cast<int>(GetParam().shown.size())), GetParam().shown);
    EXPECT_TRUE(bubble->getChildByTag(WKGuideView::kArrowTag)->isVisible());
    // The tracked copies must not pile up with the ticks: after three ticks of "ab主" there are
    // still at most two.
    EXPECT_LE(bubble->getArray()->count(), 2u);
}

// Characters are counted by their UTF-8 length: 主 takes three bytes, é two and 😀 four, yet each
// takes one tick. The byte E4 announces three bytes but ends the text, so it must come out as it
// stands, without reading past the end.
const TypingCase kTypingCases[] = {
    {"Empty", "", {""}},
    {"LettersThenAChineseCharacter", "ab主", {"a", "ab", "ab主"}},
    {"TwoAndFourByteCharacters", "é😀", {"é", "é😀"}},
    {"LoneLeadByteAtTheEnd", "a\xE4", {"a", "a\xE4"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, WKGuideViewTypingTest, testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideViewTest, TapDuringTypingCompletesTheTextAndTheNextEndsTheStep)
{
    WKGuideView* bubble = typing("主公请看");
    WKGuideManager::sharedInstance()->attachGuideNode(bubble);
    // One tick shows one of the four characters, so the first tap lands in the middle of typing.
    harness_.stepFrame(kTick);
    bubble->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(bubble->getWord()->getString(), "主公请看");
    EXPECT_TRUE(bubble->getChildByTag(WKGuideView::kArrowTag)->isVisible());
    EXPECT_EQ(bubble->getArray()->count(), 2u) << "the copies of the whole text are tracked";
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideRun());
    // Five ticks outlast the three characters that were left, so a typing timer still running
    // would have had time to show itself.
    harness_.stepFrames(5, kTick);
    EXPECT_EQ(bubble->getArray()->count(), 2u) << "typing stopped";
    bubble->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

TEST_F(WKGuideViewTest, BubbleWithoutArrowReportsTheFirstTap)
{
    WKGuideView* bubble = typing("long text", 0);
    EXPECT_EQ(bubble->getChildByTag(WKGuideView::kArrowTag), nullptr);
    WKGuideManager::sharedInstance()->attachGuideNode(bubble);
    // No frame has been stepped, so the tap ends the step before the text is typed; with an arrow
    // this first tap would only have completed it.
    bubble->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

TEST_F(WKGuideViewTest, LayoutOfEachStyleAndSide)
{
    // The first argument picks the side and the third the style, where 1 is the gold bubble.
    WKGuideView* left = WKGuideView::create(0, 1, 0);
    WKGuideView* right = WKGuideView::create(1, 1, 0);
    WKGuideView* gold = WKGuideView::create(1, 1, 1);
    EXPECT_EQ(left->getContentSize(), engine::Size(558, 202));
    EXPECT_EQ(gold->getContentSize(), engine::Size(572, 170));
    EXPECT_EQ(left->getWord()->getPosition(), engine::Point(118, 153));
    EXPECT_EQ(right->getWord()->getPosition(), engine::Point(80, 153));
    EXPECT_EQ(gold->getWord()->getPosition(), engine::Point(52, 150));
    EXPECT_EQ(left->getAvator()->getPosition(), engine::Point(58, 130));
    // The right portrait mirrors the left one across the 558 wide bubble: 558 - 58 = 500.
    EXPECT_EQ(right->getAvator()->getPosition(), engine::Point(500, 130));
    EXPECT_EQ(gold->getAvator()->getParent(), nullptr) << "the gold bubble shows no portrait";
    EXPECT_EQ(right->getChildByTag(WKGuideView::kArrowTag)->getPosition(), engine::Point(88, 0));
    EXPECT_EQ(gold->getChildByTag(WKGuideView::kArrowTag)->getPosition(), engine::Point(88, 0));
    EXPECT_TRUE(left->getSwallowsTouches());
}

struct WordCase {
    const char* name;
    int nation;
    const char* text;
    const char* parsed;
};

class WKGuideViewWordTest : public WKGuideViewTest, public testing::WithParamInterface<WordCase> {};

TEST_P(WKGuideViewWordTest, PlaceholdersBecomeNames)
{
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayername(engine::String::create("阿明"));
    player->setGeneralname(engine::String::create("关羽"));
    player->setNation(GetParam().nation);
    // parseWord takes only the text and reads names and nation from the shared player data, so the
    // player must be stored first.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    EXPECT_EQ(WKGuideView::parseWord(GetParam().text), GetParam().parsed);
}

// A placeholder is replaced wherever it occurs, not just once. Nation 0 is no nation and falls
// back to the name used for nation 2.
const WordCase kWordCases[] = {
    {"MeTwice", 1, "$me和$me", "阿明和阿明"},
    {"General", 1, "$wu来了", "关羽来了"},
    {"NoPlaceholders", 1, "你好", "你好"},
    {"NationOne", 1, "$nation", "曹操"},
    {"NationTwo", 2, "$nation", "刘备"},
    {"NationThree", 3, "$nation", "孙权"},
    {"NoNation", 0, "$nation", "刘备"},
};

INSTANTIATE_TEST_SUITE_P(Words, WKGuideViewWordTest, testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
