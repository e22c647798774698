/*
 * Drives a text field the way a player does, with taps through the touch dispatch and text through
 * the shared IME dispatcher, and compares what was entered with what is shown. The fixture lays
 * the field over a layer that counts touches, so a test can tell whether a tap was taken by the
 * field or went past it. Typing tests open the keyboard first, since the dispatcher hands text to
 * the attached delegate. The character limit is also checked on its own, by a table of byte
 * sequences run through getLimitString.
 */
#include "framework/CursorTextField.h"

#include "app/WKTouchDispatcher.h"
#include "support/Harness.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/IMEDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using widgetstest::tap;

std::string repeated(const std::string& piece, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += piece;
    return all;
}

// A swallowing layer under the field that counts the touches it gets.
class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create()
    {
        CountingLayer* layer = engine::createAutoreleased<CountingLayer>();
        if (layer) layer->setSwallowsTouches(true);
        return layer;
    }
    // Claims the touch by returning true. Counting happens at the beginning only, so one tap adds
    // one.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

// The field as the text input control makes it: "Helvetica-Bold" 22, option 4, cursor 28 high,
// area 340 x 250, at (100, 400) anchored at its top-left corner, on the game's touch dispatch.
class CursorTextFieldTest : public testing::Test {
protected:
    CursorTextFieldTest()
    {
        background_ = CountingLayer::create();
        harness_.scene()->addChild(background_);
        field_ = CursorTextField::textFieldWithPlaceHolder("", "Helvetica-Bold", 22, 4, 28, engine::Size(340, 250));
        if (field_) {
            // Anchored at its top-left corner, the area covers x 100 to 440 and y 150 to 400; the
            // tap points below are chosen from that.
            field_->setPosition(engine::Point(100, 400));
            harness_.scene()->addChild(field_, 1);
        }
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        harness_.drain();
    }

    static engine::IMEDispatcher* keyboard() { return engine::IMEDispatcher::sharedDispatcher(); }
    // True only while this very field is the attached delegate, not when some other one is.
    bool keyboardOpen() const { return keyboard()->getAttachedDelegate() == field_.get(); }
    // The entered text, which can differ from the shown getString(): setInpuntText changes what is
    // shown and leaves this empty.
    std::string entered() const { return field_->getInputText(); }


    support::Harness harness_;
    engine::Ref<CountingLayer> background_;
    engine::Ref<CursorTextField> field_;
};

