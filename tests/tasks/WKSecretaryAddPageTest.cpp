/*
 * Drives the secretary page through its tab with canned server replies, checking slot layout and
 * states, the buttons for claiming orders, upgrading and reading the log, and failed requests. An
 * answer is set up before the step that sends its request, and deliver(n) then hands over reply n,
 * with the page's opening refresh as number 1. Tests that send several requests keep a running
 * count, and noRequestBeyond(count) proves that nothing else went out. A parameterized subclass
 * repeats the failing requests for each failure form, and one plain test checks the upgrade cap
 * without a page.
 */
#include "tasks/WKSecretaryAddPage.h"

#include "tasksFixture.h"
#include "tasks/WKSecretaryAddUnit.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text helpers return "?" when a slot, label or key is missing, so a failed lookup cannot pass
// for an empty text, which is itself an expected status.
class WKSecretaryAddPageTest : public taskstest::TasksFixture {
protected:
    WKSecretaryAddPageTest() : TasksFixture({"xiaomishu_zidong", "xiaomishu_xiangqing"}) {}

    // The secretary tab shown, its first refresh answered with the fixture.
    WKSecretaryAddPage* openWith(const char* secretary)
    {
        // Opening the tab sends the first refresh, so its answer has to be in place beforehand.
        answer("/secretary.action", secretary);
        WKTabPanel* panel = openTab("secretary.xiaomishu");
        auto* page = panel ? dynamic_cast<WKSecretaryAddPage*>(panel->getContentView()) : nullptr;
        // A tab that did not open, or that holds other content, gives null; callers stop on it
        // with ASSERT_NE.
        if (!page) return nullptr;
        deliver(1);
        // These 0.3 s also run on any timer the reply has started, and the cooldown test adds them
        // to its own steps.
        harness_.stepFrame(0.3f);  // grown to its size
        return page;
    }

    static std::string status(WKSecretaryAddUnit* slot)
    {
        return slot && slot->getInfoLabel() ? slot->getInfoLabel()->getString() : "?";
    }

    // The height of the button's picture: the fixture's open, close and finish pictures are 57,
    // 58 and 59 high.
    static float buttonPicture(WKSecretaryAddUnit* slot)
    {
        engine::Scale9Sprite* background = slot->getQuerenButton()->getBackgroundSpriteForState(engine::kControlStateNormal);
        // A missing picture gives 0, which matches none of the three heights.
        return background ? background->getOriginalSize().height : 0;
    }

    static std::string rootValue(WKSecretaryAddPage* page, const char* key)
    {
        engine::Dictionary* root = page->getRootDict();
        engine::String* value = root ? root->valueForKey(key) : nullptr;
        return value ? value->getString() : "?";
    }

    // Taps the OK button of the newest alert.
    void dismissAlert()
    {
        WKAlertPanel* alert = lastAlert();
        // With no alert on screen this does nothing, so callers assert beforehand that one was
        // shown.
        if (!alert) return;
        harness_.stepFrame(0.3f);
        tap(alert->getChildByTag(WKAlertPanel::kAcceptTag));
    }

    static engine::Node* control(WKSecretaryAddPage* page, const char* name)
    {
        return page->controlByName(name, -1);
    }
};

// The eight slots occupy four rows, 90 apart from y 370 down to 100, in columns at x 20 and 360.
// Every place is taken exactly once, so an id without a slot leaves no gap in the grid.
TEST_F(WKSecretaryAddPageTest, SlotsOfFunFillTwoColumnsInOrderAndUnknownIdsTakeNoPlace)
{
    player()->setPlayerlevel(45);
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(sent(), ElementsAre("secretary?#secretary"));
    struct Placed { int id; bool visible; float x; float y; };
    const Placed expected[] = {{1, true, 20, 370},   {13, true, 360, 370}, {2, true, 20, 280},  {4, true, 20, 190},
                               {6, true, 360, 280}, {12, true, 20, 100}, {14, true, 360, 190}, {16, true, 360, 100}};
    for (const Placed& p : expected) {
        // Names the slot id in the failure message, since the checks below are the same for each
        // entry.
        SCOPED_TRACE(p.id);
        WKSecretaryAddUnit* slot = page->slotOf(p.id);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->isVisible(), p.visible);
        EXPECT_EQ(slot->getPosition(), engine::Point(p.x, p.y));
    }
    EXPECT_EQ(page->getSecretaryLV(), 1);
    // Secretary level 1 with player level 45 is a pair for which secretaryUpgradeOffered() is
    // expected to be true, and the flag agrees. Root values are compared as strings, flags and
    // counts alike.
    EXPECT_EQ(rootValue(page, "isUpdate"), "1");
    EXPECT_EQ(rootValue(page, "lefttokennum"), "2");
    EXPECT_EQ(rootValue(page, "canApplyToken"), "1");
    auto* orders = dynamic_cast<engine::LabelTTF*>(control(page, "orders"));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->getString(), "可领军令：2");
}

