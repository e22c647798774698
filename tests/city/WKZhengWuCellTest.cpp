/*
 * Taps the buttons of the affairs rows and checks where the item's target leads: another tab
 * panel, the queue popup, a collection request, the campaign map or nowhere. The fixture
 * constructor fills the player record, opens the tab and answers the four requests that build the
 * list, so a test starts with finished rows and its first own request is number 5. Which item sits
 * in which row follows from the player record and kSecretary together; changing either can move
 * the rows that the tests address by index. Results are read from the queries, open panels,
 * messages, alerts and button sounds.
 */
#include "city/WKZhengWuCell.h"

#include "affairsFixture.h"
#include "campaign/WKNewCampaignMapView.h"
#include "city/WKZhengShouPage.h"
#include "city/WKZhengWuPage.h"
#include "framework/WKButton.h"
#include "hud/WKCDLabelsPanel.h"
#include "support/failureForms.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player has a new campaign running and one free build queue; the page data offers the
// salary, the legion farm 12, the national jade mine and an idle training position; the tax is
// used up. Rows: (campaign, queues), (salary, farm), (jade, training), (tax alone).
constexpr const char* kSecretary =
    "<results><state>1</state><ss>1</ss><lin>1</lin><liid>12</liid><remainharvesttime>2</remainharvesttime>"
    "<maxtrainnum>2</maxtrainnum><traincurrentnum>1</traincurrentnum></results>";
// A successful reply without data. Read as the tax state it means no collections left, which gives
// the red item in row 3; the extra info and the gathering add no item.
constexpr const char* kEmpty = "<results><state>1</state></results>";

class WKZhengWuCellTest : public citytest::AffairsFixture {
protected:
    WKZhengWuCellTest()
    {
        // The queue popup has a layout of its own, which is added here for the test that opens it.
        const std::string queues =
            support::readFile(support::Harness::fixtureRoot() + "hud/layouts/jianzhuduilie.json");
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does
        // not allow that.
        EXPECT_TRUE(layouts_.write("ui/jianzhuduilie", queues));
        // Puts the new campaign first in the list, at the first button of row 0.
        player()->setCampaignnewreward(1);
        engine::Array* queueRecords = engine::Array::create();
        // One queue with neither flag nor time left counts as free, which gives the text "(1/1)"
        // at the second button of row 0.
        engine::Dictionary* queue = engine::Dictionary::create();
        queue->setObject(engine::String::create("1"), "cid");
        queue->setObject(engine::String::create("0"), "ctime");
        queue->setObject(engine::String::create("0"), "cdflag");
        queueRecords->addObject(queue);
        player()->setConstructArray(queueRecords);
        player()->setConstructCD();

        // The four answers are in place before the tab opens, since opening it sends the first
        // request.
        answerWith("getSecretaryInfo", kSecretary);
        answerWith("perImpose", kEmpty);
        answerWith("getExtraInfo", kEmpty);
        answerWith("getPickSpace", kEmpty);
        panel_ = openTab("secretary.zhengwu");
        // One at a time, because each of the first three replies is what sends the next request.
        for (size_t count = 1; count <= 4; ++count) deliver(count);
        harness_.stepFrames(8);  // past the zoom-in
        page_ = panel_ ? dynamic_cast<WKZhengWuPage*>(panel_->getContentView()) : nullptr;
        // Taken last, so that the tests count only the sounds of their own taps.
        clicksBefore_ = support::buttonSounds();
    }

    // Rows count from 0. The cell is looked up on every call, and the result is null when the
    // page, the list or the row is missing.
    WKZhengWuCell* row(int index)
    {
        auto* list = page_ ? dynamic_cast<WKListContainer*>(page_->controlByName("zhengwulist", -1)) : nullptr;
        return list ? dynamic_cast<WKZhengWuCell*>(list->getChildByIndex(index)) : nullptr;
    }

