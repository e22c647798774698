/*
 * Checks the daily task tab: what it displays for its page data, the ladder of score rewards, and
 * the commands its buttons send. The page data selects one of three displays, namely a row of
 * offers, one chosen task or an all-done picture, and each is built into the page's panel with
 * children tagged from 0. The same data goes through a step that finds the next score milestone
 * and writes the result back into it for the layout to show. Choosing a task or claiming a reward
 * asks for the page data again, whereas a failed command leaves the display as it was. Some tests
 * skip the server and hand parsed data straight to the page's methods.
 */
#include "tasks/WKMeiriPage.h"

#include "tasksFixture.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "framework/WKDetailPanel.h"
#include "tasks/WKMeiriNeiRong1View.h"
#include "tasks/WKMeiriNeiRong2View.h"
#include "tasks/dailyTaskCells.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Folder of the task pictures, put before the bare file names when a sprite's image is compared.
constexpr const char* kRenwu = "ui/ccbResources/renwu/";

engine::Dictionary* parsed(const std::string& xml)
{
    // The parser is gone once this returns while the tests go on using the dictionary, so the
    // result must not depend on the parser. Text that cannot be parsed gives null.
    XmlParser parser;
    return parser.parse(xml) ? parser.getDictionary() : nullptr;
}

class WKMeiriPageTest : public taskstest::TasksFixture {
protected:
    WKMeiriPageTest() : TasksFixture({"meirirenwu", "meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_jiangli"})
    {
        player()->setPlayerlevel(45);
    }

    // The daily tab opened and its page data answered with the fixture.
    WKMeiriPage* openWith(const char* pageData)
    {
        // The answer has to be up before the tab opens, since opening it already sends the
        // request.
        answer("getPerdayTask", pageData);
        WKTabPanel* panel = openTab("task.meiri");
        auto* page = panel ? dynamic_cast<WKMeiriPage*>(panel->getContentView()) : nullptr;
        if (!page) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);  // the panel has grown to its size
        return page;
    }

    static engine::Sprite* spriteOf(engine::Node* parent, int tag)
    {
        // Null for a missing parent, an unknown tag or a node that is no sprite, so a test can
        // chain it onto a child look-up.
        return parent ? dynamic_cast<engine::Sprite*>(parent->getChildByTag(tag)) : nullptr;
    }

    static std::string rootValue(WKMeiriPage* page, const char* key)
    {
        // "?" stands for a page without data, to tell that apart from a value that is there but
        // empty.
        return page->getRootDict() ? page->getRootDict()->valueForKey(key)->getString() : "?";
    }
};

// --- The three displays ---

TEST_F(WKMeiriPageTest, FourOffersGiveFourCells185Apart)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    WKSubView* panel = page->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), engine::Point(35, 170));
    EXPECT_EQ(panel->getContentSize(), engine::Size(840, 240));
    std::vector<std::string> cells;
    for (int j = 0; j < 4; ++j) {
        // The cell's class tells the displays apart: offers use this one, a chosen task uses
        // WKMeiriNeiRong2View.
        auto* cell = dynamic_cast<WKMeiriNeiRong1View*>(panel->getChildByTag(j));
        ASSERT_NE(cell, nullptr) << j;
        engine::Dictionary* task = cell->getRootDict();
        // The upgrade price and the wanted type are read from each cell's own task, so the page
        // must have put them into all four. The x positions are the index times 185, so cell 3
        // stands at 555.
        cells.push_back(cell->getName() + " " + std::to_string(int(cell->getPosition().x)) + " " +
                        task->valueForKey("upgradetaskgold")->getString() + " " + task->valueForKey("best_type")->getString());
    }
    EXPECT_THAT(cells, ElementsAre("cell0 0 10 4", "cell1 185 10 4", "cell2 370 10 4", "cell3 555 10 4"));
    // These two nodes go with the offers only, and the tests of the other displays expect them
    // hidden.
    EXPECT_TRUE(page->getChildByTag(201)->isVisible());
    EXPECT_TRUE(page->getChildByTag(202)->isVisible());
}