// State ids pair with button pictures: 0 shows open (57), 1 running shows close (58), and 2
// finished shows finish (59). Slot 1 gets no record in this reply, so it keeps state 0 and an
// empty status line.
TEST_F(WKSecretaryAddPageTest, RecordsSetTheSlotStatesAndUnreportedSlotsStayOpen)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    WKSecretaryAddUnit* daily = page->slotOf(13);
    EXPECT_EQ(daily->getStateId(), 1);
    EXPECT_EQ(status(daily), "剩余3次");
    EXPECT_EQ(buttonPicture(daily), 58.0f);  // the close picture
    WKSecretaryAddUnit* draft = page->slotOf(2);
    EXPECT_EQ(draft->getStateId(), 2);
    EXPECT_EQ(status(draft), "征兵已完成");
    WKSecretaryAddUnit* tax = page->slotOf(1);
    EXPECT_EQ(tax->getStateId(), 0);
    EXPECT_EQ(status(tax), "");
    EXPECT_EQ(buttonPicture(tax), 57.0f);  // the open picture
    EXPECT_EQ(buttonPicture(draft), 59.0f);  // the finish picture
    EXPECT_TRUE(shows(tax->getNameImg(), "xiaomishu/xms_zdzs.png"));
    EXPECT_TRUE(shows(daily->getNameImg(), "xiaomishu/xms_zdmrrw.png"));
}

// Place follows the reply and not the id: slot 14 stands at (360, 190) with the other fixture but
// at (20, 100) here, while slot 16 has the same place in both.
TEST_F(WKSecretaryAddPageTest, AllSlotsEndAtTheLastRowAndAZeroCooldownRefreshesInFiveSeconds)
{
    player()->setPlayerlevel(45);
    WKSecretaryAddPage* page = openWith("secretaryAllSlots.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->slotOf(16)->getPosition(), engine::Point(360, 100));
    EXPECT_EQ(page->slotOf(14)->getPosition(), engine::Point(20, 100));
    EXPECT_EQ(status(page->slotOf(12)), "正在寻宝商队...");
    EXPECT_EQ(status(page->slotOf(6)), "进行中");
    EXPECT_EQ(rootValue(page, "isUpdate"), "0");
    EXPECT_EQ(rootValue(page, "lefttokennum"), "0");
    EXPECT_EQ(rootValue(page, "canApplyToken"), "0");
    // The refresh is due 5 s after the reply. With the 0.3 s spent in openWith(), 4.6 s makes 4.9
    // s and nothing is sent yet; the next 0.2 s makes 5.1 s and the second request appears.
    harness_.stepFrame(4.6f);  // 4.9 s since the reply
    EXPECT_THAT(sent(), ElementsAre("secretary?#secretary"));
    harness_.stepFrame(0.2f);
    EXPECT_THAT(sent(), ElementsAre("secretary?#secretary", "secretary?#secretary"));
}

// A refresh moves only the slots its list names. Slot 13 goes from (360, 370) to the first place
// at (20, 370), while slot 2, no longer listed, stays visible at (20, 280).
TEST_F(WKSecretaryAddPageTest, ALaterFunWithoutASlotLeavesItShownWhereItWas)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    answer("/secretary.action", "secretaryFewer.xml");
    page->updateInfo();
    deliver(2);
    EXPECT_TRUE(page->slotOf(2)->isVisible());
    EXPECT_EQ(page->slotOf(2)->getPosition(), engine::Point(20, 280));
    EXPECT_EQ(page->slotOf(13)->getPosition(), engine::Point(20, 370));
    EXPECT_EQ(page->slotOf(13)->getStateId(), 0);  // no record this time
    EXPECT_EQ(rootValue(page, "canApplyToken"), "0");  // orders left, but cooling down
}

// An upgrade is offered while the secretary's level is below a cap set by the player's level. At
// 30 the cap is 1, as level 0 may rise and level 1 may not; at 45 it is 2. At 29 even level 0 is
// refused, and at 80 level 4 can go no further.
TEST(secretaryUpgradeOfferedTest, TheCapRisesWithThePlayersLevel)
{
    struct Case { const char* name; int secretary; int player; bool offered; };
    const Case cases[] = {
        {"Level45Secretary1", 1, 45, true}, {"Level45Secretary2", 2, 45, false}, {"Level29Secretary0", 0, 29, false},
        {"Level30Secretary0", 0, 30, true}, {"Level30Secretary1", 1, 30, false}, {"Level50Secretary2", 2, 50, true},
        {"Level60Secretary3", 3, 60, true}, {"Level80Secretary4", 4, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(secretaryUpgradeOffered(c.secretary, c.player), c.offered);
    }
}

TEST_F(WKSecretaryAddPageTest, ClaimingOrdersAnnouncesItAndRefreshes)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    answerWith("applyToken", "<results><state>1</state></results>");
    tap(control(page, "lingqu_btn"));
    // Reply 2 is the claim's. Handling it sends the refresh, which is checked only as sent, so it
    // needs no delivery.
    deliver(2);
    EXPECT_THAT(floatingTexts(), ElementsAre("领取军令成功"));
    EXPECT_THAT(sent(), ElementsAre("secretary?#secretary", "secretary!applyToken?#applyToken", "secretary?#secretary"));
}

