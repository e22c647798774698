/*
 * Follows the weaver panel from its page data to its rows and through a refresh of the skills. The
 * weavers in the reply become a flat array of rows under playermaker1, which the list draws with
 * one layout for skills and another for end rows. The refresh button asks a gold question, sends
 * its request once confirmed, announces the changes as floating texts and loads the page data
 * again; a refusal stops before the last two. Requests are checked by position, with page data as
 * the first.
 */
#include "shop/WKMakerInfoPanel.h"

#include "tradeFixture.h"
#include "framework/WKInfoPanelPage.h"
#include "shop/WKMakerInfoCell.h"
#include "shop/WKMakerInfoList.h"
#include "widgets/WKListContainerCell.h"
#include "widgets/WKValueLabel.h"

#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// A row as "skill <n> <slot> <weaver>" or "end <next level>".
std::vector<std::string> describe(engine::Array* rows)
{
    std::vector<std::string> out;
    for (engine::Object* object : *rows) {
        auto* row = static_cast<engine::Dictionary*>(object);
        // The end value decides how a row is read: an end row is described by its next level, the
        // others by skill, slot and weaver.
        if (row->valueForKey("end")->getString() == "1") {
            out.push_back("end " + row->valueForKey("nextlv")->getString());
        } else {
            out.push_back("skill " + row->valueForKey("skill")->getString() + " " + row->valueForKey("pos")->getString() +
                          " " + row->valueForKey("id")->getString());
        }
    }
    return out;
}

class WKMakerInfoPanelTest : public tradetest::TradeFixture {
protected:
    WKMakerInfoPanelTest() : TradeFixture({"fangzhi_fangzhiniang", "fangzhi_danhang", "fangzhi_danhang_end"}) {}

    // The panel opened as the workshop opens it, with weave parameters of level 7.
    WKMakerInfoPanel* open(const char* pageData)
    {
        engine::Dictionary* info = engine::Dictionary::create();
        info->setObject(engine::String::create("7"), "maker_lv");
        info->setObject(engine::String::create("25.00"), "maker_exp");
        WKMakerInfoPanel* panel = WKMakerInfoPanel::create("ui/fangzhi_fangzhiniang", info);
        if (!panel) return nullptr;
        // The parameters are given to create and set again as the panel's info. Both the answer
        // and the info must be in place before show, which sends the request.
        panel->setInfo(info);
        answer("make.action", pageData);
        panel->show();
        deliver(1);
        return panel;
    }

    static engine::Dictionary* panelData(WKMakerInfoPanel* panel)
    {
        // The page data sits in the root dictionary of the content view, and the derived rows are
        // stored there beside the server's values.
        return panel->getContentView()->getRootDict();
    }

    // The refresh button tapped and its gold question accepted, both by taps.
    void confirmRefresh(WKMakerInfoPanel* panel)
    {
        tap(panel->getContentView()->getChildByTag(60));
        ASSERT_NE(lastAlert(), nullptr);
        // "1" is the confirming button of the alert.
        tap(lastAlert()->getChildByName("1", -1));
    }
};

TEST_F(WKMakerInfoPanelTest, WeaversBecomeSkillRowsAndEndRows)
{
    WKMakerInfoPanel* panel = open("makerPage.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(sent(), ElementsAre("make?#page data"));
    engine::Dictionary* data = panelData(panel);
    ASSERT_NE(data, nullptr);
    auto* rows = dynamic_cast<engine::Array*>(data->objectForKey("playermaker1"));
    ASSERT_NE(rows, nullptr);
    // The rows follow the order of the weavers, and a weaver's skills follow their slots. Weaver
    // 14 has an empty skill in slot 1 that still takes a row, hence the two spaces in "skill  1
    // 14". End rows carry the next level, here 5.
    EXPECT_THAT(describe(rows), ElementsAre("skill 3 1 11", "end 5", "skill 2 1 12", "skill 9 2 12", "end 5",
                                            "skill  1 14", "skill 4 2 14"));
    EXPECT_EQ(textAt(data, "maker_lv"), "7");
    EXPECT_EQ(textAt(data, "refreshattributecost"), "0");
    auto* weavers = dynamic_cast<engine::Array*>(data->objectForKey("playermaker"));
    ASSERT_NE(weavers, nullptr);
    EXPECT_EQ(textAt(static_cast<engine::Dictionary*>(weavers->objectAtIndex(3)), "nextlv"), "5");
}

TEST_F(WKMakerInfoPanelTest, RowsAreDrawnFromTheirLayoutsWithTheSkillText)
{
    WKMakerInfoPanel* panel = open("makerPage.xml");
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<WKMakerInfoList*>(panel->getContentView()->getChildByTag(50));
    ASSERT_NE(list, nullptr);
    // Seven rows, as many as the flattened array of the same reply holds.
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTable()), 7u);
    std::vector<std::string> shown;
    // One row of each kind and one skill at its maximum. By the array of this reply, row 0 is
    // skill 3, row 1 an end row and row 3 skill 9, which is drawn as 成功+10(满).
    for (unsigned idx : {0u, 1u, 3u}) {
        auto* cell = dynamic_cast<WKListContainerCell*>(list->tableCellAtIndex(list->getTable(), idx));
        ASSERT_NE(cell, nullptr);
        auto* content = dynamic_cast<WKMakerInfoCell*>(cell->getChildByTag(99));
        ASSERT_NE(content, nullptr) << idx;
        auto* skill = dynamic_cast<WKValueLabel*>(content->getChildByTag(1));
        auto* next = dynamic_cast<WKValueLabel*>(content->getChildByTag(2));
        // Child 1 tells the layouts apart: where it is no value label the row counts as an end
        // row, and child 2 holds its level.
        shown.push_back(skill ? "skill " + skill->getString() : "end " + (next ? next->getString() : "?"));
    }
    EXPECT_THAT(shown, ElementsAre("skill 成功+3", "end 5", "skill 成功+10(满)"));
}