TEST_F(WKMeiriPageTest, OfferedCellsDrawQualityFramePictureAndComboMarker)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getPanel(), nullptr);
    struct Expected { const char* frame; const char* picture; bool marker; };
    // The combo 2:1,4:0,1:0 needs type 4 next; "征收3" is task text 5 only at quality 3.
    const Expected expected[] = {
        {"renwu_pic_kuang2.png", "renwu_pic_1.png", false},
        {"renwu_pic_kuang3.png", "renwu_pic_5.png", true},
        {"renwu_pic_kuang2.png", "renwu_pic_10.png", true},
        {"renwu_pic_kuang1.png", "renwu_pic_7.png", false},
    };
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        engine::Node* cell = page->getPanel()->getChildByTag(j);
        // In a cell tag 100 is the frame, 101 the picture and 102 the combo marker. The frame's
        // number follows the task's quality.
        EXPECT_TRUE(shows(spriteOf(cell, 100), std::string(kRenwu) + expected[j].frame));
        EXPECT_TRUE(shows(spriteOf(cell, 101), std::string(kRenwu) + expected[j].picture));
        ASSERT_NE(spriteOf(cell, 102), nullptr);
        // The marker node exists in all four cells and is only shown or hidden, so its absence
        // would be a fault in the layout and not a "no".
        EXPECT_EQ(spriteOf(cell, 102)->isVisible(), expected[j].marker);
    }
}

