/*
 * Checks the milestone pictures, the combo entries and the score bar of the daily tab. The tests
 * mostly build one control, give it its keys and index, put it on the scene and hand it a small
 * parsed dictionary through reloadData, with no request involved. The claim test is the one that
 * opens the tab and goes through the page. The controls remember what an earlier reload showed, so
 * the order of the reloadData calls in a test decides which blink or animation runs.
 */
#include "tasks/WKScoreListPic.h"

#include "tasksFixture.h"
#include "core/XmlParser.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "tasks/WKComboPic.h"
#include "tasks/WKScoreProgressBar.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

const std::string kRenwu = "ui/ccbResources/renwu/";

// Adds the root element, since an XML document has exactly one and the callers pass bare fields.
// Null when the text does not parse.
engine::Dictionary* parsed(const std::string& xml)
{
    XmlParser parser;
    return parser.parse("<results>" + xml + "</results>") ? parser.getDictionary() : nullptr;
}

// The ladder's lists with the given claim flags and score.
engine::Dictionary* ladder(const char* flags, int score, const char* pictures = "libao1,libao2,libao3,libao4")
{
    // Place i of each list belongs to milestone i: index 1 reads 200, libao2, 金币10 and the second
    // flag. The flags are split by colons, the other lists by commas.
    return parsed(std::string("<scorelist>100,200,300,400</scorelist><scorelistpic>") + pictures +
                  "</scorelistpic><scorerewardstrlist>银币1000,金币10,粮食500,玉石20</scorerewardstrlist>"
                  "<scorerewardlist>" + flags + "</scorerewardlist><score>" + std::to_string(score) + "</score>");
}

// The daily tab in its list form, with the ladder's and the combo's controls of its layout.
class ScorePicturesTest : public taskstest::TasksFixture {
protected:
    ScorePicturesTest() : TasksFixture({})
    {
        player()->setPlayerlevel(45);
        for (const char* name : {"meirirenwu", "meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_anniukongjian"}) {
            EXPECT_TRUE(layouts_.write(std::string("ui/") + name, fixtureText(std::string("list/") + name + ".json")));
        }
    }

    WKPanelPage* openWith(const char* pageData)
    {
        answer("getPerdayTask", pageData);
        WKTabPanel* panel = openTab("task.meiri");
        WKPanelPage* page = panel ? panel->getContentView() : nullptr;
        // The milestone control is what these tests need from the page, so a page without it is
        // reported as null, like a tab that did not open.
        if (!page || !page->controlByName("milestone2", -1)) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);  // the panel has grown to its size
        return page;
    }

    // A milestone control of its own at `index`, on the scene.
    WKScoreListPic* milestone(int index)
    {
        WKScoreListPic* made = WKScoreListPic::create();
        // The four keys name the thresholds, the pictures, the claim flags and the score. The
        // reward texts are not among them, though the messages show them.
        made->setKeys(componentsOfString("scorelist,scorelistpic,scorerewardlist,score", ","));
        made->setIndex(index);
        // The control has to be on the scene for its blinks and timers to advance with stepFrame.
        harness_.scene()->addChild(made);
        return made;
    }

    static engine::Sprite* frameOf(WKScoreListPic* picture) { return picture->getPicFrame(); }

    // An open milestone carries its picture as a button inside the frame, a claimed one as a plain
    // sprite. Null therefore also means that there is nothing to press.
    static WKButton* buttonOf(WKScoreListPic* picture)
    {
        engine::Sprite* frame = picture->getPicFrame();
        if (!frame) return nullptr;
        for (engine::Node* child : frame->getChildren()) {
            if (auto* button = dynamic_cast<WKButton*>(child)) return button;
        }
        return nullptr;
    }

    // A missing button gives an empty string too, so a test for an absent title must check the
    // button first.
    static std::string titleOf(WKButton* button)
    {
        auto* title = button ? dynamic_cast<engine::LabelTTF*>(button->getTitleLabel()) : nullptr;
        return title ? title->getString() : "";
    }
};

// --- Milestones ---

TEST_F(ScorePicturesTest, ClaimedMilestoneIsGreyEvenBelowItsThreshold)
{
    WKScoreListPic* second = milestone(1);
    // The score of 50 is far below this milestone's 200, yet its flag of 1 decides: a claimed
    // milestone is grey whatever the score.
    second->reloadData(ladder("1:1:0:0", 50));
    ASSERT_NE(frameOf(second), nullptr);
    EXPECT_TRUE(shows(frameOf(second), kRenwu + "renwu_pic_hui_zhengji.png"));
    ASSERT_EQ(frameOf(second)->getChildren().size(), 1u);
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(frameOf(second)->getChildren()[0]), kRenwu + "renwu_pic_libao2_hui.png"));
    EXPECT_EQ(second->getAllowClick(), nullptr);
    EXPECT_FALSE(second->isClickable());
}

