/*
 * Tests the tax panel (slot 1), where each button sends a chore at once, and the building panel
 * (slot 6), where a row and a count are chosen before a confirm. The tax panel opens without a
 * request, while the building panel is made only after its list of buildings has arrived, so its
 * first chore is request 3 and not 2. On success either panel closes and the secretary page is
 * asked for again; on failure an alert is shown and the panel stays. Replies are set before the
 * tap that needs them and delivered by request number.
 */
#include "tasks/WKSecretaryAddJianzhuPanel.h"
#include "tasks/WKSecretaryAddZhenshouPanel.h"

#include "secretaryFixture.h"
#include "framework/WKInfoPanelPage.h"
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

constexpr const char* kRefresh = "secretary?#secretary";

// Needs only the tax layout, as these tests open no other panel.
class WKSecretaryTaxTest : public taskstest::SecretaryFixture {
protected:
    WKSecretaryTaxTest() : SecretaryFixture({"xiaomishu_zidongzhengshou"}) {}

    // The tax slot's open button tapped on the page.
    WKSecretaryAddZhenshouPanel* openPanel()
    {
        if (!openPage()) return nullptr;
        tap(page_->slotOf(1)->getQuerenButton());
        harness_.stepFrame(0.3f);
        return shownPanel<WKSecretaryAddZhenshouPanel>();
    }
};

TEST_F(WKSecretaryTaxTest, EachChoiceSendsItselfAsTheFirstParameterThenRefreshesAndCloses)
{
    // The two buttons differ only in param1, 1 or 2. The texts follow the form of sent(): the name
    // without .action, the query, then # and the tag.
    const struct { const char* button; const char* sentTask; } cases[] = {
        {"select_btn1", "secretary!addTask?tid=1&name=&color=&buyPrice=&param1=1&param2=0&param3=0&param4=0&"
                        "param5=0&param6=0&#addTask"},
        {"select_btn2", "secretary!addTask?tid=1&name=&color=&buyPrice=&param1=2&param2=0&param3=0&param4=0&"
                        "param5=0&param6=0&#addTask"},
    };
    // Only the first pass opens the page. The second taps the slot of the same page again, which
    // also shows that the slot still works after a chore was accepted and the page refreshed.
    bool first = true;
    size_t count = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        WKSecretaryAddZhenshouPanel* panel = first ? openPanel() : nullptr;
        if (!first) {
            tap(page_->slotOf(1)->getQuerenButton());
            harness_.stepFrame(0.3f);
            panel = shownPanel<WKSecretaryAddZhenshouPanel>();
        }
        first = false;
        ASSERT_NE(panel, nullptr);
        // The panel leaves its parent once the chore is accepted, so this reference keeps it valid
        // for the getParent() check at the end of the pass.
        engine::Ref<WKSecretaryAddZhenshouPanel> held(panel);
        EXPECT_EQ(panel->getDelegateView(), page_);
        EXPECT_TRUE(noRequestBeyond(count));  // the panel opens without asking
        answerWith("addTask", "<results><state>1</state></results>");
        answer("/secretary.action", "secretary.xml");
        tap(panel->getChildByName(c.button, -1));
        // The chore comes first, and its success causes the refresh. The numbers are 2 and 3 in
        // the first pass, 4 and 5 in the second.
        deliver(++count);
        deliver(++count);
        const std::vector<std::string> requests = sent();
        // A fatal check, since the two lines below index from the end and need the full number of
        // requests. With count = 3 they read entries 1 and 2.
        ASSERT_EQ(requests.size(), count);
        EXPECT_EQ(requests[count - 2], c.sentTask);
        EXPECT_EQ(requests[count - 1], kRefresh);
        EXPECT_EQ(panel->getParent(), nullptr);
    }
}

TEST_F(WKSecretaryTaxTest, OtherControlsOfTheLayoutSendNothing)
{
    WKSecretaryAddZhenshouPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The tap handler must tell the choice buttons from the rest of the layout; a tap on the tip
    // neither sends a chore nor closes the panel.
    tap(panel->getChildByName("tip", -1));
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_NE(panel->getParent(), nullptr);
}

TEST_F(WKSecretaryTaxTest, WithoutASecretaryPageThePanelStillClosesAndRefreshesNothing)
{
    WKSecretaryAddZhenshouPanel* panel = WKSecretaryAddZhenshouPanel::create("ui/xiaomishu_zidongzhengshou", nullptr);
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKSecretaryAddZhenshouPanel> held(panel);
    // The delegate is a plain view and not the secretary page. The panel must cope with that: it
    // closes on success but has no page to refresh.
    panel->setDelegateView(WKView::create());
    panel->show();
    harness_.stepFrame(0.3f);
    answerWith("addTask", "<results><state>1</state></results>");
    tap(panel->getChildByName("select_btn1", -1));
    // No page was opened in this test, so the chore is request 1.
    deliver(1);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(noRequestBeyond(1));
    // A layout that cannot be loaded makes create() return null instead of a half-built panel.
    EXPECT_EQ(WKSecretaryAddZhenshouPanel::create("ui/none", nullptr), nullptr);
}

