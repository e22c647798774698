// EditBox: typing driven by a test, the delegate's callback order, the length limit, the
// placeholder and the masked password.
#include "engine/ui/EditBox.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBoxDelegate.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Size;
using testing::ElementsAre;

// Writes every callback into one list, so a single comparison checks the calls, their texts and
// their order. The return entry reads the text from the box, which also shows that the box still
// holds its final text at that point.
class EditRecorder : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(engine::EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxEditingDidEnd(engine::EditBox*) override { calls.push_back("ended"); }
    void editBoxReturn(engine::EditBox* box) override { calls.push_back("return " + box->getText()); }
    std::vector<std::string> calls;
};

class EditBoxTest : public testing::Test {
protected:
    // A 200 × 40 box centred at (300, 300).
    EditBoxTest() : box_(engine::EditBox::create(Size(200, 40), engine::Scale9Sprite::create("pictures/panel.png")))
    {
        box_->setPosition(300, 300);
        box_->setDelegate(&recorder_);
        harness_.scene()->addChild(box_);
    }

    // Declared before harness_, so it is destroyed after the harness and the scene in it that
    // holds the box. The box is given only a plain pointer to it.
    EditRecorder recorder_;  // outlives the box
    support::Harness harness_;
    engine::EditBox* box_;
};

TEST_F(EditBoxTest, BoxTakesTheGivenSizeAndDoesNotZoom)
{
    EXPECT_EQ(box_->getContentSize(), Size(200, 40));
    // Set apart from the size because a box that grew under the finger would move its text as
    // editing begins.
    EXPECT_FALSE(box_->getZoomOnTouchDown());
    EXPECT_FALSE(box_->isEditing());
}

TEST_F(EditBoxTest, NullBackgroundGivesNullAndOneLogLine)
{
    EXPECT_EQ(engine::EditBox::create(Size(200, 40), nullptr), nullptr);
    // The matcher list has one entry, so a second line for the same refusal would fail the test.
    EXPECT_THAT(harness_.logLines(), ElementsAre(testing::HasSubstr("editbox: no background sprite")));
}

TEST_F(EditBoxTest, TypingReportsBeganEachChangeEndedThenReturn)
{
    EXPECT_TRUE(box_->beginEditing());
    EXPECT_TRUE(box_->typeText("刘"));
    EXPECT_TRUE(box_->typeText("备"));
    EXPECT_TRUE(box_->endEditing());

    // Each report carries the whole text and not the piece just typed, so the second one reads 刘备.
    // The return comes after the end of editing, even though the test only calls endEditing().
    EXPECT_THAT(recorder_.calls, ElementsAre("began", "changed 刘", "changed 刘备", "ended", "return 刘备"));
    EXPECT_EQ(box_->getText(), "刘备");
    EXPECT_EQ(box_->getTextLabel()->getString(), "刘备");
}

TEST_F(EditBoxTest, TapBeginsEditing)
{
    harness_.touchBegan(0, 300, 300);
    // The touch down alone must not start editing; it is the release inside the box that counts as
    // a tap.
    EXPECT_FALSE(box_->isEditing());
    harness_.touchEnded(0, 300, 300);
    EXPECT_TRUE(box_->isEditing());
    EXPECT_THAT(recorder_.calls, ElementsAre("began"));
}

// Opacity 0 hides the box but does not disable it, so an unseen box can still serve as a tap area.
TEST_F(EditBoxTest, BoxAtOpacityZeroIsStillTapped)
{
    box_->setOpacity(0);
    harness_.touchBegan(0, 300, 300);
    harness_.touchEnded(0, 300, 300);
    EXPECT_TRUE(box_->isEditing());
}

