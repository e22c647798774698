/*
 * Checks the button that sends a task or advice command: each test places one in a page on the
 * running main scene, feeds it a row parsed from XML, and compares the chosen command, the posts,
 * the enabled state and the requests sent. Replies are queued before the tap, since the tap is
 * what starts the request, and deliver() then hands the reply over before the sent list is read.
 * Loops that place several buttons remove the page after each round, so one button is on the scene
 * at a time. The last suite builds the button from a layout file instead of code.
 */
#include "tasks/WKTaskOperateButton.h"

#include "tasksFixture.h"
#include "core/XmlParser.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "widgets/layoutNodes.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Wraps the fields in a successful reply, so "<id>7</id>" becomes a results element with state 1
// and id 7. Text that does not parse gives null, which then goes to reloadData() as the row. The
// result is used after the local parser is destroyed, so it must not depend on the parser's
// lifetime.
engine::Dictionary* row(const std::string& xml)
{
    XmlParser parser;
    return parser.parse("<results><state>1</state>" + xml + "</results>") ? parser.getDictionary() : nullptr;
}

// The posts as one line of JSON, so a single comparison covers the key, the value and the absence
// of further entries.
std::string postsOf(WKTaskOperateButton* button)
{
    return support::compactJson(button->getOtherPosts());
}

class WKTaskOperateButtonTest : public taskstest::TasksFixture {
protected:
    // No layouts are installed: placed() builds its nodes in code, and the layout suite writes its
    // own file.
    WKTaskOperateButtonTest() : TasksFixture({}) {}

    // A button of `scheme` in a sub-view of a page on the scene, as a layout places it.
    WKTaskOperateButton* placed(WKTaskOperateButtonScheme scheme,
                                WKTaskOperateButtonGuojiaType type = WKTaskOperateButtonGuojiaType::SetTask)
    {
        // Each call replaces page_, so a test that calls this in a loop must remove the old page
        // first or it stays on the top layer with its button.
        page_ = WKPanelPage::create();
        page_->setContentSize(engine::Size(400, 300));
        main_->getTopLayer()->addChild(page_);
        WKSubView* cell = WKSubView::create(engine::Rect(0, 0, 400, 100));
        page_->addChild(cell);
        WKTaskOperateButton* button = WKTaskOperateButton::create();
        button->setScheme(scheme);
        button->setType(type);
        button->setPreferredSize(engine::Size(100, 40));
        // With the anchor at the lower left corner the button covers x 200 to 300 and y 30 to 70
        // of the 400 by 100 cell, so a tap on it lands inside the cell.
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(200, 30));
        cell->addChild(button);
        return button;
    }

    WKPanelPage* page_ = nullptr;
};

// One task status with the state the button must be in after a reload. The status is text because
// it is pasted into the row's XML.
struct StatusCase {
    const char* name;
    const char* status;
    const char* command;
    int floatingScheme;
    bool enabled;
};

// Statuses 0, 1 and 2 each have a command; 3 and -1 stand just outside that range on either side
// and must leave the command empty and the button disabled.
const StatusCase kStatusCases[] = {
    {"AcceptsAnOfferedTask", "0", "receive", 0, true},
    {"GivesUpARunningTask", "1", "cancel", 0, true},
    {"CompletesAFinishedTask", "2", "done", 8, true},
    {"UnknownStatusSendsNothing", "3", "", 0, false},
    {"NegativeStatusSendsNothing", "-1", "", 0, false},
};

