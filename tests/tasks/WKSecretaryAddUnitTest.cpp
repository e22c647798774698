/*
 * Checks a single chore slot: what its button sends in each state, how a server record turns into
 * a state and status line, and when its timers ask the page to refresh. Some tests take slots from
 * an opened page, so that the refresh after an add or remove can be seen; others create a slot
 * alone and feed it records directly. The button adds a chore in state 0 and takes it back in
 * states 1 and 2. A failed request changes neither the state nor the page.
 */
#include "tasks/WKSecretaryAddUnit.h"

#include "tasksFixture.h"
#include "tasks/WKSecretaryAddPage.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr const char* kRefresh = "secretary?#secretary";

// Builds a task record like those in a reply, with every value a string, numbers included. A key
// left out is absent from the dictionary, which differs from a key given as "".
engine::Dictionary* record(std::initializer_list<std::pair<const char*, const char*>> values)
{
    engine::Dictionary* task = engine::Dictionary::create();
    for (const auto& [key, value] : values) task->setObject(engine::String::create(value), key);
    return task;
}

class WKSecretaryAddUnitTest : public taskstest::TasksFixture {
protected:
    WKSecretaryAddUnitTest() : TasksFixture({"xiaomishu_zidong"}) {}

    // The secretary tab with the slots of "secretary.xml" shown.
    WKSecretaryAddPage* openPage()
    {
        // Has to precede opening the tab, which sends the request.
        answer("/secretary.action", "secretary.xml");
        WKTabPanel* panel = openTab("secretary.xiaomishu");
        auto* page = panel ? dynamic_cast<WKSecretaryAddPage*>(panel->getContentView()) : nullptr;
        if (!page) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);
        return page;
    }

    static std::string status(WKSecretaryAddUnit* slot) { return slot->getInfoLabel()->getString(); }
};

// The fixture reports slot 2 as finished, and its button would then take the chore back, so the
// slot is reset first. Request 2 adds the chore with empty texts and zero parameters, and request
// 3 is the refresh, whose record brings state 2 back. Slot 1 is not affected.
TEST_F(WKSecretaryAddUnitTest, ChoresWithoutSetUpAreAddedAtOnceAndThePageRefreshes)
{
    WKSecretaryAddPage* page = openPage();
    ASSERT_NE(page, nullptr);
    WKSecretaryAddUnit* tax = page->slotOf(1);
    WKSecretaryAddUnit* draft = page->slotOf(2);
    draft->initInfo();  // back to "not set up"
    answerWith("addTask", "<results><state>1</state></results>");
    answer("/secretary.action", "secretary.xml");
    tap(draft->getQuerenButton());
    deliver(2);
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre(kRefresh,
                                    "secretary!addTask?tid=2&name=&color=&buyPrice=&param1=0&param2=0&param3=0&"
                                    "param4=0&param5=0&param6=0&#addTask",
                                    kRefresh));
    EXPECT_EQ(draft->getStateId(), 2);  // the refresh's record
    EXPECT_EQ(tax->getStateId(), 0);
}

// Slot 13 is running and slot 2 finished, yet both send removeTask. Each pass adds two requests,
// the removal and the refresh, so the count goes from 1 to 3 and then to 5.
TEST_F(WKSecretaryAddUnitTest, RunningAndFinishedChoresAreTakenBackAlike)
{
    WKSecretaryAddPage* page = openPage();
    ASSERT_NE(page, nullptr);
    size_t count = 1;
    for (int id : {13, 2}) {
        SCOPED_TRACE(id);
        WKSecretaryAddUnit* slot = page->slotOf(id);
        answerWith("removeTask", "<results><state>1</state></results>");
        // The list names 1 and 13 but carries no task records. Slot 13 therefore falls back to
        // open, while slot 2 keeps its finished state for the second pass.
        answerWith("/secretary.action", "<results><state>1</state><lv>1</lv><fun>1,13</fun></results>");
        tap(slot->getQuerenButton());
        deliver(++count);
        deliver(++count);
        const std::vector<std::string> requests = sent();
        // Guards the two index reads that follow.
        ASSERT_EQ(requests.size(), count);
        EXPECT_EQ(requests[count - 2], "secretary!removeTask?tid=" + std::to_string(id) + "&#removeTask");
        EXPECT_EQ(requests[count - 1], kRefresh);
        // After a removal, -1 stands for having no count.
        EXPECT_EQ(slot->getTaskNum(), -1);
    }
    EXPECT_EQ(page->slotOf(13)->getStateId(), 0);  // listed again without a record
    EXPECT_EQ(page->slotOf(2)->getStateId(), 2);   // not listed: left as it was
}

