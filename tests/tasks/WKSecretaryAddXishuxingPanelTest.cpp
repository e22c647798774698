/*
 * Runs the attribute wash panel from the tap on its slot to the chore it sends, with prepared
 * replies in place of a server. Opening costs three requests in a fixed order: the page's refresh,
 * the list of generals, then the first general's details. The details give the base values, and a
 * confirm adds the typed raises to them, so tests set the replies before the tap and deliver them
 * before they confirm. Requests are counted from 1 over a whole test, and that running number is
 * what the deliver and noRequestBeyond calls are given.
 */
#include "tasks/WKSecretaryAddXishuxingPanel.h"

#include "secretaryFixture.h"
#include "framework/WKButton.h"
#include "widgets/WKCheckBox.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Entries of sent() read as the request name, a question mark, the query, then a # and the tag.
// This one has an empty query and is the request that opening the page makes.
constexpr const char* kRefresh = "secretary?#secretary";
constexpr const char* kFirstDetail = "general!getRefreshGeneralDetailInfo?generalId=101&#getRefreshGeneralDetailInfo";

// The constructor hands the fixture the one layout these tests need. Each test starts with its own
// fixture, so request numbers begin at 1 again.
class WKSecretaryAddXishuxingPanelTest : public taskstest::SecretaryFixture {
protected:
    WKSecretaryAddXishuxingPanelTest() : SecretaryFixture({"xiaomishu_xishuxing"}) {}

    // The wash slot's open button tapped, its generals answered with the fixture; the first
    // general's details are asked and answered.
    WKSecretaryAddXishuxingPanel* openPanel()
    {
        // A null page ends the helper early, and the caller's ASSERT_NE on the panel then reports
        // it.
        if (!openPage()) return nullptr;
        answer("getTrainGeneralInfo", "trainGenerals.xml");
        answer("getRefreshGeneralDetailInfo", "generalDetail.xml");
        // Slot 14 is the wash. Both answers are set before this tap, because request 2 asks for
        // the generals and the panel built from that reply sends request 3 by itself.
        tap(page_->slotOf(14)->getQuerenButton());
        deliver(2);
        deliver(3);
        // The panel grows to its size when shown, so a frame is run before anything on it is
        // tapped.
        harness_.stepFrame(0.3f);
        return shownPanel<WKSecretaryAddXishuxingPanel>();
    }

    // The query of the confirm's request, or "" when it sent none.
    std::string confirm(WKSecretaryAddXishuxingPanel* panel, size_t before)
    {
        // Every confirm is answered with a refusal, because an accepted chore would close the
        // panel. That lets one test confirm several times on the same panel.
        refuseWith("addTask", "洗属性已在进行");
        tap(panel->getChildByName("queren_btn", -1));
        // The argument is the number of requests made so far. With before = 3, a request numbered
        // 4 means the confirm was sent; without one there is nothing to deliver and no alert to
        // dismiss.
        if (noRequestBeyond(before)) return "";
        deliver(before + 1);
        dismissAlert();
        // The entries of queries() differ from those of sent(): they carry the .action ending and
        // the percent-encoded query, without the tag.
        return queries().back();
    }

    // Gives "?" when the label is absent or of another type, so a comparison fails with a readable
    // value instead of crashing on null.
    static std::string currency(WKSecretaryAddXishuxingPanel* panel)
    {
        auto* label = dynamic_cast<WKValueLabel*>(panel->getChildByName("baoliu_type", -1));
        return label ? label->getString() : "?";
    }
};

