/*
 * Drives the conscription page with scripted server replies and checks the labels, the number
 * field, the notices and the requests that result. The fixture puts a player record and the page
 * on the running main scene; loadData() then queues a reply, asks for the data and delivers the
 * answer, after which a test taps or types and reads the page back through small helpers. A reply
 * is queued before the step that sends its request, and answered_ carries the running total of
 * replies that deliver() is given.
 */
#include "generals/WKDraughtView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "app/loaderRegistration.h"
#include "support/failureForms.h"
#include "support/nodeTaps.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKVWarMapScene.h"
#include "widgets/WKLabelProtocol.h"
#include "widgets/WKTimerLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The conscription page of tests/fixtures/generals/draught/zhengbing.json on the running main
// scene, its data request sent through the scripted transport; a player record with a reserve
// of 2 that cools down for 30 s.
class WKDraughtViewTest : public coretest::MainScenePageTest {
protected:
    // The replies lie beside the layout.
    WKDraughtViewTest() : MainScenePageTest("generals/draught/", "")
    {
        // The scene and the loaders are in place before the page is created, because the page is
        // built from a layout and then joins that scene's panel layer.
        enterMainScene();
        registerLayoutLoaders();
        player_ = WKPlayerInfo::create();
        player_->setRightNum(2);
        player_->setRightCD(30000);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(installLayout("zhengbing"));
        // The cast gives null both when no page is made and when the layout yields another class,
        // so the page is added to the layer only if there is one.
        page_ = dynamic_cast<WKDraughtView*>(WKPanelPage::create("ui/zhengbing"));
        // On the main scene's panel layer, as a tab panel shows it: the game's touch dispatch
        // hit-tests from the main scene.
        if (page_) main_->getPanelLayer()->addChild(page_);
    }

    // The page's data from `reply`, as the tab panel loads it.
    void loadData(const std::string& reply)
    {
        // A fatal failure here leaves this helper, not the calling test; the harness log is
        // printed with it to help explain the missing page.
        ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
        answer("getRecruitInfo", reply);
        page_->loadPageData();
        // deliver() takes the total so far, not a number of new replies: the first load passes 1
        // and a later action in the same test passes 2.
        deliver(++answered_);
    }

    // Taps a named button of the layout through the window.
    void tap(const char* name)
    {
        // Null covers both an unknown name and a control that is not a WKButton; the message then
        // names the control.
        auto* button = dynamic_cast<WKButton*>(page_->controlByName(name, -1));
        ASSERT_NE(button, nullptr) << name;
        support::tapNode(harness_, button);
    }

    // The player types `text` into the number field and ends editing.
    void type(const std::string& text)
    {
        engine::EditBox* field = page_->getInputField();
        ASSERT_NE(field, nullptr);
        // The text is replaced between the two calls because the page caps the number when editing
        // ends. What field() returns later can differ from `text`: with a maximum of 400, "99999"
        // reads back as "400".
        ASSERT_TRUE(field->beginEditing());
        field->replaceText(text);
        field->endEditing();
    }

    std::string field() const { return page_->getInputField()->getText(); }

    // "(none)" stands for a missing node or one that is not a text label, which keeps it apart
    // from a label with empty text. The tests read tag 100 for the maximum, 101 for the cost, 102
    // for the reserve and 1234 for the food line.
    std::string label(int tag) const
    {
        auto* shown = dynamic_cast<engine::LabelTTF*>(page_->getChildByTag(tag));
        return shown ? shown->getString() : "(none)";
    }

    // The reserve countdown's time text.
    std::string timerText() const
    {
        // The tagged node is the timer itself; its text sits in a label that the timer holds,
        // hence the two casts.
        auto* timer = dynamic_cast<WKTimerLabel*>(page_->getChildByTag(WKDraughtView::kReserveTimerTag));
        auto* text = timer ? dynamic_cast<engine::LabelTTF*>(timer->getTimerLabel()) : nullptr;
        return text ? text->getString() : "(none)";
    }