// Upgrading takes two requests with a question between them. The first asks about the current
// level plus one, 1 + 1 giving lv=2; the second carries the id 7, which is not the level.
TEST_F(WKSecretaryAddPageTest, UpgradeAsksTheCostAndSendsTheNextLevelsId)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    answer("getUpdateInfo", "secretaryUpgradeInfo.xml");
    tap(control(page, "shengji_btn"));
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费200金币升级小秘书吗？"));
    // Until the alert is accepted, only the opening refresh and the cost request may have gone
    // out.
    EXPECT_TRUE(noRequestBeyond(2));
    answerWith("secretary!update", "<results><state>1</state></results>");
    WKAlertPanel* confirm = lastAlert();
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(3);
    EXPECT_THAT(floatingTexts(), ElementsAre("成功升级小秘书"));
    EXPECT_THAT(sent(), ElementsAre("secretary?#secretary", "secretary!getUpdateInfo?lv=2&#getUpdateInfo",
                                    "secretary!update?secretaryId=7&#update", "secretary?#secretary"));
}

// The id goes into the next request's query, so a reply that lacks it, or holds more than digits
// as in "7;drop", must lead neither to a question nor to an update.
TEST_F(WKSecretaryAddPageTest, UpgradeInformationWithoutAPlainIdAsksNothing)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    const char* replies[] = {"<results><state>1</state><cost>200</cost></results>",
                             "<results><state>1</state><secretary><id>7;drop</id></secretary><cost>200</cost></results>"};
    size_t count = 1;
    for (const char* xml : replies) {
        SCOPED_TRACE(xml);
        answerWith("getUpdateInfo", xml);
        tap(control(page, "shengji_btn"));
        deliver(++count);
        EXPECT_THAT(alertTexts(), IsEmpty());
        // No alert exists to accept here, so the handler is called directly to show that it
        // refuses without an id as well.
        page->shengjiCall(nullptr, 0);
        EXPECT_TRUE(noRequestBeyond(count));
    }
}

// The panel shows the fetched text followed by the stored one, and only a fetched text that is not
// empty replaces the stored one. First "征收银币100" appears before "旧日志" and is stored alone; then an
// empty fetch shows just the stored "征收银币100" and leaves it in place.
TEST_F(WKSecretaryAddPageTest, TheLogShowsTheNewTextAboveTheOneBeforeAndKeepsTheLastNonEmpty)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    player()->setSecretaryLog(engine::String::create("旧日志"));
    const struct { const char* name; const char* shown; } fetches[] = {
        {"secretaryLog.xml", "征收银币100旧日志"}, {"", "征收银币100"}};
    size_t count = 1;
    for (const auto& fetch : fetches) {
        SCOPED_TRACE(fetch.shown);
        // An empty name selects the inline reply whose log element is empty.
        if (*fetch.name) {
            answer("getLog", fetch.name);
        } else {
            answerWith("getLog", "<results><state>1</state><log></log></results>");
        }
        tap(control(page, "xiangqing_btn"));
        deliver(++count);
        WKSecretaryLogPanel* panel = nullptr;
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            // The loop does not stop at a match, so the last log panel in the layer is the one
            // examined.
            if (auto* log = dynamic_cast<WKSecretaryLogPanel*>(child)) panel = log;
        }
        ASSERT_NE(panel, nullptr);
        auto* text = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(1));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), fetch.shown);
        EXPECT_EQ(player()->getSecretaryLog()->getString(), "征收银币100");
        // Closed before the next pass, which opens a panel of its own.
        panel->close();
    }
}

// Reuses the page helpers and runs its test once for each failure form, read through GetParam().
class WKSecretaryAddPageFailureTest : public WKSecretaryAddPageTest,
                                      public testing::WithParamInterface<taskstest::FailureForm> {};

// A failed button request shows the form's text, sends no refresh and leaves slot 13 running. A
// failed refresh likewise leaves the old status line on display.
TEST_P(WKSecretaryAddPageFailureTest, FailedRequestsAreShownAndNoRefreshFollows)
{
    WKSecretaryAddPage* page = openWith("secretary.xml");
    ASSERT_NE(page, nullptr);
    const struct { const char* button; const char* command; } requests[] = {
        {"lingqu_btn", "applyToken"}, {"shengji_btn", "getUpdateInfo"}, {"xiangqing_btn", "getLog"}};
    size_t count = 1;
    for (const auto& request : requests) {
        SCOPED_TRACE(request.command);
        failWith(request.command, GetParam());
        tap(control(page, request.button));
        deliver(++count);
        // Must stop the test when empty, because back() on an empty vector is undefined.
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), GetParam().shown);
        EXPECT_TRUE(noRequestBeyond(count));
        EXPECT_EQ(page->slotOf(13)->getStateId(), 1);
        dismissAlert();
    }
    failWith("/secretary.action", GetParam());
    page->updateInfo();
    deliver(++count);
    ASSERT_FALSE(alertTexts().empty());
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_EQ(status(page->slotOf(13)), "剩余3次");
}

// The form's name becomes part of the test name, so names have to be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Forms, WKSecretaryAddPageFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