TEST_F(WKSecretaryAddXishuxingPanelTest, OpeningChoosesTheFirstGeneralAndAsksItsDetailsOnce)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // ElementsAre demands exactly these three requests in this order, which is what proves that
    // the details are not asked twice.
    EXPECT_THAT(sent(), ElementsAre(kRefresh, "general!getTrainGeneralInfo?#getTrainGeneralInfo_xishuxing", kFirstDetail));
    EXPECT_EQ(panel->getDelegateView(), page_);
    EXPECT_EQ(panel->getSelectIndex(), 0);
    ASSERT_NE(panel->getSelectCell(), nullptr);
    EXPECT_TRUE(panel->getSelectCell()->getSelectImg()->isVisible());
    EXPECT_EQ(panel->getSelectCell()->getInfoLabel()->getString(), "关羽 LV 30");
    // This base leadership of 80 is the number that the later sums for the "tong" field start
    // from.
    EXPECT_EQ(panel->getSelectBaseInfo()->valueForKey("baseleader")->getString(), "80");
    auto* leader = dynamic_cast<engine::LabelTTF*>(panel->getChildByName("leader", -1));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->getString(), "80");
    EXPECT_TRUE(panel->getSelectType()->isChecked());
    EXPECT_EQ(panel->getSelectType()->getTag(), 0);
    // Each of the three boxes says whether one attribute is wanted. All start ticked, so an
    // untouched panel sends a target for each attribute.
    for (WKCheckBox* box : {panel->getCheckColor1(), panel->getCheckColor2(), panel->getCheckColor3()}) {
        EXPECT_TRUE(box->isChecked());
    }
    ASSERT_NE(panel->getJiantou(), nullptr);
    EXPECT_EQ(panel->getTable()->getPosition(), engine::Point(55, 150));
}

TEST_F(WKSecretaryAddXishuxingPanelTest, TargetsAreTheBasePlusTheRaiseOrMinusOneWhenNotWanted)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    type(panel->getChildByName("tong", -1), "5");
    type(panel->getChildByName("zhi", -1), "12");
    type(panel->getChildByName("baoliu", -1), "100");
    // Targets are worked out from the fixture's base values: leadership 80 + 5 = 85, forces 70
    // with nothing typed = 70, intelligence 60 + 12 = 72. They go out as param4, param5 and
    // param6, while param3 carries the kept amount and param1 the general's id.
    EXPECT_EQ(confirm(panel, 3), "secretary!addTask.action?tid=14&name=&color=&buyPrice=0&param1=101&param2=0&"
                                 "param3=100&param4=85&param5=70&param6=72&sellPrice=0&");
    tapMark(panel->getCheckColor1());
    tapMark(panel->getCheckColor3());
    EXPECT_FALSE(panel->getCheckColor1()->isChecked());
    EXPECT_FALSE(panel->getCheckColor3()->isChecked());
    // The raises 5 and 12 are still in their fields, yet param4 and param6 become -1: an unticked
    // box overrides what was typed for its attribute.
    EXPECT_EQ(confirm(panel, 4), "secretary!addTask.action?tid=14&name=&color=&buyPrice=0&param1=101&param2=0&"
                                 "param3=100&param4=-1&param5=70&param6=-1&sellPrice=0&");
}

TEST_F(WKSecretaryAddXishuxingPanelTest, ARaiseOrAKeptAmountPastTheIntRangeIsRefusedWithTheAlert)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    struct Case { const char* name; const char* field; const char* typed; };
    // Each value fails at a different point. 4294967301 is 2^32 + 5 and would wrap to 5.
    // 2147483600 fits an int by itself, but adding the base 80 gives 2147483680, past the top at
    // 2147483647, so the sum needs a check as well as the typed number.
    const Case cases[] = {
        {"RaisePastTheRange", "yong", "4294967301"},
        {"BasePlusRaisePastTheTop", "tong", "2147483600"},  // the base leadership is 80
        {"NegativeRaisePastTheBottom", "tong", "-2147483649"},  // would wrap to a raise of 2147483647
        {"NegativeRaiseWrappingToASmallOne", "zhi", "-4294967216"},  // would wrap to a raise of 80
        {"KeptAmountPastTheRange", "baoliu", "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(panel->getChildByName(c.field, -1), c.typed);
        tap(panel->getChildByName("queren_btn", -1));
        // The three opening requests are the only ones allowed, so the refusal happens in the
        // panel before anything goes out.
        EXPECT_TRUE(noRequestBeyond(3));
        EXPECT_THAT(alertTexts(), ElementsAre("输入的数值超出范围，请重新输入。"));
        dismissAlert();
        // Emptying the field leaves the next case with a single bad value; otherwise an earlier
        // one could cause the alert.
        type(panel->getChildByName(c.field, -1), "");
    }
}