class WKTaskOperateButtonStatusTest : public WKTaskOperateButtonTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(WKTaskOperateButtonStatusTest, StatusChoosesTheCommand)
{
    WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Task);
    button->reloadData(row(std::string("<status>") + GetParam().status + "</status><id>15</id>"));
    EXPECT_EQ(button->getCommandSubmodule(), GetParam().command);
    EXPECT_EQ(button->getFloatingMessageScheme(), GetParam().floatingScheme);
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    // The id is posted for unknown statuses too, so it is the empty command and the disabled state
    // that mark such a row, not missing posts.
    EXPECT_EQ(postsOf(button), R"({"taskId":"15"})");
    if (!GetParam().enabled) {
        // Calls the handler directly instead of tapping, so the test also covers the handler
        // refusing by itself when the control's disabled state is bypassed.
        button->buttonAction(button, engine::kControlEventTouchUpInside);
        EXPECT_TRUE(noRequestBeyond(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, WKTaskOperateButtonStatusTest, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Status 2 would normally enable the button, so the id alone is what disables it here. Only plain
// digits count as an id: a value such as "15&status=2" joined into the query would read
// taskId=15&status=2 and carry a second parameter.
TEST_F(WKTaskOperateButtonTest, TaskRowWithoutAPlainIdSendsNothing)
{
    for (const char* id : {"", "15&status=2", "abc", "-3"}) {
        SCOPED_TRACE(id);
        WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Task);
        button->reloadData(row(std::string("<status>2</status><id>") + id + "</id>"));
        EXPECT_FALSE(button->isEnabled());
        button->buttonAction(button, engine::kControlEventTouchUpInside);
        page_->removeFromParent();
    }
    // Checked once after the loop: a request from any of the four rounds would show up here.
    EXPECT_TRUE(noRequestBeyond(0));
}

// The state before any reloadData(): the accept command is already set, but with null posts there
// is no task id to go with it.
TEST_F(WKTaskOperateButtonTest, NewButtonCarriesTheAcceptCommandWithoutPosts)
{
    WKTaskOperateButton* button = WKTaskOperateButton::create();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCommandModule(), "task");
    EXPECT_EQ(button->getCommandSubmodule(), "receive");
    EXPECT_EQ(button->getOtherPosts(), nullptr);
    EXPECT_EQ(button->getScheme(), WKTaskOperateButtonScheme::Task);
}

TEST_F(WKTaskOperateButtonTest, TapRunsTheCommandThroughThePageAboveItsCell)
{
    WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Task);
    button->reloadData(row("<status>1</status><id>15</id>"));
    answerWith("!cancel", "<results><state>1</state></results>");
    tap(button);
    deliver(1);
    // A sent entry reads module, "!", command, "?", the posts as key=value&, then "#" and a label,
    // which for this button equals the command.
    EXPECT_THAT(sent(), ElementsAre("task!cancel?taskId=15&#cancel"));
}

// Support is the advice action that asks before sending. The price in agreegold picks the wording:
// 0 gives the free text, 20 puts that number into the sentence. Until the question is accepted no
// request may leave.
TEST_F(WKTaskOperateButtonTest, SupportingAnAdviceAsksFirstFreeOrForGold)
{
    struct Case { const char* name; const char* gold; const char* asked; };
    const Case cases[] = {
        {"FirstSupportIsFree", "0", "您将支持该进言，首次支持免费。"},
        {"LaterSupportCostsGold", "20", "您将支持该进言，需要花费20金币。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Guojia, WKTaskOperateButtonGuojiaType::Agree);
        button->reloadData(row(std::string("<id>7</id><agreegold>") + c.gold + "</agreegold>"));
        EXPECT_EQ(button->getCommandModule(), "nation");
        EXPECT_EQ(button->getCommandSubmodule(), "agreeNationTask");
        EXPECT_EQ(postsOf(button), R"({"jinyanId":"7"})");
        tap(button);
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), c.asked);
        EXPECT_TRUE(noRequestBeyond(0));
        // Closing the question without accepting it keeps this round from sending and clears the
        // way for the next round's alert.
        lastAlert()->close();
        page_->removeFromParent();
    }
}

TEST_F(WKTaskOperateButtonTest, AcceptedSupportSendsTheAdviceId)
{
    WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Guojia, WKTaskOperateButtonGuojiaType::Agree);
    button->reloadData(row("<id>7</id><agreegold>0</agreegold>"));
    tap(button);
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    // Gives the new question 0.3 seconds of frames before its accept button is tapped.
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("nation!agreeNationTask?jinyanId=7&#agreeNationTask"));
}

// placed() defaults to the SetTask type. The row has a price of 20, yet this action sends at once
// and shows no alert, so the price matters to support only.
TEST_F(WKTaskOperateButtonTest, SettingTheNationalTaskSendsTheAdviceId)
{
    WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Guojia);
    button->reloadData(row("<id>8</id><agreegold>20</agreegold>"));
    answerWith("setNationTask", "<results><state>1</state></results>");
    tap(button);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("nation!setNationTask?jinyanId=8&#setNationTask"));
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKTaskOperateButtonTest, AdviceWithoutAPlainIdSendsNothing)
{
    // The last id has a leading blank: it must be refused as it stands, not trimmed to 8.
    for (const char* id : {"", "8&x=1", "abc", " 8"}) {
        SCOPED_TRACE(id);
        WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Guojia);
        button->reloadData(row(std::string("<id>") + id + "</id><agreegold>0</agreegold>"));
        EXPECT_FALSE(button->isEnabled());
        tap(button);
        page_->removeFromParent();
    }
    EXPECT_TRUE(noRequestBeyond(0));
}