TEST_F(CursorTextFieldTest, CreationSetsAlignmentAreaAndAHiddenCursor)
{
    ASSERT_NE(field_, nullptr);
    EXPECT_EQ(field_->getAnchorPoint(), engine::Point(0, 1));
    // The label keeps only the width and has height 0. The 250 matters for touches: a tap 100
    // below the top edge still hits the empty field.
    EXPECT_EQ(field_->getDimensions(), engine::Size(340, 0));
    EXPECT_EQ(field_->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(field_->getVerticalAlignment(), engine::VerticalTextAlignment::Top);
    EXPECT_EQ(field_->getOption(), 4);
    EXPECT_EQ(field_->getInputMaxLength(), 200);
    EXPECT_EQ(field_->getFontName()->getString(), "Helvetica-Bold");
    ASSERT_NE(field_->getCursorSprite(), nullptr);
    EXPECT_FALSE(field_->getCursorSprite()->isVisible());
    EXPECT_EQ(field_->getCursorSprite()->getContentSize(), engine::Size(4, 28));
    // The cursor's action already runs while the cursor is hidden.
    EXPECT_EQ(field_->getCursorSprite()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(entered(), "");
}

TEST_F(CursorTextFieldTest, CursorIsAtMostNinetyNineHigh)
{
    CursorTextField* tall = CursorTextField::textFieldWithPlaceHolder(nullptr, "Helvetica", 20, 4, 120,
                                                                      engine::Size(100, 100));
    ASSERT_NE(tall, nullptr);
    // The height of 120 asked for is cut to 99, while the width stays 4.
    EXPECT_EQ(tall->getCursorSprite()->getContentSize(), engine::Size(4, 99));
}

TEST_F(CursorTextFieldTest, TapInsideOpensTheKeyboardAndShowsTheCursor)
{
    ASSERT_NE(field_, nullptr);
    tap(harness_, 200, 300);
    EXPECT_TRUE(keyboardOpen());
    EXPECT_TRUE(field_->getCursorSprite()->isVisible());
    // The field lies in front and takes the touch, so the layer under it gets none.
    EXPECT_EQ(background_->began, 0);
}

TEST_F(CursorTextFieldTest, TouchOutsideTheAreaReachesWhatLiesThere)
{
    ASSERT_NE(field_, nullptr);
    // One point to the right of the area, one below it and one above it; each must fall through to
    // the layer, which makes three.
    for (engine::Point outside : {engine::Point(600, 300), engine::Point(200, 120), engine::Point(200, 450)}) {
        tap(harness_, outside.x, outside.y);
    }
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ(background_->began, 3);
}

TEST_F(CursorTextFieldTest, TypingOneByOneStopsAtTwoHundredCharacters)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    // The limit counts characters, not bytes: of 250 insertions 200 stay, and at three UTF-8 bytes
    // each they make 600.
    for (int i = 0; i < 250; ++i) keyboard()->dispatchInsertText("字");
    EXPECT_EQ(entered(), repeated("字", 200));
    EXPECT_EQ(entered().size(), 600u);
    EXPECT_EQ(field_->getString(), repeated("字", 200));
}

TEST_F(CursorTextFieldTest, PasteIsCutAtTheLimit)
{
    ASSERT_NE(field_, nullptr);
    field_->setInputMaxLength(10);
    field_->openIME();
    keyboard()->dispatchInsertText(repeated("九", 9));
    // Nine characters stand already and the limit is 10, so only the first of these five fits.
    keyboard()->dispatchInsertText("一二三四五");
    EXPECT_EQ(entered(), repeated("九", 9) + "一");
}

TEST_F(CursorTextFieldTest, PasteWithAFourByteCharacterKeepsWhatPrecedesIt)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    // The escapes are one character of four UTF-8 bytes. The insertion ends there, so the two
    // characters after it are lost too.
    keyboard()->dispatchInsertText("好的\xF0\x9F\x98\x80再见");
    EXPECT_EQ(entered(), "好的");
}

TEST_F(CursorTextFieldTest, BannedWordIsMaskedBeforeItCanStandWhole)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    keyboard()->dispatchInsertText("钓");
    // The first character stood unmasked; the second completes the word, and both turn into
    // asterisks, one for each character.
    keyboard()->dispatchInsertText("鱼");
    EXPECT_EQ(field_->getString(), "**");
    keyboard()->dispatchInsertText("岛");
    EXPECT_EQ(field_->getString(), "**岛");
    // The new text is masked within what is already there: its first character stays and the four
    // after it become asterisks, while the earlier mask is kept.
    keyboard()->dispatchInsertText("和尖阁列岛");
    EXPECT_EQ(entered(), "**岛和****");
}

TEST_F(CursorTextFieldTest, LineFeedClosesTheKeyboardAndAddsNothing)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    keyboard()->dispatchInsertText("你好");
    // A lone line feed acts as the key that ends the input: it detaches the field and hides the
    // cursor without entering the text.
    keyboard()->dispatchInsertText("\n");
    EXPECT_FALSE(keyboardOpen());
    EXPECT_FALSE(field_->getCursorSprite()->isVisible());
    EXPECT_EQ(entered(), "你好");
}

TEST_F(CursorTextFieldTest, BackwardDeleteRemovesOneAsteriskOfAMaskedWord)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    keyboard()->dispatchInsertText("钓鱼");
    // The masked word is two ordinary asterisks by now, so a delete takes one of them and not the
    // whole word.
    keyboard()->dispatchDeleteBackward();
    EXPECT_EQ(entered(), "*");
    keyboard()->dispatchDeleteBackward();
    EXPECT_EQ(entered(), "");
    EXPECT_EQ(field_->getCursorSprite()->getPosition().x, 0);
}

