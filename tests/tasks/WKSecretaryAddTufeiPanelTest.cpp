/*
 * Exercises the panel that gives a general to the secretary's training slot, from the tap that
 * opens it to the request it sends, along with the list cell that shows a general. Opening costs
 * two requests, the page's refresh and the list of generals, so a panel's own first request is
 * number 3. The helpers then pick a row, type a count and press confirm, and the tests compare the
 * resulting query text. Refused and failed requests leave the panel open for another try, while a
 * success closes it and refreshes the page.
 */
#include "tasks/WKSecretaryAddTufeiPanel.h"

#include "secretaryFixture.h"
#include "framework/WKLabel.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// The form in which sent() lists a request: the action, "?" with the query, which is empty here,
// and "#" with a name.
constexpr const char* kRefresh = "secretary?#secretary";

// The page comes from the base fixture, which opens it with openPage() and keeps it in page_ for
// the slot lookups here.
class WKSecretaryAddTufeiPanelTest : public taskstest::SecretaryFixture {
protected:
    WKSecretaryAddTufeiPanelTest() : SecretaryFixture({"xiaomishu_zidongtufei"}) {}

    // The training slot's open button tapped, its generals answered with the fixture.
    WKSecretaryAddTufeiPanel* openPanel()
    {
        // The null is passed on, so a page that failed to open stops the caller at its ASSERT_NE.
        if (!openPage()) return nullptr;
        answer("getTrainGeneralInfo", "trainGenerals.xml");
        tap(page_->slotOf(4)->getQuerenButton());
        deliver(2);
        harness_.stepFrame(0.3f);
        return shownPanel<WKSecretaryAddTufeiPanel>();
    }

    // Makes the general's row the list's choice, as a tap on it does.
    static void choose(WKSecretaryAddTufeiPanel* panel, const std::string& name)
    {
        auto* list = dynamic_cast<WKListControl*>(panel->getChildByName("list", -1));
        auto* rows = dynamic_cast<engine::Array*>(panel->getInfo()->objectForKey("general"));
        // ASSERT macros need a function returning void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_NE(list, nullptr);
        ASSERT_NE(rows, nullptr);
        // Clearing first means that a name found in no row leaves the list without a choice, which
        // the test with "nobody" relies on.
        list->setDictValue(nullptr);
        for (engine::Object* row : *rows) {
            auto* general = static_cast<engine::Dictionary*>(row);
            if (general->valueForKey("generalname")->getString() == name) list->setDictValue(general);
        }
    }

    static std::string textOfBox(WKSecretaryAddTufeiPanel* panel)
    {
        auto* box = dynamic_cast<WKEditBox*>(panel->getChildByName("numLable", -1));
        return box ? box->getEditBox()->getText() : "?";
    }

    // The query of the confirm's request, or "" when it sent none.
    std::string confirm(WKSecretaryAddTufeiPanel* panel, size_t before)
    {
        refuseWith("addTask", "武将正在训练");
        tap(panel->getChildByName("queren_btn", -1));
        if (noRequestBeyond(before)) return "";
        deliver(before + 1);
        // The refusal raises an alert, which is closed here so that the next case starts without
        // it.
        dismissAlert();
        return queries().back();
    }
};

TEST_F(WKSecretaryAddTufeiPanelTest, TheSlotAsksForTheGeneralsAndOpensThePanelForThePage)
{
    WKSecretaryAddTufeiPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, "general!getTrainGeneralInfo?#getTrainGeneralInfo_wujiang"));
    EXPECT_EQ(panel->getDelegateView(), page_);
    auto* count = dynamic_cast<WKEditBox*>(panel->getChildByName("numLable", -1));
    ASSERT_NE(count, nullptr);
    // Numeric mode is only a setting of the box; the text is still parsed on confirm, as the cases
    // with "" and "7x" show.
    EXPECT_EQ(count->getEditBox()->getInputMode(), engine::EditBoxInputMode::Numeric);
    EXPECT_EQ(count->getEditBox()->getInputFlag(), engine::EditBoxInputFlag::InitialCapsAllCharacters);
}

// In the query tid is the slot, param1 changes with the general and param3 is the typed count. The
// name is percent-encoded UTF-8, so the "&" in "张飞&翼德" becomes %26 and does not split the query.
// An empty count is sent as 0, and "7x" as 7, its leading digits. The last general's id is not
// plain, so nothing is sent for him.
TEST_F(WKSecretaryAddTufeiPanelTest, ThePickedGeneralGoesWithTheTypedCount)
{
    WKSecretaryAddTufeiPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    struct Case { const char* name; const char* general; const char* typed; const char* query; };
    const Case cases[] = {
        {"Count", "关羽", "20",
         "secretary!addTask.action?tid=4&name=%E5%85%B3%E7%BE%BD&color=&buyPrice=&param1=101&param2=1&param3=20&"
         "param4=0&param5=0&param6=0&"},
        {"EmptyCountAndANameToEncode", "张飞&翼德", "",
         "secretary!addTask.action?tid=4&name=%E5%BC%A0%E9%A3%9E%26%E7%BF%BC%E5%BE%B7&color=&buyPrice=&param1=102&"
         "param2=1&param3=0&param4=0&param5=0&param6=0&"},
        {"DigitsThenLetters", "关羽", "7x",
         "secretary!addTask.action?tid=4&name=%E5%85%B3%E7%BE%BD&color=&buyPrice=&param1=101&param2=1&param3=7&"
         "param4=0&param5=0&param6=0&"},
        {"IdNotPlain", "赵云", "5", ""},
    };
    // The opening refresh and the generals request are already out.
    size_t count = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(panel, c.general);
        type(panel->getChildByName("numLable", -1), c.typed);
        const std::string query = confirm(panel, count);
        EXPECT_EQ(query, c.query);
        // A case that sent nothing must not raise the count, or the following deliver() would wait
        // on the wrong number.
        if (!query.empty()) ++count;
    }
}