TEST_F(WKMeiriPageTest, ChosenTaskGetsOneCellWithThePriceAndNoMarkerOnceTheComboIsDone)
{
    WKMeiriPage* page = openWith("dailyChosen.xml");
    ASSERT_NE(page, nullptr);
    WKSubView* panel = page->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), engine::Point(20, 100));
    EXPECT_EQ(panel->getContentSize(), engine::Size(850, 360));
    auto* cell = dynamic_cast<WKMeiriNeiRong2View*>(panel->getChildByTag(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(cell->getRootDict()->valueForKey("donegold")->getString(), "20");
    // A finished combo leaves no type wanted, written as "0", and so the marker stays hidden.
    EXPECT_EQ(cell->getRootDict()->valueForKey("best_type")->getString(), "0");
    EXPECT_FALSE(spriteOf(cell, 102)->isVisible());
    EXPECT_FALSE(page->getChildByTag(201)->isVisible());
    EXPECT_FALSE(page->getChildByTag(202)->isVisible());
}

TEST_F(WKMeiriPageTest, AllDoneShowsTheCentredPictureAndTheFinishedLadder)
{
    WKMeiriPage* page = openWith("dailyAllDone.xml");
    ASSERT_NE(page, nullptr);
    // Tag 0 holds a sprite here, where the other two displays have a cell under the same tag.
    engine::Sprite* done = spriteOf(page->getPanel(), 0);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(shows(done, std::string(kRenwu) + "renwu_pic_renwuwancheng.png"));
    EXPECT_EQ(done->getPosition(), engine::Point(410, 248));
    EXPECT_FALSE(page->getChildByTag(201)->isVisible());
    // With all tasks done the ladder's usual nodes give way to the one with tag 1103.
    for (int tag : {1100, 100, 1101, 1102}) EXPECT_FALSE(page->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(page->getChildByTag(1103)->isVisible());
}

TEST_F(WKMeiriPageTest, OffersWithoutAnyTaskDictionaryShowAnEmptyPanel)
{
    WKMeiriPage* page = openWith("dailyClaimed.xml");  // "remainnum" missing reads 0: all done
    ASSERT_NE(page, nullptr);
    // Two tasks remain, but the task element is plain text and not a dictionary, so no cell can be
    // made. The panel held the all-done picture before, so its being empty also shows that the old
    // display was cleared.
    page->analyseDict(parsed("<results><remainnum>2</remainnum><task>31</task></results>"));
    ASSERT_NE(page->getPanel(), nullptr);
    EXPECT_TRUE(page->getPanel()->getChildren().empty());
}

// --- The score ladder ---

struct MilestoneCase {
    const char* name;
    const char* extra;  // elements added to the page data
    // Place of the milestone in the lists, counted from 1.
    const char* rewardid;
    const char* zhengji;
    const char* awardPic;
    const char* awardStr;
    // Stands for both signs of a reward ready to claim: "have_award" set to "1" and a running
    // highlight.
    bool reached;
};

// The next milestone is the first flag that reads 0. Flags 1:1:0:0 give number 3, and a score of
// 120 is below its 300, so it is not reached. Without flags the first one counts, and 120 passes
// its 100. When all are claimed the last one stays. A fifth flag points past the four texts, so
// they read empty and even a score of 900 reaches nothing.
const MilestoneCase kMilestoneCases[] = {
    {"FirstUnclaimedIsNext", "<scorerewardlist>1:1:0:0</scorerewardlist><score>120</score>", "3", "300", "libao3",
     "粮食500", false},
    {"AllClaimedKeepTheLast", "<scorerewardlist>1:1:1:1</scorerewardlist><score>120</score>", "4", "400", "libao4",
     "玉石20", false},
    {"NoFlagsTakeTheFirst", "<score>120</score>", "1", "100", "libao1", "银币1000", true},
    {"ScoreEqualToTheThresholdIsReached", "<scorerewardlist>1:0:0:0</scorerewardlist><score>200</score>", "2", "200",
     "libao2", "金币10", true},
    {"FlagsPastTheListsReadEmpty", "<scorerewardlist>1:1:1:1:0</scorerewardlist><score>900</score>", "5", "", "", "",
     false},
};

class WKMeiriPageMilestoneTest : public WKMeiriPageTest, public testing::WithParamInterface<MilestoneCase> {};

TEST_P(WKMeiriPageMilestoneTest, NextMilestoneIsWrittenForTheLayout)
{
    // This only supplies a living page. It must leave the highlight at rest, or the cases that
    // reach nothing would find an action running.
    WKMeiriPage* page = openWith("dailyClaimed.xml");
    ASSERT_NE(page, nullptr);
    engine::Dictionary* data = parsed(std::string("<results><scorelist>100,200,300,400</scorelist>"
                                                  "<scorelistpic>libao1,libao2,libao3,libao4</scorelistpic>"
                                                  "<scorerewardstrlist>银币1000,金币10,粮食500,玉石20</scorerewardstrlist>") +
                                      GetParam().extra + "</results>");
    ASSERT_NE(data, nullptr);
    // Called directly, so the case's data meets the ladder code without the rest of the page data
    // being needed.
    page->analyseZhengji(data);
    // The results are written into the dictionary that was passed in, next to the lists they came
    // from.
    EXPECT_EQ(data->valueForKey("rewardid")->getString(), GetParam().rewardid);
    EXPECT_EQ(data->valueForKey("zhengji")->getString(), GetParam().zhengji);
    EXPECT_EQ(data->valueForKey("award_pic")->getString(), GetParam().awardPic);
    EXPECT_EQ(data->valueForKey("award_str")->getString(), GetParam().awardStr);
    EXPECT_EQ(page->getReward()->getString(), GetParam().awardStr);
    // The key is not written for a milestone out of reach, or is written empty. Both read as ""
    // here.
    EXPECT_EQ(data->valueForKey("have_award")->getString(), GetParam().reached ? "1" : "");
    EXPECT_EQ(page->getChildByTag(100)->getNumberOfRunningActions() > 0, GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Ladders, WKMeiriPageMilestoneTest, testing::ValuesIn(kMilestoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMeiriPageTest, ReachedMilestoneBlinksThreeTimesAndStaysShown)
{
    WKMeiriPage* page = openWith("dailyChosen.xml");  // score 200 of 200
    ASSERT_NE(page, nullptr);
    engine::Node* highlight = page->getChildByTag(100);
    // Two rounds of fade in 0.3, pause 0.2, fade out 0.2, pause 0.1, then a last fade in; the
    // first 0.3 s went by while the panel grew.
    EXPECT_EQ(highlight->getOpacity(), 255);
    // One round lasts 0.3 + 0.2 + 0.2 + 0.1 = 0.8 s, so this step ends exactly with the first
    // round, faded out.
    harness_.stepFrame(0.5f);
    EXPECT_EQ(highlight->getOpacity(), 0);
    // The second round ends at 1.6 s and the last fade in at 1.9 s. This step reaches 2.1 s, by
    // which time nothing may be running.
    harness_.stepFrame(1.3f);
    EXPECT_EQ(highlight->getOpacity(), 255);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(rootValue(page, "have_award"), "1");
}

// --- Buttons and replies ---

TEST_F(WKMeiriPageTest, ChoosingAnOfferSendsItsIdAndReloadsThePage)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    // The dotted name first picks the cell and then the control inside it.
    auto* choose = dynamic_cast<WKButton*>(page->controlByName("cell1.choose", -1));
    ASSERT_NE(choose, nullptr);
    answerWith("choosePerdayTask", "<results><state>1</state></results>");
    // The reload is answered with a chosen task, so the display has to change from offers to the
    // single cell.
    answer("getPerdayTask", "dailyChosen.xml");
    tap(choose);
    deliver(2);
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "task!choosePerdayTask?taskId=32&#choosePerdayTask",
                                    "task!getPerdayTask?#page data"));
    // Tag 0 held an offer cell before, so the new class proves that the panel was rebuilt.
    EXPECT_NE(dynamic_cast<WKMeiriNeiRong2View*>(page->getPanel()->getChildByTag(0)), nullptr);
}

TEST_F(WKMeiriPageTest, CompletionAnnouncesTheRewardAndWritesTheThreeResultTexts)
{
    WKMeiriPage* page = openWith("dailyChosen.xml");
    ASSERT_NE(page, nullptr);
    auto* cell = dynamic_cast<WKSubView*>(page->getPanel()->getChildByTag(0));
    ASSERT_NE(cell, nullptr);
    auto* done = dynamic_cast<WKButton*>(cell->getControls()->objectForKey("done"));
    ASSERT_NE(done, nullptr);
    answer("donePerdayTask", "dailyDone.xml");
    tap(done);
    deliver(2);
    // Only the main line floats up. The extra gain and the combo are written as texts into the
    // page's data.
    EXPECT_THAT(floatingTexts(), ElementsAre("任务完成 政绩+25"));
    EXPECT_EQ(rootValue(page, "ewai"), "额外获得 银币500");
    EXPECT_EQ(rootValue(page, "zhengji"), "任务完成 政绩+25");
    EXPECT_EQ(rootValue(page, "combo"), "笼络民心 获得50政绩奖励");
}

TEST_F(WKMeiriPageTest, CompletionWithoutExtraOrComboWritesThemEmpty)
{
    WKMeiriPage* page = openWith("dailyChosen.xml");
    ASSERT_NE(page, nullptr);
    // Neither an extra gain nor a combo counts here: "TRUE" in capitals is not taken as a finished
    // combo, and the stale "ewai" must be overwritten. The reply names no score, so the 25
    // announced below comes from elsewhere than this reply.
    engine::Dictionary* reply = parsed("<results><combodone>TRUE</combodone><ewai>old</ewai></results>");
    page->__requestDidFinish("donePerdayTask", reply, nullptr);
    EXPECT_EQ(reply->valueForKey("ewai")->getString(), "");
    EXPECT_EQ(reply->valueForKey("combo")->getString(), "");
    EXPECT_THAT(floatingTexts(), ElementsAre("任务完成 政绩+25"));
}

TEST_F(WKMeiriPageTest, ClaimingTheReachedMilestoneAnnouncesItsRewardWithItsIcon)
{
    WKMeiriPage* page = openWith("dailyChosen.xml");
    ASSERT_NE(page, nullptr);
    auto* claim = dynamic_cast<WKButton*>(page->controlByName("claim", -1));
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->isVisible());
    // The claim's reply must not be confused with the page data: the reload is seen below only as
    // a request and is not delivered.
    answer("getPerdayTaskReward", "dailyClaimed.xml");
    tap(claim);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data",
                                    "task!getPerdayTaskReward?rewardId=2&#getPerdayTaskReward",
                                    "task!getPerdayTask?#page data"));
    // The reward is read from the main scene's message batch because the floating text alone would
    // not show its icon.
    engine::Array* batch = main_->getMessageArr();
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->count(), 1u);
    auto* message = static_cast<WKFloatingMessageInfo*>(batch->objectAtIndex(0));
    EXPECT_EQ(message->getMessage()->getString(), "获得金币10");
    ASSERT_NE(message->getIcon(), nullptr);
    EXPECT_NE(message->getIcon()->getString(), "");
}