TEST_F(CursorTextFieldTest, BackwardDeleteNeverRemovesMoreThanTheEnteredText)
{
    ASSERT_NE(field_, nullptr);
    field_->openIME();
    keyboard()->dispatchInsertText("ab");
    field_->setInpuntText("旧的内容");  // shown, but the entered text is empty
    // With nothing entered there is nothing to take away, yet the shown text is cleared as well,
    // so both agree again.
    keyboard()->dispatchDeleteBackward();
    EXPECT_EQ(entered(), "");
    EXPECT_EQ(field_->getString(), "");
    field_->setTextString("a");
    field_->setInpuntText("很长的一段话");
    // The "a" set before was dropped by setInpuntText, so typing starts from empty and gives "b",
    // not "ab".
    keyboard()->dispatchInsertText("b");
    EXPECT_EQ(entered(), "b");
}

TEST_F(CursorTextFieldTest, BackwardDeleteRemovesAWholeCharacter)
{
    ASSERT_NE(field_, nullptr);
    field_->setTextString("ab中");
    field_->openIME();
    // The last character is three bytes long; all three must go, or a broken sequence would stay
    // behind.
    keyboard()->dispatchDeleteBackward();
    EXPECT_EQ(entered(), "ab");
}

TEST_F(CursorTextFieldTest, SetTextStringShowsAllAndTheNextKeystrokeCuts)
{
    ASSERT_NE(field_, nullptr);
    // Setting a text does not apply the limit of 200, so all 300 characters are shown.
    field_->setTextString(repeated("长", 300).c_str());
    EXPECT_EQ(field_->getString(), repeated("长", 300));
    field_->openIME();
    // The limit is applied to the old text and the new together, so the first 200 remain and the
    // "x" itself is cut off.
    keyboard()->dispatchInsertText("x");
    EXPECT_EQ(entered(), repeated("长", 200));
}

TEST_F(CursorTextFieldTest, LeavingTheStageEndsItsTouchRegistration)
{
    ASSERT_NE(field_, nullptr);
    field_->removeFromParentAndCleanup(true);
    // Gives up the fixture's own reference, so the fixture no longer keeps the field alive when
    // the tap comes. The tap must then reach the layer.
    field_ = nullptr;
    harness_.stepFrame();
    tap(harness_, 200, 300);
    EXPECT_EQ(background_->began, 1);
}

struct LimitCase {
    const char* name;
    const char* text;
    // How many bytes of the text may be read; rows make it shorter or longer than the text, or
    // negative.
    int byteLength;
    int maxChars;
    const char* expected;
};

// With 4 bytes of "一二" the first character takes three and the fourth byte only begins the second,
// so "一" remains. Literals are split after an escape such as \x80 because a following "b" or "c"
// would be read as another hex digit.
const LimitCase kLimitCases[] = {
    {"AsciiUnderTheLimit", "abc", 3, 10, "abc"},
    {"CharactersCutAtTheLimit", "一二三四", 12, 2, "一二"},
    {"MixedWidths", "a\xC3\xA9中b", 7, 3, "a\xC3\xA9中"},
    {"ByteLengthEndingInsideACharacter", "一二", 4, 10, "一"},
    {"ByteLengthBeyondTheText", "ab", 99, 10, "ab"},
    {"FourByteCharacterEnds", "a\xF0\x9F\x98\x80" "b", 6, 10, "a"},
    {"StrayContinuationByteEnds", "ab\x80" "c", 4, 10, "ab"},
    {"CharacterCutShortEnds", "ab\xE4\xB8", 4, 10, "ab"},
    {"LeadByteWithoutContinuationEnds", "a\xE4" "bc", 4, 10, "a"},
    {"ZeroCharactersAllowsNone", "abc", 3, 0, ""},
    {"NegativeByteLength", "abc", -1, 10, ""},
};

class CursorTextFieldLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(CursorTextFieldLimitTest, KeepsTheLongestWholeStart)
{
    // Calls a static function that needs no field, so a harness alone is set up, before the engine
    // string is made.
    support::Harness harness;
    const LimitCase& row = GetParam();
    EXPECT_EQ(CursorTextField::getLimitString(row.text, row.byteLength, row.maxChars)->getString(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, CursorTextFieldLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