TEST_F(WKSecretaryAddTufeiPanelTest, ACountPastTheIntRangeIsRefusedWithTheAlert)
{
    WKSecretaryAddTufeiPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    choose(panel, "关羽");
    // This is 4294967296 + 5, that is 2 to the power 32 plus 5, so its low 32 bits are just 5.
    type(panel->getChildByName("numLable", -1), "4294967301");  // would reach the server as 5
    tap(panel->getChildByName("queren_btn", -1));
    EXPECT_TRUE(noRequestBeyond(2));
    EXPECT_THAT(alertTexts(), testing::ElementsAre("输入的数值超出范围，请重新输入。"));
    // The panel still has a parent, so it stays open for the number to be corrected.
    EXPECT_NE(panel->getParent(), nullptr);
}

// A valid count alone is not enough. Without a general the confirm sends no request and shows no
// alert either.
TEST_F(WKSecretaryAddTufeiPanelTest, ConfirmBeforeAnyGeneralIsPickedSendsNothing)
{
    WKSecretaryAddTufeiPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    choose(panel, "nobody");
    type(panel->getChildByName("numLable", -1), "5");
    EXPECT_EQ(confirm(panel, 2), "");
    EXPECT_TRUE(alertTexts().empty());
}

class WKSecretaryAddTufeiPanelFailureTest : public WKSecretaryAddTufeiPanelTest,
                                            public testing::WithParamInterface<taskstest::FailureForm> {};

// Five requests in order: the refresh, the generals, the failing confirm, the repeated confirm and
// the refresh that follows it. The count is typed once, so param3=9 in the second confirm proves
// that the inputs outlived the error.
TEST_P(WKSecretaryAddTufeiPanelFailureTest, AnErrorKeepsThePanelWithItsInputsAndASuccessCloses)
{
    WKSecretaryAddTufeiPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Closing removes the panel from its parent, so this reference keeps it alive for the last
    // getParent() check.
    engine::Ref<WKSecretaryAddTufeiPanel> held(panel);
    choose(panel, "关羽");
    type(panel->getChildByName("numLable", -1), "9");
    failWith("addTask", GetParam());
    tap(panel->getChildByName("queren_btn", -1));
    deliver(3);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_EQ(textOfBox(panel), "9");
    dismissAlert();
    answerWith("addTask", "<results><state>1</state></results>");
    // Set before the tap, because the successful confirm leads straight to this refresh.
    answer("/secretary.action", "secretary.xml");
    tap(panel->getChildByName("queren_btn", -1));
    deliver(4);
    deliver(5);
    // Index 3 is the fourth request, the repeated confirm.
    EXPECT_EQ(queries()[3], "secretary!addTask.action?tid=4&name=%E5%85%B3%E7%BE%BD&color=&buyPrice=&param1=101&"
                            "param2=1&param3=9&param4=0&param5=0&param6=0&");
    EXPECT_EQ(sent().back(), kRefresh);
    EXPECT_EQ(panel->getParent(), nullptr);
}

// The panel depends on the generals' reply, so a failure shows its text over the page and leaves
// nothing else open.
TEST_P(WKSecretaryAddTufeiPanelFailureTest, AFailedGeneralsRequestOpensNoPanel)
{
    ASSERT_NE(openPage(), nullptr);
    failWith("getTrainGeneralInfo", GetParam());
    tap(page_->slotOf(4)->getQuerenButton());
    deliver(2);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_EQ(shownPanel<WKSecretaryAddTufeiPanel>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryAddTufeiPanelFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSecretaryAddTufeiPanelTest, TheCellShowsTheGeneralAndItsLevel)
{
    WKSecretaryAddTufeiCell* cell = WKSecretaryAddTufeiCell::create();
    ASSERT_NE(cell, nullptr);
    // The cell is never added to a parent here, so the reference is what keeps it.
    engine::Ref<WKSecretaryAddTufeiCell> held(cell);
    EXPECT_EQ(cell->getInfoLabel()->getString(), "信息");
    EXPECT_EQ(cell->getInfoLabel()->getFontSize(), 26);
    EXPECT_FALSE(cell->getSelectImg()->isVisible());
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("关羽"), "generalname");
    row->setObject(engine::String::create("30级"), "generallevel");
    cell->setInfoDict(row);
    cell->updateInfo();
    // The level arrives as "30级" and is shown as "LV 30", without its suffix.
    EXPECT_EQ(cell->getInfoLabel()->getString(), "关羽 LV 30");
}

}  // namespace
