// TextFieldTTF and the input method: attaching, keyboard input through the dispatcher, the
// delegate's hooks, the placeholder and the length limit.
#include "engine/ui/TextFieldTTF.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/TextFieldDelegate.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Logs its calls in order, so a test can compare the whole sequence and notice a call that should
// not have come. Each hook answers with a flag that a test may change midway: true refuses the
// change or takes it over, while the false defaults let the field carry on with its own behaviour.
class FieldRecorder : public engine::TextFieldDelegate {
public:
    bool onTextFieldAttachWithIME(engine::TextFieldTTF*) override
    {
        calls.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override
    {
        calls.push_back("detach");
        return refuseDetach;
    }
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int byteLength) override
    {
        // Built from the pointer and the length together, so the entry shows exactly the bytes the
        // length covers. "关" takes three bytes in UTF-8 and is logged as "insert 关 3"; a wrong
        // length would spoil both the text and the number.
        calls.push_back("insert " + std::string(text, byteLength) + " " + std::to_string(byteLength));
        return handleInsert;
    }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char* deleted, int byteLength) override
    {
        calls.push_back("delete " + std::string(deleted, byteLength) + " " + std::to_string(byteLength));
        return handleDelete;
    }
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool handleInsert = false;
    bool handleDelete = false;
    std::vector<std::string> calls;
};

// Every test starts with a detached field that reports to the recorder. Typing and backspacing go
// to the shared dispatcher rather than to the field, so where they end up depends on which field
// is attached at that moment.
class TextFieldTTFTest : public testing::Test {
protected:
    TextFieldTTFTest() : field_(engine::TextFieldTTF::textFieldWithPlaceHolder("输入", "Helvetica", 20))
    {
        field_->setDelegate(&recorder_);
    }

    bool keyboardOpen() const { return engine::Director::getInstance()->getOpenGLView()->isIMEKeyboardOpen(); }
    void type(const std::string& text) { engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(text); }
    void backspace() { engine::IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }

    FieldRecorder recorder_;  // outlives the field
    // Members are destroyed in reverse order, so the harness is up before the field is created and
    // still up when the field is released.
    support::Harness harness_;
    engine::Ref<engine::TextFieldTTF> field_;
};

TEST_F(TextFieldTTFTest, EmptyFieldShowsItsPlaceholderAndAnswersNoText)
{
    EXPECT_EQ(field_->getString(), "");
    // The qualified call bypasses the field's own getString and reads the label's text, which
    // holds the placeholder while the field itself answers empty.
    EXPECT_EQ(field_->LabelTTF::getString(), "输入");
    EXPECT_EQ(field_->getContentSize(), engine::Size(40, 25));  // two wide characters at size 20
    EXPECT_EQ(field_->getPlaceHolder(), "输入");
}

TEST_F(TextFieldTTFTest, AttachingOpensTheKeyboardAndDetachingClosesIt)
{
    EXPECT_TRUE(field_->attachWithIME());
    EXPECT_TRUE(field_->isAttachedWithIME());
    EXPECT_TRUE(keyboardOpen());
    EXPECT_TRUE(field_->detachWithIME());
    EXPECT_FALSE(field_->isAttachedWithIME());
    EXPECT_FALSE(keyboardOpen());
    EXPECT_THAT(recorder_.calls, ElementsAre("attach", "detach"));
}

TEST_F(TextFieldTTFTest, TypedTextReachesTheAttachedField)
{
    field_->attachWithIME();
    type("关");
    type("羽");
    EXPECT_EQ(field_->getString(), "关羽");
    // Two characters at size 20 are 40 wide, the same as the placeholder, so it is the string
    // above that proves the text was replaced.
    EXPECT_EQ(field_->getContentSize(), engine::Size(40, 25));
    EXPECT_THAT(recorder_.calls, ElementsAre("attach", "insert 关 3", "insert 羽 3"));
}