    // The page also keeps the number under "num" in its root dictionary; tests compare it with the
    // field to see that both agree after a tap or an edit.
    std::string rootNum() const
    {
        engine::Dictionary* root = page_->getRootDict();
        engine::String* num = root ? dynamic_cast<engine::String*>(root->objectForKey("num")) : nullptr;
        return num ? num->getString() : "(none)";
    }

    // A missing button counts as disabled, so a false result alone does not prove that the button
    // is there.
    bool confirmEnabled() const
    {
        auto* confirm = dynamic_cast<WKButton*>(page_->getChildByTag(WKDraughtView::kConfirmButtonTag));
        return confirm && confirm->isEnabled();
    }

    // Which of the notices 200, 201 and 202 show.
    std::vector<bool> notices() const
    {
        std::vector<bool> shown;
        // The result keeps this order: {false, true, false} means that only 201 shows. The layout
        // must hold all three nodes.
        for (int tag : {200, 201, 202}) shown.push_back(page_->getChildByTag(tag)->isVisible());
        return shown;
    }

    // Replies delivered so far in this test, raised by one just before each deliver().
    size_t answered_ = 0;
    WKPlayerInfo* player_ = nullptr;
    // Null when the layout gave no page, which is why tests assert on it before its first use.
    WKDraughtView* page_ = nullptr;
};

