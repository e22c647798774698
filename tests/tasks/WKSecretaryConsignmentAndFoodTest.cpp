/*
 * Tests the consignment panel (slot 12) and the food trade panel (slot 16), which turn typed text
 * and ticked boxes into the query of an addTask request. Both open without asking the server, so
 * the page's refresh is request 1 and the first confirm is request 2. Typed numbers are read up to
 * the first character that does not belong to them, and values out of range are stopped with an
 * alert before any request. A refused chore leaves the panel open, while an accepted one closes it
 * and refreshes the page.
 */
#include "tasks/WKSecretaryAddLiangshiPanel.h"
#include "tasks/WKSecretaryAddWeipaiPanel.h"

#include "secretaryFixture.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kRefresh = "secretary?#secretary";

// Loads the layouts of both panels, so one test can open either of them or both in turn.
class SecretaryPanelTest : public taskstest::SecretaryFixture {
protected:
    SecretaryPanelTest() : SecretaryFixture({"xiaomisuh_zidongweipai", "xiaomishu_zidongmaimailiang"}) {}

    // The slot's open button tapped on the page; its panel opens without asking the server.
    template <typename Panel>
    Panel* openPanel(int taskId)
    {
        if (!openPage()) return nullptr;
        tap(page_->slotOf(taskId)->getQuerenButton());
        harness_.stepFrame(0.3f);
        // Only the page's own refresh may have been sent by now. A failure here is recorded
        // without leaving the function, because the fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(noRequestBeyond(1));
        return shownPanel<Panel>();
    }

    // The query of the confirm's request (refused, its alert dismissed), or "" when none went.
    std::string confirm(WKSecretarySetUpPanel* panel, size_t before)
    {
        // The refusal keeps the panel open, so a test can change a field and confirm again on the
        // same panel.
        refuseWith("addTask", "任务已满");
        tap(panel->getChildByName("queren_btn", -1));
        // Nothing was sent, so there is no reply to deliver and no alert to dismiss. The empty
        // result is what callers compare with.
        if (noRequestBeyond(before)) return "";
        deliver(before + 1);
        dismissAlert();
        return queries().back();
    }
};

TEST_F(SecretaryPanelTest, ConsignmentSendsTheGoodsTheColoursAndTheNumber)
{
    auto* panel = openPanel<WKSecretaryAddWeipaiPanel>(12);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDelegateView(), page_);
    // The defaults are horses (param1=1), the first colour, and an empty number read as 0. The
    // colour text "3," goes out percent-encoded, so its comma appears as %2C.
    EXPECT_EQ(confirm(panel, 1), "secretary!addTask.action?tid=12&name=&color=3%2C&buyPrice=&param1=1&param2=0&"
                                 "param3=0&param4=0&param5=0&param6=0&");
    WKCheckBox* cloaks = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        auto* box = dynamic_cast<WKCheckBox*>(child);
        if (box && box->getTag() == 2) cloaks = box;
    }
    ASSERT_NE(cloaks, nullptr);
    WKCheckBox* horses = panel->getSelectType();
    tapMark(cloaks);
    // The goods boxes work as a group: a tap on the ticked box must not clear it, or no goods
    // would be chosen for param1.
    tapMark(cloaks);  // the ticked one stays ticked
    EXPECT_TRUE(cloaks->isChecked());
    EXPECT_FALSE(horses->isChecked());
    type(panel->getChildByName("numLable", -1), "8只");
    // "8只" is read as 8, since reading stops at the first character that is not a digit. The
    // ticked box's tag, 2, becomes param1.
    EXPECT_EQ(confirm(panel, 2), "secretary!addTask.action?tid=12&name=&color=3%2C&buyPrice=&param1=2&param2=8&"
                                 "param3=0&param4=0&param5=0&param6=0&");
}

TEST_F(SecretaryPanelTest, EveryConsignmentBoxAnswersATapOnItsMark)
{
    auto* panel = openPanel<WKSecretaryAddWeipaiPanel>(12);
    ASSERT_NE(panel, nullptr);
    WKCheckBox* horses = panel->getSelectType();
    WKCheckBox* cloaks = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        auto* box = dynamic_cast<WKCheckBox*>(child);
        if (box && box->getTag() == 2) cloaks = box;
    }
    ASSERT_NE(cloaks, nullptr);
    tapMark(cloaks);
    tapMark(horses);  // back to horses
    EXPECT_TRUE(horses->isChecked());
    EXPECT_FALSE(cloaks->isChecked());
    // One tap on each colour turns its state over. Blue starts ticked and the other two do not, so
    // the result is green and yellow, "4,5".
    tapMark(panel->getCheckColor1());
    tapMark(panel->getCheckColor2());
    tapMark(panel->getCheckColor3());
    EXPECT_EQ(confirm(panel, 1), "secretary!addTask.action?tid=12&name=&color=4%2C5&buyPrice=&param1=1&param2=0&"
                                 "param3=0&param4=0&param5=0&param6=0&");
}