// Both ways in are tried, the direct call and the tap, and neither may tell the delegate anything.
TEST_F(EditBoxTest, DisabledBoxDoesNotBeginEditing)
{
    box_->setEnabled(false);
    EXPECT_FALSE(box_->beginEditing());
    harness_.touchBegan(0, 300, 300);
    harness_.touchEnded(0, 300, 300);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(EditBoxTest, TypingWhileNotEditingIsRefusedWithOneLogLine)
{
    EXPECT_FALSE(box_->typeText("x"));
    // Ending while not editing is refused too, but silently: the log check below allows only the
    // line from typeText().
    EXPECT_FALSE(box_->endEditing());
    EXPECT_EQ(box_->getText(), "");
    EXPECT_THAT(harness_.logLines(), ElementsAre(testing::HasSubstr("editbox: typing while not editing")));
}

TEST_F(EditBoxTest, TypedTextIsCutToTheLengthLimitInCharacters)
{
    box_->setMaxLength(3);
    box_->beginEditing();
    // The limit counts characters and not bytes: 曹操a is three characters but seven bytes in UTF-8,
    // so all of it fits.
    box_->typeText("曹操a");
    box_->typeText("b");  // nothing fits: no change, no report
    box_->endEditing();

    EXPECT_EQ(box_->getText(), "曹操a");
    EXPECT_THAT(recorder_.calls, ElementsAre("began", "changed 曹操a", "ended", "return 曹操a"));
}

// The text here was set by code, so there is something to delete and replace, and the refusals
// must leave it whole. The replacing line also quotes the text that was turned down.
TEST_F(EditBoxTest, DeletingOrReplacingWhileNotEditingIsRefusedWithOneLogLineEach)
{
    box_->setText("关羽");
    EXPECT_FALSE(box_->deleteBackward());
    EXPECT_FALSE(box_->replaceText("张飞"));
    EXPECT_EQ(box_->getText(), "关羽");
    EXPECT_TRUE(recorder_.calls.empty());
    EXPECT_THAT(harness_.logLines(),
                ElementsAre(testing::HasSubstr("editbox: deleting while not editing"),
                            testing::HasSubstr("editbox: replacing while not editing (\"张飞\")")));
}

// --- Editing: typing, deleting and replacing ---

struct EditStep {
    // Says which call the step makes. Delete takes no text, so its rows carry an empty string that
    // is not read.
    enum class Kind { Type, Delete, Replace } kind;
    const char* text;
};

// One editing session. A maxLength of 0 means no limit, as the rows that type or replace text
// under 0 show.
struct EditCase {
    const char* name;
    const char* start;  // set by code before editing begins
    int maxLength;
    std::vector<EditStep> steps;
    const char* text;
    std::vector<std::string> reports;  // what the delegate hears between began and ended
};

using Kind = EditStep::Kind;

// A report stands for a real change. With ab and a limit of 2, typing c finds no room and reports
// nothing, the delete leaves a, and the same c then fits and gives ac: three steps but two
// reports. Replacing a text with itself and deleting from an empty box are silent too.
const EditCase kEditCases[] = {
    {"DeleteRemovesTheLastCharacter", "刘备", 0, {{Kind::Delete, ""}}, "刘", {"changed 刘"}},
    {"DeleteOfAsciiAfterWideText", "关a", 0, {{Kind::Delete, ""}}, "关", {"changed 关"}},
    {"DeleteOnAnEmptyBoxReportsNothing", "", 0, {{Kind::Delete, ""}}, "", {}},
    {"DeleteThenTypeEditsTheEnd", "曹操", 0, {{Kind::Delete, ""}, {Kind::Type, "丕"}}, "曹丕",
     {"changed 曹", "changed 曹丕"}},
    {"DeleteFreesRoomUnderTheLimit", "ab", 2, {{Kind::Type, "c"}, {Kind::Delete, ""}, {Kind::Type, "c"}}, "ac",
     {"changed a", "changed ac"}},
    {"ReplaceSwapsTheWholeText", "孙权", 0, {{Kind::Replace, "周瑜"}}, "周瑜", {"changed 周瑜"}},
    {"ReplaceIsCutToTheLengthLimit", "", 2, {{Kind::Replace, "诸葛亮"}}, "诸葛", {"changed 诸葛"}},
    {"ReplaceWithTheSameTextReportsNothing", "abc", 0, {{Kind::Replace, "abc"}}, "abc", {}},
    {"ReplaceWithNothingClears", "abc", 0, {{Kind::Replace, ""}}, "", {"changed "}},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as EditCase.
void PrintTo(const EditCase& row, std::ostream* out)
{
    *out << row.name;
}

// EditBoxTest is already a testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class EditBoxEditTest : public EditBoxTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditBoxEditTest, EachChangeIsReportedOnceWithTheNewText)
{
    const EditCase& row = GetParam();
    box_->setMaxLength(row.maxLength);
    // Set before editing begins and without a report, so the expected list can start with began.
    box_->setText(row.start);
    ASSERT_TRUE(box_->beginEditing());
    for (const EditStep& step : row.steps) {
        switch (step.kind) {
        // Each call returns true while the box is being edited, even when the text stays as it
        // was. The result means that the step was accepted, not that anything changed.
        case Kind::Type: EXPECT_TRUE(box_->typeText(step.text)); break;
        case Kind::Delete: EXPECT_TRUE(box_->deleteBackward()); break;
        case Kind::Replace: EXPECT_TRUE(box_->replaceText(step.text)); break;
        }
    }

    EXPECT_EQ(box_->getText(), row.text);
    EXPECT_EQ(box_->getTextLabel()->getString(), row.text);
    // Editing is not ended before the comparison, so neither ended nor return belongs in this
    // list.
    std::vector<std::string> expected{"began"};
    expected.insert(expected.end(), row.reports.begin(), row.reports.end());
    EXPECT_EQ(recorder_.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditBoxEditTest, testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit binds typing and replacing, not setText(). A text that is already too long is not cut
// when the user types: abcd stays at four characters under a limit of 2, and the typed e is
// dropped without a report.
TEST_F(EditBoxTest, TextSetByCodeIsKeptAsGivenWithoutReports)
{
    box_->setMaxLength(2);
    box_->setText("abcd");
    EXPECT_EQ(box_->getText(), "abcd");
    box_->beginEditing();
    box_->typeText("e");
    EXPECT_EQ(box_->getText(), "abcd");
    EXPECT_THAT(recorder_.calls, ElementsAre("began"));
}

TEST_F(EditBoxTest, PlaceholderShowsWhileTheTextIsEmpty)
{
    box_->setPlaceHolder("请输入名字");
    EXPECT_TRUE(box_->getPlaceHolderLabel()->isVisible());
    EXPECT_EQ(box_->getPlaceHolderLabel()->getString(), "请输入名字");
    // The two labels take turns: exactly one of them is visible, chosen by whether the text is
    // empty.
    EXPECT_FALSE(box_->getTextLabel()->isVisible());

    box_->setText("孙权");
    EXPECT_FALSE(box_->getPlaceHolderLabel()->isVisible());
    EXPECT_TRUE(box_->getTextLabel()->isVisible());
}

TEST_F(EditBoxTest, PasswordShowsOneStarPerCharacter)
{
    box_->setInputFlag(engine::EditBoxInputFlag::Password);
    box_->setText("密码12");
    // Stars are counted by character, so the two wide characters and the two digits give four.
    // Only the label is masked; getText() still gives the real text.
    EXPECT_EQ(box_->getTextLabel()->getString(), "****");
    EXPECT_EQ(box_->getText(), "密码12");
}

// The settings are read back from the label that draws the text, not from the box, so a value that
// was stored but not passed on would fail.
TEST_F(EditBoxTest, FontSettingsReachTheTextLabel)
{
    box_->setFontSize(18);
    box_->setFontColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(box_->getTextLabel()->getFontSize(), 18);
    EXPECT_EQ(box_->getTextLabel()->getColor(), engine::Color3B(10, 20, 30));
}

// --- A delegate panel closed inside the box's own events ---

// A panel that holds the box and is its delegate; what it hears goes to a log that outlives it.
class EditPanel : public engine::Node, public engine::EditBoxDelegate {
public:
    // The list is borrowed and not copied. The caller must keep it alive for as long as the panel
    // can still hear events.
    static EditPanel* create(std::vector<std::string>* heard)
    {
        auto* panel = engine::createAutoreleased<EditPanel>();
        panel->heard_ = heard;
        return panel;
    }
    void editBoxEditingDidBegin(engine::EditBox*) override { heard_->push_back("began"); }
    void editBoxEditingDidEnd(engine::EditBox*) override
    {
        heard_->push_back("ended");
        if (closesWhenEditingEnds) removeFromParent();  // the last owner lets go: nothing after this
    }
    void editBoxReturn(engine::EditBox*) override { heard_->push_back("return"); }
    // Off by default, so that a test can close the panel in some other way.
    bool closesWhenEditingEnds = false;

private:
    std::vector<std::string>* heard_ = nullptr;
};

// Here the delegate owns the box as its child and can be destroyed from inside one of the box's
// events, which the plain recorder above never is.
class EditBoxPanelTest : public testing::Test {
protected:
    // The box of the fixture above, on a panel that is its delegate and that only the scene holds.
    EditBoxPanelTest()
        : panel_(EditPanel::create(&heard_)),
          box_(engine::EditBox::create(Size(200, 40), engine::Scale9Sprite::create("pictures/panel.png")))
    {
        // Reads null once the panel is destroyed, so tests ask this and not panel_ whether it is
        // gone.
        watched_ = panel_;
        box_->setPosition(300, 300);
        box_->setDelegate(panel_);
        panel_->addChild(box_);
        harness_.scene()->addChild(panel_);
        // Lets go of the references still pending from creation. Without this the panel would
        // outlive its removal from the scene and the tests would not see it die.
        harness_.drain();
    }

    support::Harness harness_;
    std::vector<std::string> heard_;
    // Not counted, so it must not be used after the panel has been closed.
    EditPanel* panel_;
    engine::WeakRef<EditPanel> watched_;
    engine::Ref<engine::EditBox> box_;  // kept by the test, to read it after the panel is gone
};

// The panel removes itself inside the ended callback, while the box still has the return to
// report. The box must look at its delegate again between the two calls.
TEST_F(EditBoxPanelTest, DelegateClosedWhenEditingEndsIsNotToldOfTheReturn)
{
    panel_->closesWhenEditingEnds = true;
    box_->beginEditing();
    // Still true: the editing did end, whatever happened to the delegate on the way.
    EXPECT_TRUE(box_->endEditing());

    EXPECT_EQ(watched_.get(), nullptr);
    EXPECT_THAT(heard_, ElementsAre("began", "ended"));
    // The box answers null here and not a stale pointer to the destroyed panel.
    EXPECT_EQ(box_->getDelegate(), nullptr);
}

TEST_F(EditBoxPanelTest, TapWhoseTargetClosesTheDelegateBeginsEditingUntold)
{
    engine::Ref<uiprobe::Closer> closer = uiprobe::Closer::create(panel_);
    // 32 is touch up inside, the same release that begins editing, so the target's action and the
    // box's own handling meet in one event.
    box_->addTargetWithActionForControlEvents(closer, uiprobe::Closer::action(), 32);

    harness_.touchBegan(0, 300, 300);
    harness_.touchEnded(0, 300, 300);

    EXPECT_EQ(closer->calls, 1);
    EXPECT_EQ(watched_.get(), nullptr);
    // The box lives on through the test's Ref and begins editing as usual. Its began report has no
    // one left to go to, which is why heard_ stays empty.
    EXPECT_TRUE(box_->isEditing());
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