TEST_F(WKSecretaryAddXishuxingPanelTest, ANegativeRaiseAtTheBottomOfTheIntRangeIsTheBaseLessIt)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The base leadership 80 less 2147483648.
    type(panel->getChildByName("tong", -1), "-2147483648");
    // -2147483648 is the lowest int and is accepted as typed, and 80 - 2147483648 = -2147483568 is
    // still in range. The refusal is therefore about the range and not about the sign.
    EXPECT_EQ(confirm(panel, 3), "secretary!addTask.action?tid=14&name=&color=&buyPrice=0&param1=101&param2=0&"
                                 "param3=0&param4=-2147483568&param5=70&param6=60&sellPrice=0&");
}

TEST_F(WKSecretaryAddXishuxingPanelTest, TheCostBoxesAreOneGroupAndNameTheKeptCurrency)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Right after opening, the chosen box is the merit one, with tag 0. The gold box is found
    // among the children by its tag, 1.
    WKCheckBox* merit = panel->getSelectType();
    WKCheckBox* gold = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        auto* box = dynamic_cast<WKCheckBox*>(child);
        if (box && box->getTag() == 1) gold = box;
    }
    ASSERT_NE(gold, nullptr);
    tapMark(gold);
    EXPECT_EQ(currency(panel), "金币");
    EXPECT_TRUE(gold->isChecked());
    EXPECT_FALSE(merit->isChecked());
    // param2 is the tag of the ticked cost box, so gold sends 1 and merit sends 0.
    EXPECT_NE(confirm(panel, 3).find("&param2=1&"), std::string::npos);
    tapMark(gold);  // the ticked one stays ticked
    EXPECT_TRUE(gold->isChecked());
    tapMark(merit);
    EXPECT_EQ(currency(panel), "军功");
    EXPECT_FALSE(gold->isChecked());
    EXPECT_NE(confirm(panel, 4).find("&param2=0&"), std::string::npos);
}

TEST_F(WKSecretaryAddXishuxingPanelTest, AnotherGeneralClearsTheBaseValuesUntilItsDetailsArrive)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::TableView* table = panel->getTable();
    // The reply is set before the row is touched, since touching it sends the detail request at
    // once.
    answerWith("getRefreshGeneralDetailInfo",
               "<results><state>1</state><general><baseleader>50</baseleader><baseforces>90</baseforces>"
               "<baseintelligence>40</baseintelligence></general></results>");
    panel->tableCellTouched(table, table->cellAtIndex(1));
    // The old values must go before the new ones arrive. If they stayed, a confirm in between
    // would send general 102 with targets built on the base values of general 101.
    EXPECT_EQ(panel->getSelectBaseInfo()->count(), 0u);
    EXPECT_EQ(panel->getSelectIndex(), 1);
    panel->controlAction(panel->getChildByName("queren_btn", -1));  // before the details came
    // The last request is still the detail request, which shows that the confirm just before it
    // sent nothing.
    EXPECT_EQ(sent().back(), "general!getRefreshGeneralDetailInfo?generalId=102&#getRefreshGeneralDetailInfo");
    deliver(4);
    // No raises were typed, so the targets equal the new base values 50, 90 and 40, and param1 has
    // moved on to 102.
    EXPECT_EQ(confirm(panel, 4), "secretary!addTask.action?tid=14&name=&color=&buyPrice=0&param1=102&param2=0&"
                                 "param3=0&param4=50&param5=90&param6=40&sellPrice=0&");
    panel->tableCellTouched(table, table->cellAtIndex(2));  // an id that is no plain integer
    // Requests so far are three for opening, one for the second general's details and one for the
    // confirm. An unusable id adds none, and the confirm that follows is held back too.
    EXPECT_TRUE(noRequestBeyond(5));
    EXPECT_EQ(confirm(panel, 5), "");
}