TEST_F(TextFieldTTFTest, FieldNotAttachedGetsNothing)
{
    type("x");
    EXPECT_EQ(field_->getString(), "");
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(TextFieldTTFTest, DelegateThatHandlesAnInsertLeavesTheTextAlone)
{
    field_->attachWithIME();
    recorder_.handleInsert = true;
    type("ab\ncd");
    EXPECT_EQ(field_->getString(), "");
    // A return normally ends the input. Here the delegate took the whole run, so the field neither
    // inserts "ab" nor detaches.
    EXPECT_TRUE(field_->isAttachedWithIME());
    // The pasted run, return included, arrives as one insert.
    EXPECT_THAT(recorder_.calls, ElementsAre("attach", "insert ab\ncd 5"));
}

TEST_F(TextFieldTTFTest, ReturnEndsTheInputAfterTheTextBeforeIt)
{
    field_->attachWithIME();
    type("ab\ncd");
    // The text is split at the return: "ab" is kept, the field detaches, and "cd" is dropped.
    EXPECT_EQ(field_->getString(), "ab");
    EXPECT_FALSE(field_->isAttachedWithIME());
    EXPECT_FALSE(keyboardOpen());
}

TEST_F(TextFieldTTFTest, BackspaceRemovesTheLastCharacterWithItsByteLength)
{
    // Text set by code is not reported as an insert, so the log below begins with "attach".
    field_->setString("a张");
    field_->attachWithIME();
    backspace();
    EXPECT_EQ(field_->getString(), "a");
    backspace();
    backspace();  // empty: nothing to delete, nothing asked
    EXPECT_EQ(field_->getString(), "");
    EXPECT_THAT(recorder_.calls, ElementsAre("attach", "delete 张 3", "delete a 1"));
}

TEST_F(TextFieldTTFTest, DelegateThatHandlesADeleteKeepsTheText)
{
    field_->setString("ab");
    field_->attachWithIME();
    recorder_.handleDelete = true;
    backspace();
    EXPECT_EQ(field_->getString(), "ab");
}

TEST_F(TextFieldTTFTest, TypedTextIsCutToTheLengthLimit)
{
    field_->setMaxLength(3);
    field_->attachWithIME();
    // The limit counts characters, not bytes: "赵云ab" has four characters in eight bytes, and a
    // limit of 3 keeps "赵云a", which is seven bytes. The field is then full, so the "c" that
    // follows adds nothing.
    type("赵云ab");
    type("c");
    EXPECT_EQ(field_->getString(), "赵云a");
}

TEST_F(TextFieldTTFTest, DelegateCanRefuseToAttach)
{
    recorder_.refuseAttach = true;
    EXPECT_FALSE(field_->attachWithIME());
    EXPECT_FALSE(field_->isAttachedWithIME());
    EXPECT_FALSE(keyboardOpen());
}

TEST_F(TextFieldTTFTest, AttachingAnotherFieldDetachesTheFirst)
{
    engine::TextFieldTTF* other = engine::TextFieldTTF::textFieldWithPlaceHolder("", "", 12);
    field_->attachWithIME();
    // The first field is asked to let go as part of this call; its delegate agrees by default, so
    // input moves over without an explicit detach.
    EXPECT_TRUE(other->attachWithIME());
    EXPECT_FALSE(field_->isAttachedWithIME());
    type("z");
    EXPECT_EQ(other->getString(), "z");
    EXPECT_EQ(field_->getString(), "");
}

TEST_F(TextFieldTTFTest, FieldThatRefusesToLetGoKeepsTheKeyboard)
{
    engine::TextFieldTTF* other = engine::TextFieldTTF::textFieldWithPlaceHolder("", "", 12);
    field_->attachWithIME();
    recorder_.refuseDetach = true;
    // Attaching needs the current holder's release first. The refusal makes this call fail and
    // leaves the first field attached.
    EXPECT_FALSE(other->attachWithIME());
    EXPECT_TRUE(field_->isAttachedWithIME());
}

TEST_F(TextFieldTTFTest, FieldThatDiesIsForgottenByTheDispatcher)
{
    engine::TextFieldTTF* other = engine::TextFieldTTF::textFieldWithPlaceHolder("", "", 12);
    other->attachWithIME();
    harness_.drain();  // `other` dies
    EXPECT_EQ(engine::IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    type("x");  // reaches nobody
}

TEST_F(TextFieldTTFTest, LengthGivenWithTypedInputNeverReadsPastTheText)
{
    field_->attachWithIME();
    // The length claims 100 bytes for a text of two, so the insert has to stop at the end of the
    // text.
    engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText("ab", 100);
    EXPECT_EQ(field_->getString(), "ab");
}

// A panel that is a field's delegate and closes itself on the first insert; what it hears goes
// to a log that outlives it.
class ClosingFieldPanel : public engine::Node, public engine::TextFieldDelegate {
public:
    static ClosingFieldPanel* create(std::vector<std::string>* heard)
    {
        auto* panel = engine::createAutoreleased<ClosingFieldPanel>();
        panel->heard_ = heard;
        return panel;
    }
    bool onTextFieldAttachWithIME(engine::TextFieldTTF*) override
    {
        heard_->push_back("attach");
        return false;
    }
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override
    {
        heard_->push_back("detach");
        return false;
    }
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int byteLength) override
    {
        // Logged before the removal, because heard_ is a member of the panel and is gone once the
        // panel dies.
        heard_->push_back("insert " + std::string(text, byteLength));
        removeFromParent();  // the last owner lets go: nothing after this touches the panel
        return false;
    }

private:
    std::vector<std::string>* heard_ = nullptr;
};

TEST_F(TextFieldTTFTest, DelegateThatClosesOnAnInsertIsNotAskedToDetach)
{
    std::vector<std::string> heard;
    ClosingFieldPanel* panel = ClosingFieldPanel::create(&heard);
    engine::WeakRef<ClosingFieldPanel> watched = panel;
    harness_.scene()->addChild(panel);
    harness_.drain();  // the scene holds the panel's only reference now
    field_->setDelegate(panel);
    ASSERT_TRUE(field_->attachWithIME());

    // The panel hears the whole run, "ab\n", and dies inside that call after answering false. The
    // field still has to insert "ab" and end the input at the return, now with no delegate left to
    // ask, so no "detach" is logged.
    type("ab\n");

    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_THAT(heard, ElementsAre("attach", "insert ab\n"));
    EXPECT_EQ(field_->getString(), "ab");
    EXPECT_FALSE(field_->isAttachedWithIME());
    EXPECT_FALSE(keyboardOpen());
}

}  // namespace