    // The end of a tap on the row's first (99) or second (100) button.
    void tapButton(WKZhengWuCell* cell, int tag)
    {
        // A failure here ends the helper, not the test that called it.
        ASSERT_NE(cell, nullptr);
        auto* button = dynamic_cast<WKButton*>(cell->getChildByTag(tag));
        ASSERT_NE(button, nullptr);
        // The event goes straight to the button without a touch on the window, so the row's place
        // on the screen does not matter.
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    WKTabPanel* panel_ = nullptr;
    WKZhengWuPage* page_ = nullptr;
    int clicksBefore_ = 0;
};

TEST_F(WKZhengWuCellTest, RowsCarryTheItemsOfThePage)
{
    ASSERT_NE(page_, nullptr);
    ASSERT_NE(row(3), nullptr);
    // Seven items fill three rows and half of a fourth, so row 3 has no key ending in 2. The
    // middle string needs the delimiter j because its text contains a closing bracket followed by
    // a quote, which would end a plain raw string.
    EXPECT_EQ(support::compactJson(row(0)->getRootDict()),
              R"({"enable1":"1","info1":"有新战役进行中","target1":"newcampaign","cd1":"0","cdflag1":"1","show1":"1",)"
              R"j("enable2":"1","info2":"有空闲建筑队列 (1/1)","target2":"jianzhucd","cd2":"0","cdflag2":"1",)j"
              R"("show2":"1"})");
    EXPECT_EQ(support::compactJson(row(3)->getRootDict()),
              R"({"enable1":"0","info1":"征收次数已用完","target1":"economic.zhengshou","cd1":"0","cdflag1":"1",)"
              R"("show1":"1"})");
}

// The target "economic.zhengshou" is a tab key. One panel stays open, as before, so the pointer
// comparison is what shows that it is a new one.
TEST_F(WKZhengWuCellTest, TabKeyOpensItsTabPanelInPlaceOfTheAffairs)
{
    tapButton(row(3), WKZhengWuCell::kFirstButtonTag);
    EXPECT_EQ(support::buttonSounds(), clicksBefore_ + 1);
    EXPECT_THAT(openPanelNames(), ElementsAre("WKTabPanel"));
    ASSERT_NE(main_->getPanelLayer()->getPanels(), nullptr);
    auto* opened = dynamic_cast<WKTabPanel*>(main_->getPanelLayer()->getPanels()->lastObject());
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, panel_);
    EXPECT_NE(dynamic_cast<WKZhengShouPage*>(opened->getContentView()), nullptr);
    EXPECT_THAT(queriesAfter(5).back(), "mainCity!getImposeInfo.action?") << "the tax page loads its data";
}

// The cell has its second button even when the row holds one item. The tap clicks, but without a
// second target it opens and sends nothing.
TEST_F(WKZhengWuCellTest, SecondButtonOfAHalfRowDoesNothing)
{
    tapButton(row(3), WKZhengWuCell::kSecondButtonTag);
    EXPECT_EQ(support::buttonSounds(), clicksBefore_ + 1);
    EXPECT_THAT(openPanelNames(), ElementsAre("WKTabPanel"));
    EXPECT_TRUE(noRequestBeyond(4));
}

// Unlike a tab key, this target leaves the affairs panel open beneath the popup, and the popup
// opens without a request.
TEST_F(WKZhengWuCellTest, BuildQueueItemOpensTheQueuePopupOverTheAffairs)
{
    tapButton(row(0), WKZhengWuCell::kSecondButtonTag);
    EXPECT_THAT(openPanelNames(), ElementsAre("WKTabPanel", "WKCDLabelsPanel"));
    EXPECT_TRUE(noRequestBeyond(4));
}

struct FarmCase {
    const char* name;
    // The reply's lucky mark, which chooses between the two wordings.
    const char* lucky;
    const char* message;
};

void PrintTo(const FarmCase& row, std::ostream* out) { *out << row.name; }

// Both rows expect +120 from gains of 120: the mark changes the words and must not double the
// number again.
const FarmCase kFarmCases[] = {
    {"DoubledHarvest", "1", "tongyong_pic_piaoliangcao.png|产量加倍，粮食+120"},
    {"PlainHarvest", "0", "tongyong_pic_piaoliangcao.png|粮食+120"},
};

class WKZhengWuCellFarmTest : public WKZhengWuCellTest, public testing::WithParamInterface<FarmCase> {};

// The tap sends request 5, its reply brings the message, and the page then asks for its data again
// as request 6.
TEST_P(WKZhengWuCellFarmTest, LegionFarmIsCollectedThroughThePageThatAnnouncesTheFood)
{
    answerWith("world!impose", std::string("<results><state>1</state><gains>120</gains><lucky>") + GetParam().lucky +
                                   "</lucky></results>");
    tapButton(row(1), WKZhengWuCell::kSecondButtonTag);
    // The 12 comes from liid in kSecretary and reaches the cell inside the target
    // "juntuannongchang:12".
    EXPECT_EQ(queriesAfter(5).back(), "world!impose.action?resId=12&");
    deliver(5);
    EXPECT_THAT(floatingMessages(), ElementsAre(GetParam().message));
    // The reload has not been answered yet, so the button must have been enabled by the
    // collection's own reply and not by new page data.
    auto* button = dynamic_cast<WKButton*>(row(1)->getChildByTag(WKZhengWuCell::kSecondButtonTag));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled()) << "the button works again";
    EXPECT_EQ(queriesAfter(6).back(), "secretary!getSecretaryInfo.action?") << "the page data comes again";
}