TEST_F(ScorePicturesTest, ReachedMilestoneGetsTheHighlightAndAClaimTitle)
{
    WKScoreListPic* second = milestone(1);
    // A score equal to the threshold counts as reached. The next test has 299 against 300, one
    // short, which does not.
    second->reloadData(ladder("1:0:0:0", 200));
    EXPECT_TRUE(second->isClickable());
    ASSERT_NE(second->getAllowClick(), nullptr);
    EXPECT_TRUE(shows(second->getAllowClick(), kRenwu + "renwu_pic_zhengjidacheng.png"));
    EXPECT_TRUE(shows(frameOf(second), kRenwu + "renwu_pic_zhengji.png"));
    WKButton* button = buttonOf(second);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(72, 80));  // renwu_pic_libao2.png
    EXPECT_EQ(titleOf(button), "领取");
    EXPECT_EQ(second->getFloatMsg()->getString(), "200政绩 领取金币10");
}

TEST_F(ScorePicturesTest, UnreachedMilestoneShowsItsButtonWithoutTitle)
{
    WKScoreListPic* third = milestone(2);
    third->reloadData(ladder("1:0:0:0", 299));
    EXPECT_FALSE(third->isClickable());
    EXPECT_EQ(third->getAllowClick(), nullptr);
    ASSERT_NE(buttonOf(third), nullptr);
    EXPECT_EQ(titleOf(buttonOf(third)), "");
}

TEST_F(ScorePicturesTest, PictureNamesThatAreNoPlainNamesShowNoPicture)
{
    // The second name is the one under test. It climbs out of the folder, holds a space, a slash
    // or a dot, runs to 66 letters, or is empty.
    for (const char* names : {"a,../../secret,c,d", "a,x y,c,d", "a,b/c,c,d", "a,b.png,c,d",
                              "a,abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn,c,d", "a,,c,d"}) {
        SCOPED_TRACE(names);
        WKScoreListPic* second = milestone(1);
        second->reloadData(ladder("0:0:0:0", 50, names));
        ASSERT_NE(frameOf(second), nullptr);
        EXPECT_EQ(buttonOf(second), nullptr);
        // The claimed state takes its grey picture from the same name, so it has to refuse it as
        // well. The frame itself is still drawn.
        second->reloadData(ladder("1:1:0:0", 50, names));
        EXPECT_TRUE(frameOf(second)->getChildren().empty());
    }
}

TEST_F(ScorePicturesTest, IndexPastTheListsShowsTheClosedFrameAlone)
{
    WKScoreListPic* sixth = milestone(5);
    // Index 5 is past the four thresholds and the two flags. If a missing threshold were read as
    // 0, the score of 900 would count as reached; instead the message just lacks its number and
    // its reward.
    sixth->reloadData(ladder("0:0", 900));
    ASSERT_NE(frameOf(sixth), nullptr);
    EXPECT_TRUE(shows(frameOf(sixth), kRenwu + "renwu_pic_hui_zhengji.png"));
    EXPECT_TRUE(frameOf(sixth)->getChildren().empty());
    EXPECT_EQ(sixth->getFloatMsg()->getString(), "政绩 领取");
}

TEST_F(ScorePicturesTest, FewerThanFourKeysDrawNothing)
{
    WKScoreListPic* picture = WKScoreListPic::create();
    picture->setKeys(componentsOfString("scorelist,scorelistpic,scorerewardlist", ","));
    // The data is complete and only the score key is left out, so the empty result comes from the
    // number of keys.
    picture->reloadData(ladder("0:0:0:0", 500));
    EXPECT_EQ(frameOf(picture), nullptr);
    EXPECT_TRUE(picture->getChildren().empty());
}

TEST_F(ScorePicturesTest, HighlightBlinksAtOnceOnTheFirstLoadLateOnALaterOneAndOnceOnly)
{
    WKScoreListPic* first = milestone(0);
    first->reloadData(ladder("0:0:0:0", 150));
    engine::Sprite* highlight = first->getAllowClick();
    ASSERT_NE(highlight, nullptr);
    // On a first load the fade starts at once: transparent now, full 0.3 s later.
    EXPECT_EQ(highlight->getOpacity(), 0);
    harness_.stepFrame(0.3f);
    EXPECT_EQ(highlight->getOpacity(), 255);  // the first fade in

    WKScoreListPic* second = milestone(1);
    second->reloadData(ladder("1:0:0:0", 150));  // loaded, not reached
    second->reloadData(ladder("1:0:0:0", 200));  // reached on a later reload
    highlight = second->getAllowClick();
    // Here the milestone was loaded unreached before, so the blink waits: still transparent after
    // 2.9 s and full by 3.3 s, which fits a pause of 3 s and the same 0.3 s fade.
    harness_.stepFrame(2.9f);
    EXPECT_EQ(highlight->getOpacity(), 0);
    harness_.stepFrame(0.4f);
    EXPECT_EQ(highlight->getOpacity(), 255);

    // The milestone is highlighted already, so a further reload keeps it at full opacity and
    // starts no action.
    second->reloadData(ladder("1:0:0:0", 210));
    EXPECT_EQ(second->getAllowClick()->getOpacity(), 255);
    EXPECT_EQ(second->getAllowClick()->getNumberOfRunningActions(), 0u);
}