TEST_F(WKSecretaryAddXishuxingPanelTest, WithoutGeneralsNothingIsChosenOrSent)
{
    ASSERT_NE(openPage(), nullptr);
    // A successful reply without any general still opens the panel. No details are asked for, so
    // opening stops at two requests and the confirm below counts from 2.
    answerWith("getTrainGeneralInfo", "<results><state>1</state></results>");
    tap(page_->slotOf(14)->getQuerenButton());
    deliver(2);
    harness_.stepFrame(0.3f);
    WKSecretaryAddXishuxingPanel* panel = shownPanel<WKSecretaryAddXishuxingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSelectIndex(), -1);
    EXPECT_EQ(panel->getSelectCell(), nullptr);
    EXPECT_EQ(confirm(panel, 2), "");
}

TEST_F(WKSecretaryAddXishuxingPanelTest, AChosenRowScrolledAwayAndBackShowsItsSelectionAgain)
{
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Array* generals = engine::Array::create();
    // Eight rows are more than the table shows at once, so the first one can be scrolled out of
    // view.
    for (int i = 0; i < 8; ++i) {
        engine::Dictionary* general = engine::Dictionary::create();
        general->setObject(engine::String::createWithFormat("%d", 201 + i), "generalid");
        general->setObject(engine::String::createWithFormat("将%d", i), "generalname");
        general->setObject(engine::String::create("10"), "generallevel");
        generals->addObject(general);
    }
    reply->setObject(generals, "general");
    answer("getRefreshGeneralDetailInfo", "generalDetail.xml");
    WKSecretaryAddXishuxingPanel* panel = WKSecretaryAddXishuxingPanel::create("ui/xiaomishu_xishuxing", reply);
    ASSERT_NE(panel, nullptr);
    // The panel is created directly and never shown on a page, so this reference keeps it alive
    // for the whole test.
    engine::Ref<WKSecretaryAddXishuxingPanel> held(panel);
    EXPECT_EQ(sent().back(), "general!getRefreshGeneralDetailInfo?generalId=201&#getRefreshGeneralDetailInfo");
    engine::TableView* table = panel->getTable();
    EXPECT_TRUE(panel->getJiantou()->isVisible());  // more rows lie below
    table->setContentOffset(table->maxContainerOffset());  // the last rows in view
    // The table holds cells only for rows in view, so a row that has left has no cell. The
    // selection therefore has to be put back from the chosen index when the row returns.
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_FALSE(panel->getJiantou()->isVisible());
    table->setContentOffset(table->minContainerOffset());  // back to the top
    engine::TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    auto* cell = dynamic_cast<WKSecretaryAddXishuxingCell*>(first->getChildByTag(WKSecretaryAddXishuxingPanel::kCellTag));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getSelectImg()->isVisible());
    // The panel must point at the cell that shows the row now, as that is the one whose mark has
    // to change when another row is chosen.
    EXPECT_EQ(panel->getSelectCell(), cell);
    EXPECT_EQ(cell->getInfoLabel()->getString(), "将0 LV 10");
}

// Runs each test below once for each form in which a request can fail; the parameter also holds
// the alert text expected for that form.
class WKSecretaryAddXishuxingPanelFailureTest : public WKSecretaryAddXishuxingPanelTest,
                                                public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKSecretaryAddXishuxingPanelFailureTest, AFailedDetailRequestIsShownAndConfirmWaitsForValues)
{
    ASSERT_NE(openPage(), nullptr);
    answer("getTrainGeneralInfo", "trainGenerals.xml");
    failWith("getRefreshGeneralDetailInfo", GetParam());
    tap(page_->slotOf(14)->getQuerenButton());
    deliver(2);
    deliver(3);
    WKSecretaryAddXishuxingPanel* panel = shownPanel<WKSecretaryAddXishuxingPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    dismissAlert();
    // The panel stays open after the failure but has no base values to add raises to, so the
    // confirm sends nothing.
    EXPECT_EQ(confirm(panel, 3), "");
}

TEST_P(WKSecretaryAddXishuxingPanelFailureTest, AFailedChoreIsShownAndThePanelStays)
{
    WKSecretaryAddXishuxingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    failWith("addTask", GetParam());
    tap(panel->getChildByName("queren_btn", -1));
    // Request 4 is the chore itself, after the three of opening.
    deliver(4);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getSelectIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryAddXishuxingPanelFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