TEST_F(WKMeiriPageTest, AllRewardsButtonOpensTheLadderWithEveryMilestone)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    tap(page->getChildByTag(WKMeiriPage::kAllRewardsButtonTag));
    WKDetailPanel* panel = nullptr;
    // The ladder opens on the main scene's panel layer, outside the page.
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* detail = dynamic_cast<WKDetailPanel*>(child)) panel = detail;
    }
    ASSERT_NE(panel, nullptr);
    // The comma-separated lists are spread over numbered keys counted from 1, so the third
    // milestone is score3, pic3 and str3.
    EXPECT_EQ(support::compactJson(panel->getInfo()),
              R"({"score1":"100","pic1":"libao1","str1":"银币1000","score2":"200","pic2":"libao2","str2":"金币10",)"
              R"("score3":"300","pic3":"libao3","str3":"粮食500","score4":"400","pic4":"libao4","str4":"玉石20"})");
}

TEST_F(WKMeiriPageTest, CellLookUpsFindNothingBeforeThePageDataAndPastTheCells)
{
    installLayout("meirirenwu");
    // Built without a tab, so no page data is asked and the look-ups run before any panel has been
    // filled.
    auto* page = dynamic_cast<WKMeiriPage*>(WKPanelPage::create("ui/meirirenwu"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->controlByName("cell0", -1), nullptr);
    EXPECT_EQ(page->controlByName("cell0.choose", -1), nullptr);
    page->analyseDict(reply("dailyOffers.xml"));
    // The second argument differs from the -1 used elsewhere, and the cell must be found all the
    // same.
    EXPECT_NE(dynamic_cast<WKMeiriNeiRong1View*>(page->controlByName("cell3", 2)), nullptr);
    EXPECT_NE(dynamic_cast<WKButton*>(page->controlByName("cell3.upgrade", -1)), nullptr);
    // Four offers make cell0 to cell3, so this is the first name past the end.
    EXPECT_EQ(page->controlByName("cell4", -1), nullptr);
    EXPECT_EQ(page->controlByName("cell3.nothing", -1), nullptr);
    // A name that does not start with a cell must still reach the page's own controls.
    EXPECT_NE(page->controlByName("claim", -1), nullptr);
}

TEST_F(WKMeiriPageTest, RaisingAQualityAsksThePriceAndSendsOnlyWhenAccepted)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    auto* upgrade = dynamic_cast<WKButton*>(page->controlByName("cell1.upgrade", -1));
    ASSERT_NE(upgrade, nullptr);
    tap(upgrade);
    // The 10 is the upgrade price that the page put into the cell's task.
    EXPECT_THAT(alertTexts(), ElementsAre("花费10金币提升任务等级。"));
    EXPECT_TRUE(noRequestBeyond(1));
    WKAlertPanel* question = lastAlert();
    ASSERT_NE(question, nullptr);
    harness_.stepFrame(0.3f);
    tap(question->getChildByTag(WKAlertPanel::kCancelTag));
    harness_.stepFrame(0.3f);
    EXPECT_TRUE(noRequestBeyond(1));
    // Declining must leave the button usable, and the second tap below depends on it.
    EXPECT_TRUE(upgrade->isEnabled());

    answer("upgradePerdayTask", "dailyOffers.xml");
    answer("getPerdayTask", "dailyOffers.xml");
    tap(upgrade);
    question = lastAlert();
    ASSERT_NE(question, nullptr);
    harness_.stepFrame(0.3f);
    tap(question->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    EXPECT_EQ(sent().at(1), "task!upgradePerdayTask?taskId=32&#upgradePerdayTask");
}

class WKMeiriPageFailureTest : public WKMeiriPageTest, public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKMeiriPageFailureTest, FailedCommandIsShownOnceAndTheDisplayStays)
{
    WKMeiriPage* page = openWith("dailyOffers.xml");
    ASSERT_NE(page, nullptr);
    // Kept to compare the panel itself later: the same pointer means that the cells were not
    // rebuilt.
    WKSubView* cells = page->getPanel();
    auto* upgrade = dynamic_cast<WKButton*>(page->controlByName("cell0.upgrade", -1));
    ASSERT_NE(upgrade, nullptr);
    failWith("upgradePerdayTask", GetParam());
    tap(upgrade);
    // Checked while the question is open. After it has gone, the list of alerts must hold the
    // failure alone.
    EXPECT_THAT(alertTexts(), ElementsAre("花费10金币提升任务等级。"));
    WKAlertPanel* question = lastAlert();
    ASSERT_NE(question, nullptr);
    harness_.stepFrame(0.3f);
    tap(question->getChildByTag(WKAlertPanel::kAcceptTag));
    harness_.stepFrame(0.3f);  // the question gone
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    EXPECT_EQ(page->getPanel(), cells);
    EXPECT_TRUE(upgrade->isEnabled());
    // The page data and the failed command are the only requests, so a failure must not cause a
    // reload.
    EXPECT_TRUE(noRequestBeyond(2));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMeiriPageFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Task pictures ---

// Autoreleased texts need the harness's pool.
class getRenwuPicNameTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(getRenwuPicNameTest, NameMustBeATaskTextFilledWithTheQuality)
{
    struct Case { const char* name; const char* task; int quality; const char* expected; };
    // The name must equal one of the known texts followed by the quality, and the text's place in
    // the list numbers the picture. "征收3" at quality 3 is the fifth text and gives
    // renwu_pic_5.png, but at quality 2 only "征收2" would match, so the result is null.
    const Case cases[] = {
        {"FirstText", "攻击1", 1, "ui/ccbResources/renwu/renwu_pic_1.png"},
        {"FifthTextAtItsQuality", "征收3", 3, "ui/ccbResources/renwu/renwu_pic_5.png"},
        {"LastText", "征战12", 12, "ui/ccbResources/renwu/renwu_pic_10.png"},
        {"OtherQuality", "征收3", 2, nullptr},
        {"UnknownText", "打猎3", 3, nullptr},
        {"Empty", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::String* picture = getRenwuPicName(c.task, c.quality);
        if (!c.expected) {
            EXPECT_EQ(picture, nullptr);
        } else {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getString(), c.expected);
        }
    }
    // A missing name is treated like an unknown one.
    EXPECT_EQ(getRenwuPicName(nullptr, 1), nullptr);
}

}  // namespace