class WKSecretaryTaxFailureTest : public WKSecretaryTaxTest,
                                  public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKSecretaryTaxFailureTest, ARefusedChoiceIsShownAndThePanelStaysOpen)
{
    WKSecretaryAddZhenshouPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    failWith("addTask", GetParam());
    tap(panel->getChildByName("select_btn2", -1));
    deliver(2);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    // The refresh belongs to success only. After a failure, the page's refresh and the chore
    // remain the only requests.
    EXPECT_TRUE(noRequestBeyond(2));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryTaxFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Shared by the plain building tests and by the failure tests derived from it, which reuse its
// helpers for the list.
class WKSecretaryBuildingTest : public taskstest::SecretaryFixture {
protected:
    WKSecretaryBuildingTest() : SecretaryFixture({"xiaomishu_zidongjianzhu"}) {}

    // The building slot's open button tapped, its buildings answered with the fixture.
    WKSecretaryAddJianzhuPanel* openPanel(const char* buildings = "buildings.xml")
    {
        if (!openPage()) return nullptr;
        // The answer must be in place before the tap, because the reply to request 2 is what the
        // panel is built from.
        answer("getBuilding", buildings);
        tap(page_->slotOf(6)->getQuerenButton());
        deliver(2);
        harness_.stepFrame(0.3f);
        return shownPanel<WKSecretaryAddJianzhuPanel>();
    }

    static WKListControl* list(WKSecretaryAddJianzhuPanel* panel)
    {
        return dynamic_cast<WKListControl*>(panel->getChildByName("list", -1));
    }

    // Reads the names from the panel's stored info and not from rows on screen, so the result does
    // not depend on what is scrolled into view. A "buildingdto" that is no Array gives no names.
    static std::vector<std::string> listed(WKSecretaryAddJianzhuPanel* panel)
    {
        std::vector<std::string> names;
        auto* rows = dynamic_cast<engine::Array*>(panel->getInfo()->objectForKey("buildingdto"));
        if (!rows) return names;
        for (engine::Object* row : *rows) {
            names.push_back(static_cast<engine::Dictionary*>(row)->valueForKey("buildname")->getString());
        }
        return names;
    }

    // Makes the row of that building the list's choice, as a tap on it does.
    static void choose(WKSecretaryAddJianzhuPanel* panel, const std::string& name)
    {
        // The row passed to the list is the panel's own dictionary, so the confirm finds all its
        // values in it. A name that is not listed leaves the earlier choice as it was.
        auto* rows = dynamic_cast<engine::Array*>(panel->getInfo()->objectForKey("buildingdto"));
        // A fatal assertion leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_NE(rows, nullptr);
        for (engine::Object* row : *rows) {
            auto* building = static_cast<engine::Dictionary*>(row);
            if (building->valueForKey("buildname")->getString() == name) list(panel)->setDictValue(building);
        }
    }
};

TEST_F(WKSecretaryBuildingTest, TheSlotAsksForTheBuildingsAndTheLeftOutOnesAreNotListed)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, "mainCity!getBuilding?#getBuilding"));
    EXPECT_EQ(panel->getDelegateView(), page_);
    // The panel filters the reply when it takes it over, so the left-out buildings are already
    // gone from its info and cannot be picked.
    EXPECT_THAT(listed(panel), ElementsAre("官府", "民居"));
    ASSERT_NE(list(panel), nullptr);
    auto* count = dynamic_cast<WKEditBox*>(panel->getChildByName("numLable", -1));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getEditBox()->getInputMode(), engine::EditBoxInputMode::Numeric);
    EXPECT_EQ(count->getEditBox()->getInputFlag(), engine::EditBoxInputFlag::InitialCapsAllCharacters);
}

TEST_F(WKSecretaryBuildingTest, ALoneLeftOutBuildingLeavesAnEmptyList)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Dictionary* building = engine::Dictionary::create();
    building->setObject(engine::String::create("玲珑阁"), "buildname");
    // A single building is stored as a Dictionary directly, not as an Array with one entry, so
    // setInfo() has to handle both shapes.
    reply->setObject(building, "buildingdto");
    panel->setInfo(reply);
    EXPECT_THAT(listed(panel), ElementsAre());
    EXPECT_TRUE(WKSecretaryAddJianzhuPanel::leftOut("惜玉坊"));
    EXPECT_FALSE(WKSecretaryAddJianzhuPanel::leftOut("官府"));
}