TEST_F(ScorePicturesTest, UnreachedTapShowsTheBubbleOnceForASecond)
{
    WKScoreListPic* third = milestone(2);
    third->reloadData(ladder("1:0:0:0", 120));
    engine::Scale9Sprite* bubble = third->getPromptMsg();
    ASSERT_NE(bubble, nullptr);
    ASSERT_FALSE(bubble->getChildren().empty());
    auto* label = dynamic_cast<engine::LabelTTF*>(bubble->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "达到300政绩\n奖励粮食500");
    EXPECT_EQ(bubble->getContentSize(), engine::Size(label->getContentSize().width + 27, 63));
    EXPECT_FALSE(bubble->isVisible());

    // The second press comes at 0.6 s and the last check at 1.1 s. Had that press restarted the
    // bubble, it would stay up until 1.6 s, so finding it hidden shows that the first second ran
    // on undisturbed.
    third->buttonTapped(buttonOf(third), engine::kControlEventTouchDown);
    EXPECT_TRUE(bubble->isVisible());
    harness_.stepFrame(0.6f);
    third->buttonTapped(buttonOf(third), engine::kControlEventTouchDown);
    harness_.stepFrame(0.5f);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(ScorePicturesTest, TouchDownOnAReachedMilestoneClaimsThroughThePage)
{
    WKPanelPage* page = openWith("dailyChosen.xml");  // score 200: the second milestone is reached
    ASSERT_NE(page, nullptr);
    auto* second = dynamic_cast<WKScoreListPic*>(page->controlByName("milestone2", -1));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->isClickable());
    WKButton* button = buttonOf(second);
    ASSERT_NE(button, nullptr);
    answer("getPerdayTaskReward", "dailyOffers.xml");
    // The middle of the 72 by 80 button, converted because touches are given in world coordinates.
    const engine::Point centre = button->convertToWorldSpace(engine::Point(36, 40));
    harness_.touchBegan(1, centre.x, centre.y);
    // Delivered while the finger is still down, which proves that the claim goes out on the press
    // and not on the release.
    deliver(2);
    harness_.touchEnded(1, centre.x, centre.y);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data",
                                    "task!getPerdayTaskReward?rewardId=2&#getPerdayTaskReward"));
    EXPECT_THAT(floatingTexts(), ElementsAre("200政绩 领取金币10"));
    EXPECT_FALSE(second->isClickable());  // the reply's score of 120
}

// --- Combo entries ---

struct ComboCase {
    const char* name;
    const char* key;
    const char* data;
    int index;
    const char* icon;  // null: none
    bool doneFrame;
};

// An entry is a type, a colon and a flag, so index 1 of "1:0,3:1" is type 3, done. An empty entry
// keeps its place: index 1 of "1:0,,2:1" is the gap and not "2:1". Type 5 has no icon but still
// gets the done frame, so the two are decided separately. The keys "task.type" and "type" give a
// type without a flag, and the state of 1 beside the task does not make it done.
const ComboCase kComboCases[] = {
    {"DoneEntryShowsItsIconOverTheDoneFrame", "combo", "<combo>1:0,3:1</combo>", 1, "renwu_pic_jinbi.png", true},
    {"OpenEntryShowsItsIconAlone", "combo", "<combo>1:0,3:0</combo>", 1, "renwu_pic_jinbi.png", false},
    {"TwoDigitTypeReadsItsSecondDigitAsTheFlag", "combo", "<combo>12:1</combo>", 0, "renwu_pic_bishou.png", false},
    {"ShortEntryShowsTheBaseAlone", "combo", "<combo>1:0,3</combo>", 1, nullptr, false},
    {"EmptyEntryShowsTheBaseAlone", "combo", "<combo>1:0,,2:1</combo>", 1, nullptr, false},
    {"IndexPastTheEntriesShowsTheBaseAlone", "combo", "<combo>1:0</combo>", 3, nullptr, false},
    {"TypeOutsideOneToFourHasNoIcon", "combo", "<combo>5:1</combo>", 0, nullptr, true},
    {"TaskType", "task.type", "<state>1</state><task><id>9</id><type>4</type></task>", 0, "renwu_pic_shuangdao.png", false},
    {"PlainType", "type", "<type>2</type>", 0, "renwu_pic_chutou.png", false},
};