TEST_F(WKDraughtViewTest, NumberFieldIsMadeOverThePage)
{
    ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
    engine::EditBox* box = page_->getInputField();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(page_->getChildByTag(0), box);
    EXPECT_EQ(box->getContentSize(), engine::Size(156, 50));
    EXPECT_EQ(box->getPosition(), engine::Point(140, 317));
    EXPECT_EQ(box->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The box itself is fully transparent.
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(box->getDelegate(), static_cast<engine::EditBoxDelegate*>(page_));
    EXPECT_EQ(box->getInputMode(), engine::EditBoxInputMode::Numeric);
    EXPECT_EQ(box->getReturnType(), engine::KeyboardReturnType::Go);
    EXPECT_EQ(box->getPlaceHolderLabel()->getString(), "0");
    // Set from the start: the page still waits for its data, and the first good reply clears the
    // mark.
    EXPECT_TRUE(page_->getMarkLoad());
}

TEST_F(WKDraughtViewTest, DataCapsTheMaximumByFoodAndShowsThePlayerState)
{
    loadData("data.xml");
    EXPECT_THAT(queries(), ElementsAre("hr!getRecruitInfo.action?"));
    EXPECT_FALSE(page_->getMarkLoad());
    EXPECT_EQ(page_->getMaximumMark(), 400) << "floor(1001 / 2.5)";
    EXPECT_FLOAT_EQ(page_->getFoodRatio(), 2.5f);
    EXPECT_EQ(label(100), "400");
    EXPECT_EQ(label(101), "0");
    // No number has been chosen yet, so the cost is 0 and the confirm button stays off although
    // 400 soldiers could be paid for.
    EXPECT_EQ(label(102), "2");
    EXPECT_EQ(label(1234), "当前粮草：1001");
    EXPECT_THAT(notices(), ElementsAre(true, false, false));
    EXPECT_EQ(field(), "");
    EXPECT_FALSE(confirmEnabled());
    EXPECT_THAT(timerText(), HasSubstr("00:30"));
}

// `maximum` is checked twice, as the page's number and as the text of label 100; `notices` follows
// the order 200, 201, 202.
struct NoticeCase {
    const char* name;
    const char* reply;
    int maximum;
    std::vector<bool> notices;
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }

// Exactly one notice shows in each row. Full troops change the notice but leave the maximum at
// 400, while missing food brings it down to 0. Without a price there is nothing to divide the food
// by, and the row still expects a finite maximum, 600.
const NoticeCase kNoticeCases[] = {
    {"FoodForMoreThanTheCap", "data-rich.xml", 1000, {true, false, false}},
    {"NoFood", "data-nofood.xml", 0, {false, true, false}},
    {"TroopsFull", "data-full.xml", 400, {false, false, true}},
    {"NoPricePerSoldier", "data-free.xml", 600, {true, false, false}},
};

class WKDraughtViewNoticeTest : public WKDraughtViewTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(WKDraughtViewNoticeTest, MaximumAndNoticeFollowFoodAndTroops)
{
    loadData(GetParam().reply);
    EXPECT_EQ(page_->getMaximumMark(), GetParam().maximum);
    EXPECT_EQ(label(100), std::to_string(GetParam().maximum));
    EXPECT_EQ(notices(), GetParam().notices);
}

// The row names become part of the test names, so they must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Data, WKDraughtViewNoticeTest, testing::ValuesIn(kNoticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cost is 400 * 2.5 = 1000, within the 1001 food of this reply; one soldier more would need
// 1002.5.
TEST_F(WKDraughtViewTest, MaximumButtonShowsTheMaximumAndItsCost)
{
    loadData("data.xml");
    tap("max");
    EXPECT_EQ(field(), "400");
    EXPECT_EQ(label(101), "1000");
    EXPECT_EQ(rootNum(), "400");
    EXPECT_TRUE(confirmEnabled());
}

// The numbers are kept as text because they are compared with the field, the cost label and the
// "num" entry, which all hold strings.
struct StepCase {
    const char* name;
    const char* typed;  // the number in the field before the tap
    const char* button;
    const char* shown;
    const char* cost;   // at 1 food a soldier
    bool confirm;
};

void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

// A step is 100 and the maximum is 1000. Up is cut at the maximum, 950 + 100 = 1050 giving 1000,
// but down is not cut at zero: 50 - 100 would be negative, so 50 stays, while 100 - 100 = 0 is
// allowed. An empty field counts as 0, and a result of 0 turns the confirm button off.
const StepCase kStepCases[] = {
    {"DownFrom150", "150", "down", "50", "50", true},
    {"DownFrom50StaysAt50", "50", "down", "50", "50", true},
    {"DownFrom100ReachesZero", "100", "down", "0", "0", false},
    {"UpFrom950StopsAtTheMaximum", "950", "up", "1000", "1000", true},
    {"UpFrom300", "300", "up", "400", "400", true},
    {"UpFromEmpty", "", "up", "100", "100", true},
    {"ResetClearsEverything", "700", "reset", "0", "0", false},
};

class WKDraughtViewStepTest : public WKDraughtViewTest, public testing::WithParamInterface<StepCase> {};

TEST_P(WKDraughtViewStepTest, ButtonsMoveTheNumberWithinItsBounds)
{
    loadData("data-rich.xml");
    // An empty `typed` skips the edit altogether, so the button meets the field as the data left
    // it.
    if (*GetParam().typed) type(GetParam().typed);
    tap(GetParam().button);
    EXPECT_EQ(field(), GetParam().shown);
    EXPECT_EQ(label(101), GetParam().cost);
    EXPECT_EQ(rootNum(), GetParam().shown);
    EXPECT_EQ(confirmEnabled(), GetParam().confirm);
    // Only the latest effect is looked at, so this must follow the tap.
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().back().file, "music/anniu.mp3");
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKDraughtViewStepTest, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    const char* name;
    const char* typed;
    const char* shown;
    const char* cost;  // at 2.5 food a soldier, rounded up
    bool confirm;
};

void PrintTo(const TypedCase& row, std::ostream* out) { *out << row.name; }

// The upper bound is enforced but no lower one: -5 stays and its cost is -12.5 rounded up to -12.
// In the same way 3 * 2.5 = 7.5 becomes 8. Text that is no number counts as 0, and one too long
// for an integer ends at the maximum instead of wrapping round. Confirm needs a number above 0.
const TypedCase kTypedCases[] = {
    {"AboveTheMaximum", "99999", "400", "1000", true},
    {"OddNumberCostRoundsUp", "3", "3", "8", true},
    {"NotANumber", "abc", "0", "0", false},
    {"Negative", "-5", "-5", "-12", false},
    {"Huge", "99999999999999999999", "400", "1000", true},
};