INSTANTIATE_TEST_SUITE_P(Harvests, WKZhengWuCellFarmTest, testing::ValuesIn(kFarmCases),
                         [](const auto& info) { return std::string(info.param.name); });

// This target carries no id, and the query has no parameter either.
TEST_F(WKZhengWuCellTest, NationalJadeIsCollectedThroughThePageThatAnnouncesTheJade)
{
    answerWith("HarvestNationBowlderRes", "<results><state>1</state><bowlderadd>30</bowlderadd></results>");
    tapButton(row(2), WKZhengWuCell::kFirstButtonTag);
    EXPECT_EQ(queriesAfter(5).back(), "bowlderRes!HarvestNationBowlderRes.action?");
    deliver(5);
    EXPECT_THAT(floatingMessages(), ElementsAre("tongyong_pic_piaoyushi.png|玉石+30"));
    EXPECT_EQ(queriesAfter(6).back(), "secretary!getSecretaryInfo.action?");
}

// The 800 from gain stands inside the sentence here, not behind a plus sign as in the other
// collections.
TEST_F(WKZhengWuCellTest, SalaryIsFetchedWithItsSalaryMessages)
{
    answerWith("saveSalary", "<results><state>1</state><gain>800</gain></results>");
    tapButton(row(1), WKZhengWuCell::kFirstButtonTag);
    EXPECT_EQ(queriesAfter(5).back(), "officer!saveSalary.action?");
    deliver(5);
    EXPECT_THAT(floatingMessages(), ElementsAre("tongyong_pic_piaoyinbi.png|领取俸禄800银币"));
    EXPECT_EQ(queriesAfter(6).back(), "secretary!getSecretaryInfo.action?");
}

// Recoveries run once for each form in which the request can fail.
using WKZhengWuCellTestFailureForms = support::EachFailureForm<WKZhengWuCellTest>;

// A failure starts no reload, so no new data comes to bring the button back; the failure path has
// to enable it itself.
TEST_P(WKZhengWuCellTestFailureForms, FailedCollectionIsShownAndTheButtonWorksAgain)
{
    support::queueFailure(harness_.http(), "world!impose", form(), "农场今日已收取");
    WKZhengWuCell* cell = row(1);
    tapButton(cell, WKZhengWuCell::kSecondButtonTag);
    deliver(5);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("农场今日已收取")));
    auto* button = dynamic_cast<WKButton*>(cell->getChildByTag(WKZhengWuCell::kSecondButtonTag));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(noRequestBeyond(5));
}

// --- Targets that send nothing ---

struct SilentCase {
    const char* name;
    const char* target;
};

void PrintTo(const SilentCase& row, std::ostream* out) { *out << row.name; }

// A farm target needs exactly one id after the colon. The first three rows break that in different
// ways, and the last is a word that no action belongs to.
const SilentCase kSilentCases[] = {
    {"FarmWithoutColon", "juntuannongchang"},
    {"FarmWithoutId", "juntuannongchang:"},
    {"FarmWithTwoIds", "juntuannongchang:3:4"},
    {"Nothing", "nothing"},
};

class WKZhengWuCellSilentTest : public WKZhengWuCellTest, public testing::WithParamInterface<SilentCase> {};

TEST_P(WKZhengWuCellSilentTest, TargetSendsNothingAndLeavesThePanelsOpen)
{
    WKZhengWuCell* cell = row(1);
    ASSERT_NE(cell, nullptr);
    // Only target1 is given, so the first button of the row, otherwise the salary, now carries the
    // case's target.
    engine::Dictionary* custom = engine::Dictionary::create();
    custom->setObject(engine::String::create(GetParam().target), "target1");
    cell->reloadControls(custom);
    tapButton(cell, WKZhengWuCell::kFirstButtonTag);
    EXPECT_TRUE(noRequestBeyond(4));
    EXPECT_THAT(openPanelNames(), ElementsAre("WKTabPanel"));
}