// A refused id must not stick. The second reload has to enable the button again and replace the
// posts, so the request carries 9 and nothing of the first row.
TEST_F(WKTaskOperateButtonTest, AdviceButtonOfAReusedRowAnswersTheNextRowsGoodId)
{
    WKTaskOperateButton* button = placed(WKTaskOperateButtonScheme::Guojia);
    button->reloadData(row("<id>8&x=1</id><agreegold>0</agreegold>"));
    EXPECT_FALSE(button->isEnabled());
    button->reloadData(row("<id>9</id><agreegold>0</agreegold>"));
    EXPECT_TRUE(button->isEnabled());
    answerWith("setNationTask", "<results><state>1</state></results>");
    tap(button);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("nation!setNationTask?jinyanId=9&#setNationTask"));
}

// --- Read from a layout ---

struct LoadedSchemeCase {
    const char* name;
    int scheme;
    const char* command;  // after a reload with an offered task 15
    bool sends;
};

void PrintTo(const LoadedSchemeCase& c, std::ostream* out) { *out << c.name; }

// Schemes 2 and -1 match no known scheme. Their command stays at the "receive" a new button starts
// with, which is also what the task case expects, so the sends column is what tells them apart.
const LoadedSchemeCase kLoadedSchemeCases[] = {
    {"TaskScheme", 0, "receive", true},
    {"AdviceScheme", 1, "setNationTask", true},
    {"OtherSchemeStaysInert", 2, "receive", false},
    {"NegativeSchemeStaysInert", -1, "receive", false},
};

class WKTaskOperateButtonLoadedTest : public WKTaskOperateButtonTest,
                                      public testing::WithParamInterface<LoadedSchemeCase> {};

TEST_P(WKTaskOperateButtonLoadedTest, LayoutSchemeDecidesWhatTheButtonDoes)
{
    // The scheme number is spliced into the layout text. No type property is given, so the advice
    // case also shows that a loaded button defaults to setting the national task.
    const std::string layout = R"({"class": "WKSubView", "properties": [["contentSize", "Size", 400, 100]],
 "children": [{"class": "WKTaskOperateButton", "properties": [
   ["position", "Position", 200, 30], ["anchorPoint", "Point", 0, 0],
   ["preferedSize", "Size", 100, 40, "absolute"], ["scheme", "Integer", )" +
                               std::to_string(GetParam().scheme) + R"(]],
   "extra": [["name", "String", "operate"]]}]})";
    ASSERT_TRUE(layouts_.write("ui/operateRow", layout));
    page_ = WKPanelPage::create();
    page_->setContentSize(engine::Size(400, 300));
    main_->getTopLayer()->addChild(page_);
    auto* cell = dynamic_cast<WKSubView*>(nodeFromCcb("operateRow"));
    ASSERT_NE(cell, nullptr);
    page_->addChild(cell);
    ASSERT_EQ(cell->getChildren().size(), 1u);
    auto* button = dynamic_cast<WKTaskOperateButton*>(cell->getChildren().front());
    ASSERT_NE(button, nullptr);
    // An unknown number is kept as read, not replaced by a default scheme.
    EXPECT_EQ(static_cast<int>(button->getScheme()), GetParam().scheme);

    button->reloadData(row("<status>0</status><id>15</id>"));
    EXPECT_EQ(button->getCommandSubmodule(), GetParam().command);
    // A reply is queued in the silent cases too, so only the button decides whether a request goes
    // out.
    answerWith(GetParam().command, "<results><state>1</state></results>");
    tap(button);
    // A plain step suits both outcomes, as two of the four cases have no request to deliver.
    harness_.stepFrame(0.1f);
    EXPECT_EQ(noRequestBeyond(0), !GetParam().sends);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKTaskOperateButtonLoadedTest, testing::ValuesIn(kLoadedSchemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