TEST_F(WKMakerInfoPanelTest, PaidRefreshKeepsTheServersCost)
{
    WKMakerInfoPanel* panel = open("makerPagePaid.xml");
    ASSERT_NE(panel, nullptr);
    // The cost in the reply must survive the preparation of the data, since the question before a
    // refresh quotes it.
    EXPECT_EQ(textAt(panelData(panel), "refreshattributecost"), "20");
    auto* rows = dynamic_cast<engine::Array*>(panelData(panel)->objectForKey("playermaker1"));
    ASSERT_NE(rows, nullptr);
    EXPECT_THAT(describe(rows), ElementsAre("end 5"));
}

TEST_F(WKMakerInfoPanelTest, PaidRefreshAsksForItsGoldBeforeItSpends)
{
    WKMakerInfoPanel* panel = open("makerPagePaid.xml");
    ASSERT_NE(panel, nullptr);
    tap(panel->getContentView()->getChildByTag(60));
    ASSERT_THAT(alertTexts(), ElementsAre("您确定要花费20金币刷新纺织娘的技能吗？"));
    EXPECT_TRUE(noRequestBeyond(1));
    tap(lastAlert()->getChildByName("0", -1));
    // The page data stays the only request until the question is confirmed.
    EXPECT_TRUE(noRequestBeyond(1)) << "cancelled: nothing spent";

    answer("refreshWeaverAttribute", "refreshChanged.xml");
    confirmRefresh(panel);
    // Request 2 is the refresh; its reply sets off the third request, a new load of the page data.
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("make?#page data", "make!refreshWeaverAttribute?#refreshWeaverAttribute",
                                    "make?#page data"));
}

struct RefreshCase {
    const char* name;
    const char* reply;
    std::vector<std::string> messages;
};

// A gain and a loss in one refresh give two texts, one for each. With nothing changed there is
// still one text, so the player sees that the refresh took place.
const RefreshCase kRefreshCases[] = {
    {"GainAndLoss", "refreshChanged.xml", {"成功+2", "级别-1"}},
    {"NoChange", "refreshSame.xml", {"纺织技能没有变化"}},
};

class WKMakerInfoPanelRefreshTest : public WKMakerInfoPanelTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(WKMakerInfoPanelRefreshTest, RefreshAnnouncesTheChangesAndReloads)
{
    WKMakerInfoPanel* panel = open("makerPage.xml");
    ASSERT_NE(panel, nullptr);
    answer("refreshWeaverAttribute", GetParam().reply);
    confirmRefresh(panel);
    deliver(2);
    // The texts are compared as a list, so their order counts as well as their wording.
    EXPECT_EQ(floatingTexts(), GetParam().messages);
    EXPECT_THAT(sent(), ElementsAre("make?#page data", "make!refreshWeaverAttribute?#refreshWeaverAttribute",
                                    "make?#page data"));
}

INSTANTIATE_TEST_SUITE_P(Refreshes, WKMakerInfoPanelRefreshTest, testing::ValuesIn(kRefreshCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKMakerInfoPanelFailureTest : public support::EachFailureForm<WKMakerInfoPanelTest> {};

TEST_P(WKMakerInfoPanelFailureTest, FailedPanelDataIsShown)
{
    // The info is left empty here, so the failure has to be shown without any weave parameters to
    // draw on.
    engine::Dictionary* info = engine::Dictionary::create();
    WKMakerInfoPanel* panel = WKMakerInfoPanel::create("ui/fangzhi_fangzhiniang", info);
    ASSERT_NE(panel, nullptr);
    failWith("make.action", form(), "纺织娘不存在");
    panel->show();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("纺织娘不存在")));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMakerInfoPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

class WKMakerInfoPanelRefreshFailureTest : public support::EachFailureForm<WKMakerInfoPanelTest> {};

// The server prices the refresh itself: a refusal (short of gold) is shown and changes nothing.
TEST_P(WKMakerInfoPanelRefreshFailureTest, RefusedRefreshIsShownAndAnnouncesNoChange)
{
    WKMakerInfoPanel* panel = open("makerPagePaid.xml");
    ASSERT_NE(panel, nullptr);
    failWith("refreshWeaverAttribute", form(), "金币不足");
    confirmRefresh(panel);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("金币不足")));
    EXPECT_TRUE(floatingTexts().empty());
    // No third request follows: the panel reloads only after a refresh that succeeded.
    EXPECT_THAT(sent(), ElementsAre("make?#page data", "make!refreshWeaverAttribute?#refreshWeaverAttribute"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMakerInfoPanelRefreshFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST(WKMakerInfoCellTest, SkillNumbersHaveTheirTexts)
{
    // Neighbouring numbers do not share a kind: 2, 4, 6 and 7 are 暴击, while 3, 5, 8 and 9 are 成功
    // and 1 alone is 级别. The text therefore cannot be worked out from the number by a formula. 0
    // and 10 lie just outside the range and give an empty text.
    const struct {
        int skill;
        const char* text;
    } cases[] = {{1, "级别+1(满)"}, {2, "暴击+3"}, {3, "成功+3"}, {4, "暴击+5"}, {5, "成功+5"}, {6, "暴击+8"},
                 {7, "暴击+10(满)"}, {8, "成功+8"}, {9, "成功+10(满)"}, {0, ""}, {10, ""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.skill);
        EXPECT_EQ(WKMakerInfoCell::genSkillString(row.skill), row.text);
    }
}

}  // namespace