TEST_F(WKSecretaryBuildingTest, ThePickedBuildingGoesWithTheTypedCount)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    struct Case { const char* name; const char* building; const char* typed; const char* posts; };
    // "12ab" is read as 12 and "ab" as 0, and neither is refused. The building's name is sent as
    // percent-encoded UTF-8, three bytes for each character. The row also supplies param1 (32 or
    // 34) and param3, which falls back to 0 when the row has no type.
    const Case cases[] = {
        {"DigitsThenLetters", "官府", "12ab",
         "tid=6&name=%E5%AE%98%E5%BA%9C&color=&buyPrice=&param1=32&param2=12&param3=1&param4=0&param5=0&param6=0&"},
        {"LettersOnly", "官府", "ab",
         "tid=6&name=%E5%AE%98%E5%BA%9C&color=&buyPrice=&param1=32&param2=0&param3=1&param4=0&param5=0&param6=0&"},
        {"NoType", "民居", "3",
         "tid=6&name=%E6%B0%91%E5%B1%85&color=&buyPrice=&param1=34&param2=3&param3=0&param4=0&param5=0&param6=0&"},
    };
    // Starts at 2 for the page's refresh and the building request; each case then adds one chore.
    size_t count = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(panel, c.building);
        type(panel->getChildByName("numLable", -1), c.typed);
        // A refusal keeps the panel open for the next case, and its alert has to be dismissed
        // before the next tap.
        refuseWith("addTask", "建筑已在升级");
        tap(panel->getChildByName("queren_btn", -1));
        deliver(++count);
        const std::vector<std::string> q = queries();
        ASSERT_EQ(q.size(), count);
        EXPECT_EQ(q.back(), std::string("secretary!addTask.action?") + c.posts);
        dismissAlert();
    }
}

TEST_F(WKSecretaryBuildingTest, ACountPastTheIntRangeIsRefusedWithTheAlert)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    choose(panel, "官府");
    type(panel->getChildByName("numLable", -1), "4294967301");  // would reach the server as 5
    tap(panel->getChildByName("queren_btn", -1));
    // 4294967301 is 2^32 + 5, so the count is checked in a wider type before it is narrowed to an
    // int.
    EXPECT_TRUE(noRequestBeyond(2));
    EXPECT_THAT(alertTexts(), ElementsAre("输入的数值超出范围，请重新输入。"));
    EXPECT_NE(panel->getParent(), nullptr);
}

TEST_F(WKSecretaryBuildingTest, ConfirmBeforeAnyRowIsPickedSendsNothing)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Clears the list's choice. The count typed next is a valid one, so the missing row is the
    // only thing that can hold the confirm back.
    list(panel)->setDictValue(nullptr);
    type(panel->getChildByName("numLable", -1), "5");
    tap(panel->getChildByName("queren_btn", -1));
    EXPECT_TRUE(noRequestBeyond(2));
    // A missing row is passed over silently, unlike a count out of range, which raises an alert.
    EXPECT_TRUE(alertTexts().empty());
}

class WKSecretaryBuildingFailureTest : public WKSecretaryBuildingTest,
                                       public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKSecretaryBuildingFailureTest, ARefusedChoreIsShownAndThePanelStaysForAnotherTry)
{
    WKSecretaryAddJianzhuPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKSecretaryAddJianzhuPanel> held(panel);  // looked at after it closed
    choose(panel, "官府");
    type(panel->getChildByName("numLable", -1), "4");
    failWith("addTask", GetParam());
    tap(panel->getChildByName("queren_btn", -1));
    deliver(3);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    // The refused chore is request 3, and no refresh may follow it.
    EXPECT_TRUE(noRequestBeyond(3));
    dismissAlert();
    answerWith("addTask", "<results><state>1</state></results>");
    answer("/secretary.action", "secretary.xml");
    // The row and the count are not entered again: the panel must keep both after a failure. This
    // chore is request 4 and the refresh it causes is request 5.
    tap(panel->getChildByName("queren_btn", -1));
    deliver(4);
    deliver(5);
    EXPECT_EQ(sent().back(), kRefresh);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_P(WKSecretaryBuildingFailureTest, AFailedBuildingRequestOpensNoPanel)
{
    ASSERT_NE(openPage(), nullptr);
    // The failure comes one step earlier here, at the list of buildings. Without that reply there
    // is nothing to build a panel from, so only the alert appears.
    failWith("getBuilding", GetParam());
    tap(page_->slotOf(6)->getQuerenButton());
    deliver(2);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_EQ(shownPanel<WKSecretaryAddJianzhuPanel>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryBuildingFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSecretaryBuildingTest, TheCellShowsNameAndLevel)
{
    WKSecretaryAddJianzhuCell* cell = WKSecretaryAddJianzhuCell::create();
    ASSERT_NE(cell, nullptr);
    engine::Ref<WKSecretaryAddJianzhuCell> held(cell);
    // A new cell has a placeholder text and a hidden selection mark until it is given a row.
    EXPECT_EQ(cell->getInfoLabel()->getString(), "信息");
    EXPECT_FALSE(cell->getSelectImg()->isVisible());
    EXPECT_EQ(cell->getSelectImg()->getPosition(), engine::Point(115, 27.5f));
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("官府"), "buildname");
    row->setObject(engine::String::create("20"), "buildlevel");
    cell->setInfoDict(row);
    // The text is put together from the row as name, " LV " and level, so 官府 and 20 become "官府 LV
    // 20".
    cell->updateInfo();
    EXPECT_EQ(cell->getInfoLabel()->getString(), "官府 LV 20");
}

}  // namespace