class WKComboPicTest : public ScorePicturesTest, public testing::WithParamInterface<ComboCase> {};

TEST_P(WKComboPicTest, EntryShowsItsTypeAndState)
{
    WKComboPic* combo = WKComboPic::create();
    combo->setKey(GetParam().key);
    combo->setIndex(GetParam().index);
    harness_.scene()->addChild(combo);
    combo->reloadData(parsed(GetParam().data));
    engine::Sprite* base = combo->getPicFrame();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(shows(base, kRenwu + "renwu_pic_mubiaodi.png"));
    EXPECT_EQ(combo->getWanchengPic() != nullptr, GetParam().doneFrame);
    engine::Sprite* icon = nullptr;
    for (engine::Node* child : base->getChildren()) {
        // Whatever is not the done frame is taken for the icon. With no done frame the comparison
        // is against null and lets each child through.
        if (child != combo->getWanchengPic()) icon = dynamic_cast<engine::Sprite*>(child);
    }
    if (GetParam().icon) {
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(shows(icon, kRenwu + GetParam().icon));
        EXPECT_EQ(icon->getPosition(), engine::Point(9, 11));
    } else {
        EXPECT_EQ(icon, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, WKComboPicTest, testing::ValuesIn(kComboCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScorePicturesTest, DoneFrameCyclesEveryThirdOfASecondUntilItGoes)
{
    WKComboPic* combo = WKComboPic::create();
    combo->setKey("combo");
    harness_.scene()->addChild(combo);
    combo->reloadData(parsed("<combo>2:1</combo>"));
    combo->reloadData(parsed("<combo>2:1</combo>"));  // a second reload schedules no second loop
    std::vector<int> frames;
    // The counter runs 1, 2, 3 and round again, one step per 0.3 s. Two loops at once would move
    // it by two each time.
    for (int i = 0; i < 4; ++i) {
        harness_.stepFrame(0.3f);
        frames.push_back(combo->getFrameCounter());
    }
    EXPECT_THAT(frames, ElementsAre(2, 3, 1, 2));
    EXPECT_TRUE(shows(combo->getWanchengPic(), kRenwu + "renwu_pic_wanchengkuang2.png"));

    // The done frame goes with this reload and the loop has to end with it: the counter stays at 2
    // over two more steps.
    combo->reloadData(parsed("<combo>2:0</combo>"));
    harness_.stepFrame(0.3f);
    harness_.stepFrame(0.3f);
    EXPECT_EQ(combo->getFrameCounter(), 2);
}

// --- The score bar ---

TEST(WKScoreProgressBarLengthTest, ScoresMapOntoTheFixedScale)
{
    struct Case { int score; int length; };
    // The scale is made of stretches, so some scores sit on both sides of a join, such as 450 and
    // 451. Zero and below give 0, and from 900 on the length stays at 498. The last score is the
    // largest int, where a multiplication done in int ahead of that cap would overflow.
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 5}, {300, 162}, {301, 160}, {450, 228}, {451, 228},
                          {550, 296}, {700, 364}, {800, 432}, {900, 498}, {5000, 498}, {2147483647, 498}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(WKScoreProgressBar::lengthForScore(c.score), c.length);
    }
}

TEST_F(ScorePicturesTest, BarIsSetOnItsFirstLoadAndAnimatesChangesFromZeroAfterANonPositiveScore)
{
    WKScoreProgressBar* bar = WKScoreProgressBar::create();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getBar(), nullptr);
    bar->setKey("score");
    harness_.scene()->addChild(bar);
    // The first load has no earlier length to move from, so the bar is set directly and no action
    // runs.
    bar->reloadData(parsed("<score>300</score>"));
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 32.727272f);  // 162 of 495
    EXPECT_EQ(bar->getBar()->getNumberOfRunningActions(), 0u);

    // A score of 0 leaves the drawn percentage alone but records a length of 0, and the next
    // animation starts from the recorded length.
    bar->reloadData(parsed("<score>0</score>"));
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 32.727272f);
    EXPECT_EQ(bar->getLastLength(), 0);

    bar->reloadData(parsed("<score>900</score>"));
    EXPECT_EQ(bar->getBar()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(bar->getChildByTag(WKScoreProgressBar::kGlowTag)->getNumberOfRunningActions(), 1u);
    // The target is 498 / 495 = 100.606 percent and the run takes 1 s, so half of it is 50.303.
    // Starting from the 32.727 still on display would give 66.667 here, which is how this check
    // tells the two apart.
    harness_.stepFrame(0.5f);
    EXPECT_NEAR(bar->getBar()->getPercentage(), 50.30303f, 0.01f);  // halfway from 0 to 498 of 495
    harness_.stepFrame(0.6f);
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 100);  // 100.6 asked, the timer holds at full
}

}  // namespace