TEST_F(SecretaryPanelTest, TheColourTextFollowsTheTickedColoursInOrder)
{
    auto* panel = openPanel<WKSecretaryAddWeipaiPanel>(12);
    ASSERT_NE(panel, nullptr);
    struct Case { bool blue; bool green; bool yellow; const char* color; };
    // Blue adds "3,", green adds "4," and yellow adds "5", always in that order. The comma belongs
    // to the first two entries, so a text without yellow ends in a comma, as in "3,4,". The
    // confirm sends exactly this text.
    const Case cases[] = {{false, false, false, ""}, {true, false, false, "3,"},   {false, true, false, "4,"},
                          {false, false, true, "5"}, {true, true, false, "3,4,"},  {true, false, true, "3,5"},
                          {false, true, true, "4,5"}, {true, true, true, "3,4,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        // The boxes are set directly, without taps, and colorText() reads their state at the
        // moment it is called.
        panel->getCheckColor1()->setChecked(c.blue);
        panel->getCheckColor2()->setChecked(c.green);
        panel->getCheckColor3()->setChecked(c.yellow);
        EXPECT_EQ(panel->colorText(), c.color);
    }
}

TEST_F(SecretaryPanelTest, FoodTradeSendsThePricesInSixDecimalsAndTheMarkets)
{
    auto* panel = openPanel<WKSecretaryAddLiangshiPanel>(16);
    ASSERT_NE(panel, nullptr);
    auto* buy = dynamic_cast<WKEditBox*>(panel->getChildByName("buyPrice_label", -1));
    auto* count = dynamic_cast<WKEditBox*>(panel->getChildByName("buyCount_label", -1));
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(buy->getEditBox()->getInputMode(), engine::EditBoxInputMode::Decimal);
    EXPECT_EQ(buy->getEditBox()->getInputFlag(), engine::EditBoxInputFlag::Sensitive);
    EXPECT_EQ(count->getEditBox()->getInputMode(), engine::EditBoxInputMode::Numeric);
    // Empty prices are read as zero and written with six decimals, while an empty quantity is sent
    // as a plain 0 in param3.
    EXPECT_EQ(confirm(panel, 1), "secretary!addTask.action?tid=16&name=&color=&buyPrice=0.000000&param1=&param2=&"
                                 "param3=0&param4=1&param5=0&param6=0&sellPrice=0.000000&");
    type(panel->getChildByName("buyPrice_label", -1), "12");
    type(panel->getChildByName("sellPrice_label", -1), "0.5");
    type(panel->getChildByName("buyCount_label", -1), "3000");
    tapMark(panel->getCheckType1());
    tapMark(panel->getCheckType2());
    // After a tap on each market box, param4 falls from 1 to 0 and param5 rises from 0 to 1. The
    // quantity 3000 stays a whole number, whereas the prices 12 and 0.5 gain their six decimals.
    EXPECT_EQ(confirm(panel, 2), "secretary!addTask.action?tid=16&name=&color=&buyPrice=12.000000&param1=&param2=&"
                                 "param3=3000&param4=0&param5=1&param6=0&sellPrice=0.500000&");
}

TEST(foodTradePriceTest, PricesAreReadInDoublePrecision)
{
    // An empty result means that the text is refused, which is different from "0.000000" for empty
    // or unreadable text. 16777217 is 2^24 + 1, the first whole number a float cannot hold; it
    // would come out as 16777216. The bound is 1e15 and includes that value itself, and it holds
    // for negative prices too, as -2e15 shows.
    const struct { const char* typed; const char* sent; } cases[] = {
        {"12", "12.000000"},          {"0.5", "0.500000"},     {"", "0.000000"}, {"abc", "0.000000"},
        {"16777217", "16777217.000000"},  // beyond single precision
        {"1.25元", "1.250000"},       {"1e15", "1000000000000000.000000"},
        // No price: not sent.
        {"inf", ""},                  {"-inf", ""},            {"nan", ""},      {"1e300", ""},
        {"1.000001e15", ""},          {"-2e15", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(WKSecretaryAddLiangshiPanel::priceText(c.typed), c.sent);
    }
}

// One value typed into one field of one panel. The field is the child's name in the layout, and
// the name becomes the last part of the test's name, so it has to be unique and may hold only
// letters, digits and underscores.
struct TypedCase {
    const char* name;
    int taskId;          // 12 consignment, 16 food trade
    const char* field;
    const char* typed;
};

// GoogleTest finds this by argument lookup and prints the case's name. Without it, a failure would
// show the raw bytes of the struct.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// The counts lie just outside the int range or far past it: 2147483648 is one above the top, and
// 4294967301 is 2^32 + 5, which would wrap to 5. The prices are refused for not being finite or
// for passing 1e15.
const TypedCase kRefusedTypedCases[] = {
    {"ConsignmentNumberPastTheIntRange", 12, "numLable", "4294967301"},
    {"ConsignmentNumberJustPastTheTop", 12, "numLable", "2147483648"},
    {"ConsignmentNumberPastTheBottom", 12, "numLable", "-2147483649"},
    {"FoodQuantityPastTheIntRange", 16, "buyCount_label", "4294967301"},
    {"FoodBuyPriceInfinite", 16, "buyPrice_label", "inf"},
    {"FoodSellPriceNaN", 16, "sellPrice_label", "nan"},
    {"FoodSellPricePast1e15", 16, "sellPrice_label", "2e15"},
};

class SecretaryPanelTypedTest : public SecretaryPanelTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(SecretaryPanelTypedTest, AValuePastItsBoundIsRefusedWithTheAlertAndNotSent)
{
    // The two branches give pointers to different panel classes, which have no common type by
    // themselves, so one is cast to the shared base.
    WKSecretarySetUpPanel* panel = GetParam().taskId == 12
                                       ? static_cast<WKSecretarySetUpPanel*>(openPanel<WKSecretaryAddWeipaiPanel>(12))
                                       : openPanel<WKSecretaryAddLiangshiPanel>(16);
    ASSERT_NE(panel, nullptr);
    type(panel->getChildByName(GetParam().field, -1), GetParam().typed);
    tap(panel->getChildByName("queren_btn", -1));
    harness_.stepFrame(0.1f);
    // The confirm is stopped before a request is made, and the panel stays open with the field
    // there to correct.
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(alertTexts(), testing::ElementsAre("输入的数值超出范围，请重新输入。"));
    EXPECT_NE(panel->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Values, SecretaryPanelTypedTest, testing::ValuesIn(kRefusedTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both ends of the int range are accepted, which fixes the limits exactly: the refused cases above
// include the numbers one step beyond each end.
TEST_F(SecretaryPanelTest, TheLargestCountsAreSentAsTyped)
{
    auto* panel = openPanel<WKSecretaryAddWeipaiPanel>(12);
    ASSERT_NE(panel, nullptr);
    type(panel->getChildByName("numLable", -1), "2147483647");
    EXPECT_EQ(confirm(panel, 1), "secretary!addTask.action?tid=12&name=&color=3%2C&buyPrice=&param1=1&param2=2147483647&"
                                 "param3=0&param4=0&param5=0&param6=0&");
    type(panel->getChildByName("numLable", -1), "-2147483648");
    EXPECT_EQ(confirm(panel, 2), "secretary!addTask.action?tid=12&name=&color=3%2C&buyPrice=&param1=1&param2=-2147483648&"
                                 "param3=0&param4=0&param5=0&param6=0&");
}

class SecretaryPanelFailureTest : public SecretaryPanelTest,
                                  public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(SecretaryPanelFailureTest, ARefusedChoreIsShownAndBothPanelsStayOpen)
{
    ASSERT_NE(openPage(), nullptr);
    // The number of the last request so far. Each pass adds three, the refused chore, the accepted
    // chore and the refresh: 2, 3 and 4 for consignment, then 5, 6 and 7 for food trade.
    size_t count = 1;
    for (int id : {12, 16}) {
        SCOPED_TRACE(id);
        tap(page_->slotOf(id)->getQuerenButton());
        harness_.stepFrame(0.3f);
        WKSecretarySetUpPanel* panel = id == 12 ? static_cast<WKSecretarySetUpPanel*>(
                                                      shownPanel<WKSecretaryAddWeipaiPanel>())
                                                : shownPanel<WKSecretaryAddLiangshiPanel>();
        ASSERT_NE(panel, nullptr);
        // The accepted chore takes the panel off the page, and its parent is read after that, so
        // the test has to hold a reference.
        engine::Ref<WKSecretarySetUpPanel> held(panel);
        failWith("addTask", GetParam());
        tap(panel->getChildByName("queren_btn", -1));
        deliver(++count);
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), GetParam().shown);
        EXPECT_NE(panel->getParent(), nullptr);
        dismissAlert();
        answerWith("addTask", "<results><state>1</state></results>");
        // The refresh follows an accepted chore by itself, so its reply is set before the tap.
        // This text does not occur in "secretary!addTask.action", which keeps the two answers
        // apart.
        answer("/secretary.action", "secretary.xml");
        tap(panel->getChildByName("queren_btn", -1));
        deliver(++count);
        deliver(++count);
        EXPECT_EQ(sent().back(), kRefresh);
        EXPECT_EQ(panel->getParent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, SecretaryPanelFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