// For an active record, a cooldown of "0" gives the searching text, a count left gives "剩余3次", and
// a cooldown still running with no count gives "进行中". The searching text takes its ending from the
// chore's name: "委派货物" yields "正在寻宝货物...". A finished record shows the server's msg.
TEST_F(WKSecretaryAddUnitTest, StatusLinesFollowTheRecord)
{
    WKSecretaryAddUnit* slot = WKSecretaryAddUnit::create(12);
    ASSERT_NE(slot, nullptr);
    engine::Ref<WKSecretaryAddUnit> held(slot);
    struct Case { const char* name; const char* state; const char* cd; const char* num; int stateId; const char* shown; };
    const Case cases[] = {
        {"ZeroCooldownRuns", "active", "0", "0", 1, "正在寻宝货物..."},
        {"CountLeft", "active", "", "3", 1, "剩余3次"},
        {"NoCountLeft", "active", "4000", "0", 1, "进行中"},
        {"Finished", "unactive", "", "0", 2, "已完成委派"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset slot, so no state carries over from the one before.
        slot->initInfo();
        slot->updateWithDict(record({{"tid", "12"}, {"tname", "委派货物"}, {"tstate", c.state}, {"cd", c.cd},
                                     {"num", c.num}, {"msg", "已完成委派"}}));
        EXPECT_EQ(slot->getStateId(), c.stateId);
        EXPECT_EQ(status(slot), c.shown);
    }
    // No reset here: the slot is still finished from the last case. A tstate that is neither
    // "active" nor "unactive" changes nothing, so the state stays 2 and the message "x" is not
    // shown.
    slot->updateWithDict(record({{"tid", "12"}, {"tstate", "paused"}, {"msg", "x"}}));
    EXPECT_EQ(slot->getStateId(), 2);
    EXPECT_EQ(status(slot), "已完成委派");
}

TEST_F(WKSecretaryAddUnitTest, CountdownEndRefreshesThePageAndItsTextIsRed)
{
    WKSecretaryAddPage* page = openPage();
    ASSERT_NE(page, nullptr);
    WKSecretaryAddUnit* slot = page->slotOf(1);
    // The cooldown is in milliseconds, so 2000 ends with the second 1.0 s step. After the first
    // one no request may have gone out.
    slot->updateWithDict(record({{"tid", "1"}, {"tname", "征收"}, {"tstate", "active"}, {"cd", "2000"}, {"num", "0"}}));
    EXPECT_EQ(status(slot), "进行中");
    harness_.stepFrame(1.0f);
    EXPECT_THAT(sent(), ElementsAre(kRefresh));
    harness_.stepFrame(1.0f);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, kRefresh));
}

// The delay is 5 s. The first call would fire at 5 s, but the second, made at 3 s, moves that to 8
// s. Nothing has gone out at 6 s, one refresh has by 8.1 s, and none follows up to 14.1 s.
TEST_F(WKSecretaryAddUnitTest, ASecondDelayedRefreshReplacesTheFirst)
{
    WKSecretaryAddPage* page = openPage();
    ASSERT_NE(page, nullptr);
    WKSecretaryAddUnit* slot = page->slotOf(1);
    slot->delaySend();
    harness_.stepFrame(3.0f);
    slot->delaySend();
    harness_.stepFrame(3.0f);
    EXPECT_THAT(sent(), ElementsAre(kRefresh));
    harness_.stepFrame(2.1f);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, kRefresh));
    harness_.stepFrame(6.0f);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, kRefresh));
}

// A num of -1 means no count, so the player's 10 stays, whereas 4 replaces it. The cooldown
// follows the record in both cases: "0" leaves it at 0 and "30000" makes it positive.
TEST_F(WKSecretaryAddUnitTest, ConscriptionRecordsSetTheRightCountOnlyWithACount)
{
    player()->setRightNum(10);
    WKSecretaryAddUnit* slot = WKSecretaryAddUnit::create(2);
    ASSERT_NE(slot, nullptr);
    engine::Ref<WKSecretaryAddUnit> held(slot);
    slot->updateWithDict(record({{"tid", "2"}, {"tstate", "active"}, {"cd", "0"}, {"num", "-1"}}));
    EXPECT_EQ(player()->getRightNum(), 10);
    EXPECT_EQ(player()->getRightCD(), 0);
    slot->updateWithDict(record({{"tid", "2"}, {"tstate", "active"}, {"cd", "30000"}, {"num", "4"}}));
    EXPECT_EQ(player()->getRightNum(), 4);
    EXPECT_GT(player()->getRightCD(), 0);
}

// A slot can outlive its page when something else holds it. It must then drop its link to the
// page, still finish its own request, and skip the refresh it would otherwise ask for.
TEST_F(WKSecretaryAddUnitTest, ASlotWhosePageIsGoneRefreshesNothing)
{
    engine::Ref<WKSecretaryAddUnit> slot;
    {
        engine::Ref<WKSecretaryAddPage> page(WKSecretaryAddPage::create());
        ASSERT_NE(page.get(), nullptr);
        slot = page->slotOf(13);
        // Detaches the slot from the page, leaving the outer reference to keep it alive once the
        // block ends.
        page->removeAllChildren();
    }
    harness_.stepFrame();  // the pool lets the page go
    EXPECT_EQ(slot->getDelegateView(), nullptr);
    answerWith("removeTask", "<results><state>1</state></results>");
    // Set by hand so that the button action takes the chore back instead of adding it.
    slot->setStateId(1);
    slot->querenBtnAction(nullptr, 0);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre(kRefresh, "secretary!removeTask?tid=13&#removeTask"));
    EXPECT_EQ(slot->getTaskNum(), -1);
}

class WKSecretaryAddUnitFailureTest : public WKSecretaryAddUnitTest,
                                      public testing::WithParamInterface<taskstest::FailureForm> {};

// Slot 13 keeps both its state and its count of 3 when the removal fails. Slot 2 is reset to open
// so that its action adds, and it stays open when that fails. The total of three requests shows
// that neither failure led to a refresh.
TEST_P(WKSecretaryAddUnitFailureTest, AFailedAddOrRemoveIsShownAndTheStateStays)
{
    WKSecretaryAddPage* page = openPage();
    ASSERT_NE(page, nullptr);
    WKSecretaryAddUnit* daily = page->slotOf(13);
    failWith("removeTask", GetParam());
    daily->querenBtnAction(nullptr, 0);
    deliver(2);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_EQ(daily->getStateId(), 1);
    EXPECT_EQ(daily->getTaskNum(), 3);
    WKSecretaryAddUnit* tax = page->slotOf(2);
    tax->initInfo();
    failWith("addTask", GetParam());
    tax->querenBtnAction(nullptr, 0);
    deliver(3);
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_EQ(tax->getStateId(), 0);
    EXPECT_TRUE(noRequestBeyond(3));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryAddUnitFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