class WKDraughtViewTypedTest : public WKDraughtViewTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(WKDraughtViewTypedTest, TypedNumberIsCappedWhenEditingEnds)
{
    loadData("data.xml");
    type(GetParam().typed);
    EXPECT_EQ(field(), GetParam().shown);
    EXPECT_EQ(label(101), GetParam().cost);
    EXPECT_EQ(rootNum(), GetParam().shown);
    EXPECT_EQ(confirmEnabled(), GetParam().confirm);
    // The place is the one the field was made at, so an edit must not leave it shifted.
    EXPECT_EQ(page_->getInputField()->getPosition(), engine::Point(140, 317));
}

INSTANTIATE_TEST_SUITE_P(Typing, WKDraughtViewTypedTest, testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reset leaves "0" in the field; it has to vanish when editing begins, or typed digits would
// follow the zero.
TEST_F(WKDraughtViewTest, EditingAZeroStartsFromAnEmptyField)
{
    loadData("data.xml");
    tap("reset");
    engine::EditBox* box = page_->getInputField();
    ASSERT_TRUE(box->beginEditing());
    EXPECT_EQ(box->getText(), "");
    box->endEditing();
}

TEST_F(WKDraughtViewTest, RecruitmentPostsTheNumberAndLowersTheMaximum)
{
    loadData("data-rich.xml");
    type("300");
    // Queued before the tap, because the tap sends the request at once.
    answer("recruit", "recruited.xml");
    tap("confirm");
    deliver(++answered_);
    EXPECT_THAT(queries(), ElementsAre("hr!getRecruitInfo.action?", "hr!recruit.action?num=300&"));
    // The maximum falls by the number just recruited, 1000 - 300 = 700, and the field and cost are
    // cleared with it.
    EXPECT_EQ(page_->getMaximumMark(), 700);
    EXPECT_EQ(label(100), "700");
    EXPECT_EQ(label(101), "0");
    EXPECT_EQ(field(), "");
    EXPECT_FALSE(confirmEnabled());
    EXPECT_EQ(label(1234), "当前粮草：250");
    EXPECT_THAT(notices(), ElementsAre(true, false, false));
}

// Taking away a negative number adds: 1000 + 2147483648 = 2147484648, which is 1001 above INT_MAX.
// The sum has to stop at INT_MAX instead of overflowing.
TEST_F(WKDraughtViewTest, LowestTypedNumberThenAnActionReplyClampsTheMaximum)
{
    loadData("data-rich.xml");
    type("-2147483648");
    // The case depends on the lowest int surviving the edit, which it does because typed numbers
    // have no lower bound.
    ASSERT_EQ(field(), "-2147483648");
    // Any action reply without "rightnum" counts as a recruitment of the number in the field.
    answer("useRight", "recruited.xml");
    tap("reserveRecruit");
    deliver(++answered_);
    EXPECT_EQ(page_->getMaximumMark(), INT_MAX);
    EXPECT_EQ(label(100), "2147483647");
}

TEST_F(WKDraughtViewTest, ReserveReplyStoresTheReserveAndLoadsThePageAgain)
{
    loadData("data.xml");
    answer("useRight", "reserve.xml");
    // Both replies are queued up front, since the page sends the second request by itself when the
    // first reply arrives.
    answer("getRecruitInfo", "data-rich.xml");
    tap("reserveRecruit");
    deliver(++answered_);
    EXPECT_EQ(player_->getRightNum(), 3);
    EXPECT_EQ(label(102), "3");
    // Between the two deliveries the page waits for data again, so the next reply is read as page
    // data and not as an action.
    EXPECT_TRUE(page_->getMarkLoad());
    deliver(++answered_);
    EXPECT_THAT(queries(), ElementsAre("hr!getRecruitInfo.action?", "hr!useRight.action?", "hr!getRecruitInfo.action?"));
    EXPECT_FALSE(page_->getMarkLoad());
    EXPECT_EQ(page_->getMaximumMark(), 1000);
    EXPECT_THAT(timerText(), HasSubstr("01:00"));
}

// Recoveries run once for each form in which the request can fail.
using WKDraughtViewTestFailureForms = support::EachFailureForm<WKDraughtViewTest>;

TEST_P(WKDraughtViewTestFailureForms, RefusedActionIsShownAndChangesNothing)
{
    loadData("data.xml");
    type("200");
    // Takes the place of answer(): the next "recruit" request fails in the form of the current
    // parameter.
    support::queueFailure(harness_.http(), "recruit", form(), "粮草不足");
    tap("confirm");
    deliver(++answered_);
    EXPECT_THAT(coretest::alertTexts(main_), ElementsAre(failureText("粮草不足")));
    // The 200 in the field is not subtracted, because only a successful reply lowers the maximum.
    EXPECT_EQ(page_->getMaximumMark(), 400);
    EXPECT_EQ(field(), "200");
    EXPECT_TRUE(confirmEnabled()) << "enabled again for another try";
}

TEST_P(WKDraughtViewTestFailureForms, RefusedDataIsShownAndTheNextReplyIsStillTheData)
{
    ASSERT_NE(page_, nullptr);
    support::queueFailure(harness_.http(), "getRecruitInfo", form(), "服务器繁忙");
    page_->loadPageData();
    deliver(++answered_);
    EXPECT_THAT(coretest::alertTexts(main_), ElementsAre(failureText("服务器繁忙")));
    // The mark must outlive the failure; it is what makes the next reply count as page data.
    EXPECT_TRUE(page_->getMarkLoad());
    loadData("data.xml");
    EXPECT_EQ(page_->getMaximumMark(), 400);
}

// A selector resolves only if the name belongs to the page and the target is the page itself;
// "upAction" on another node gives null just as an unknown name does.
TEST_F(WKDraughtViewTest, OnlyThePageOwnSelectorsResolve)
{
    ASSERT_NE(page_, nullptr);
    for (const char* name : {"controlAction", "upAction", "downAction", "maximum", "cancelBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(page_->onResolveCCBCCControlSelector(page_, name), nullptr);
    }
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(page_, "close"), nullptr);
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(page_, "showPanel"), nullptr);
    engine::Ref<engine::Node> other = engine::Node::create();
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(other.get(), "upAction"), nullptr);
}

TEST_F(WKDraughtViewTest, ClosingThePageRefreshesAWarMapShownUnderneath)
{
    // The war map's resource panel needs its own layout, which the fixture has not installed.
    ASSERT_TRUE(layouts_.write("ui/Vbattle_resurcesInfo", support::readFile(support::Harness::fixtureRoot() +
                                                                             "warmap/ui/Vbattle_resurcesInfo.json")));
    engine::Ref<WKVWarMapScene> warMap = WKVWarMapScene::create();
    ASSERT_NE(warMap.get(), nullptr);
    ASSERT_NE(warMap->getVResourcePanel(), nullptr);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Changed after the war map was built, so 321 can reach its panel only through a later
    // refresh.
    player->setForces(321);
    {
        // The inner block ends the life of this reference, and with it the page, before the panel
        // is read.
        engine::Ref<WKDraughtView> closing = WKDraughtView::create();
        ASSERT_NE(closing.get(), nullptr);
    }
    // Lets pending work finish, so that the refresh has happened before the panel's values are
    // checked.
    harness_.drain();
    engine::Dictionary* shown = warMap->getVResourcePanel()->getInfo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->valueForKey("forces")->getString(), "321");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKDraughtViewTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