INSTANTIATE_TEST_SUITE_P(Targets, WKZhengWuCellSilentTest, testing::ValuesIn(kSilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler added again by each reload would send more than request 5 and click more than once for
// a single tap.
TEST_F(WKZhengWuCellTest, ReloadsNeverBindATapTwice)
{
    WKZhengWuCell* cell = row(0);
    ASSERT_NE(cell, nullptr);
    // The Ref keeps the dictionary alive while the cell is given its own data back.
    engine::Ref<engine::Dictionary> data = cell->getRootDict();
    cell->reloadControls(data);
    cell->reloadControls(data);
    tapButton(cell, WKZhengWuCell::kFirstButtonTag);
    EXPECT_EQ(queriesAfter(5).back(), "campaign!getCampaignNewInfo.action?");
    EXPECT_TRUE(noRequestBeyond(5));
    EXPECT_EQ(support::buttonSounds(), clicksBefore_ + 1);
}

// --- The running campaign ---

struct CampaignCase {
    const char* name;
    const char* list;  // the "getCampaignList" reply
    const char* opened;  // the name of the campaign whose map opens, or null
};

void PrintTo(const CampaignCase& row, std::ostream* out) { *out << row.name; }

// The running campaign has id 7. The first list holds that id twice, and the earlier entry has to
// win. The second holds a lone element, which is read as a plain dictionary like imposedto on the
// tax page, so it is a different shape from a list. In the third no id fits.
const CampaignCase kCampaignCases[] = {
    {"MatchInAList",
     "<results><state>1</state><campaignnew><id>5</id><name>黄巾之乱</name></campaignnew>"
     "<campaignnew><id>7</id><name>讨伐董卓</name></campaignnew>"
     "<campaignnew><id>7</id><name>重复</name></campaignnew></results>",
     "讨伐董卓"},
    {"LoneMatch", "<results><state>1</state><campaignnew><id>7</id><name>讨伐董卓</name></campaignnew></results>",
     "讨伐董卓"},
    {"NoMatch", "<results><state>1</state><campaignnew><id>5</id><name>黄巾之乱</name></campaignnew></results>",
     nullptr},
};

class WKZhengWuCellCampaignTest : public WKZhengWuCellTest, public testing::WithParamInterface<CampaignCase> {};

// Reply 5 gives the id of the running campaign and reply 6 the list in which that id is looked up.
// The affairs panel closes in all three cases, even when no map opens.
TEST_P(WKZhengWuCellCampaignTest, CampaignListOpensTheMapOfTheRunningCampaign)
{
    answerWith("getCampaignNewInfo", "<results><state>1</state><id>7</id><status>1</status></results>");
    answerWith("getCampaignList", GetParam().list);
    tapButton(row(0), WKZhengWuCell::kFirstButtonTag);
    deliver(5);
    deliver(6);
    std::vector<std::string> expected = {"secretary!getSecretaryInfo.action?", "mainCity!perImpose.action?",
                                         "server!getExtraInfo.action?", "outCity!getPickSpace.action?",
                                         "campaign!getCampaignNewInfo.action?", "campaign!getCampaignList.action?"};
    // The map opened for a running campaign reads that campaign's state.
    if (GetParam().opened) {
        // The map sends this request itself. The test waits for it without answering, so that the
        // comparison of the queries below does not run too early.
        ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 7));
        expected.push_back("campaign!getCampaignNewInfo.action?");
    }
    EXPECT_EQ(queries(), expected);
    EXPECT_THAT(openPanelNames(), IsEmpty()) << "the affairs panel closes";
    // The map is a child of the panel layer but not among the open panel names, which are empty at
    // this point, so it has to be searched for by type.
    WKNewCampaignMapView* map = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKNewCampaignMapView*>(child)) map = found;
    if (!GetParam().opened) {
        EXPECT_EQ(map, nullptr);
        return;
    }
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getCampaignDict(), nullptr);
    // The whole dictionary is compared, so a key left over from opening the map would fail here.
    EXPECT_EQ(support::compactJson(map->getCampaignDict()),
              std::string(R"({"id":"7","name":")") + GetParam().opened + R"("})")
        << "the start mark is taken away again";
}

INSTANTIATE_TEST_SUITE_P(Lists, WKZhengWuCellCampaignTest, testing::ValuesIn(kCampaignCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Forms, WKZhengWuCellTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
