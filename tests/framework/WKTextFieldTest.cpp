/*
 * Checks the text field control, its layout loader and what a reload does to typed text. The
 * fixture registers the loaders, writes the form layout and reads it, and the tests take its
 * children by index: 0 is a field with a format, 1 a field without one, 2 a node of another class.
 * A reload fills the format into the inner field and fits that field to the control, which also
 * changes where a tap opens the keyboard. The keyboard tests therefore use a control of their own
 * in the scene, under the game's touch dispatcher.
 */
#include "framework/WKTextField.h"

#include "app/WKTouchDispatcher.h"
#include "framework/WKTextFieldLoader.h"
#include "framework/boundControls.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "framework/CursorTextField.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/IMEDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using frameworktest::BoundNode;

using frameworktest::dictFromJson;

// A loader derived from the text field's that makes another kind of node.
class OtherNodeLoader : public WKTextFieldLoader {
public:
    static OtherNodeLoader* loader()
    {
        auto* made = new OtherNodeLoader();
        made->autorelease();
        return made;
    }
    // Gives the inherited "format" handling a node that is no text field.
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return BoundNode::create(); }
};

class WKTextFieldTest : public testing::Test {
protected:
    WKTextFieldTest() : layouts_(harness_)
    {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        // Both loaders must be known before the form is read, because the reader makes each node
        // through the library.
        library->registerNodeLoader("WKTextField", WKTextFieldLoader::loader());
        library->registerNodeLoader("BoundNode", OtherNodeLoader::loader());
        EXPECT_TRUE(
            layouts_.write("form", support::readFile(support::Harness::fixtureRoot() + "framework/text-field.json")));
        engine::LayoutReader reader(library);
        form_ = reader.readNodeGraphFromFile("form");
    }

    WKTextField* field(unsigned index) const
    {
        // A form that failed to load, an index past its children and a child of another class all
        // give null.
        return form_ && index < form_->getChildrenCount() ? dynamic_cast<WKTextField*>(form_->getChildren()[index])
                                                          : nullptr;
    }
    // Needs an existing field; the tests assert on field(index) first.
    std::string shown(unsigned index) const { return field(index)->getTextField()->getString(); }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    // The form is never added to the scene, so this reference is what keeps it alive. Declared
    // last, it is released before the harness goes.
    engine::Ref<engine::Node> form_;
};

TEST_F(WKTextFieldTest, InnerFieldOfANewControl)
{
    WKTextField* control = WKTextField::create();
    ASSERT_NE(control, nullptr);
    CursorTextField* inner = control->getTextField();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), control);
    EXPECT_EQ(inner->getPosition(), engine::Point(10, 120));
    EXPECT_EQ(inner->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(inner->getArea(), engine::Size(340, 250));
    EXPECT_EQ(inner->getDimensions(), engine::Size(340, 0)) << "wraps at the area's width, grows downward";
    EXPECT_EQ(inner->getOption(), 4);
    ASSERT_NE(inner->getCursorSprite(), nullptr);
    EXPECT_EQ(inner->getCursorSprite()->getContentSize(), engine::Size(4, 28));
    EXPECT_EQ(inner->getFontName()->getString(), "Helvetica-Bold");
    EXPECT_EQ(inner->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(control->getFormat(), nullptr);
}

TEST_F(WKTextFieldTest, LoaderSetsTheLimitAndTheFormat)
{
    ASSERT_NE(field(0), nullptr);
    EXPECT_EQ(field(0)->getTextField()->getInputMaxLength(), 20);
    ASSERT_NE(field(0)->getFormat(), nullptr);
    EXPECT_EQ(field(0)->getFormat()->getString(), "公告：&^完");
    EXPECT_EQ(static_cast<WKControlConfig*>(field(0))->getName(), "notice");
    EXPECT_EQ(field(0)->getKey(), "legion.notice");
}

TEST_F(WKTextFieldTest, FormatOnAnotherNodeIsDropped)
{
    ASSERT_NE(form_, nullptr);
    ASSERT_NE(dynamic_cast<BoundNode*>(form_->getChildren()[2]), nullptr);
    // A property nobody handles would be logged under its name. No such line means the text
    // field's loader took "format" and dropped it.
    EXPECT_FALSE(harness_.logged("\"format\""));
}

TEST_F(WKTextFieldTest, RebindFillsTheFormatAndKeepsItAsTheValue)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->reloadData(dictFromJson(R"({"legion":{"notice":"明日攻城"}})"));
    // "&" gives way to the value and "^" to a line break, so "公告：&^完" with "明日攻城" becomes
    // "公告：明日攻城", a new line and "完".
    EXPECT_EQ(shown(0), "公告：明日攻城\n完");
    EXPECT_EQ(field(0)->getFormat()->getString(), "公告：&^完") << "the format itself stays";
    EXPECT_EQ(static_cast<WKControlConfig*>(field(0))->getStringValue()->getString(), "公告：明日攻城\n完");
}

TEST_F(WKTextFieldTest, MissingLastStepFillsAnEmptyValue)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->getTextField()->setTextString("typed");
    // The path "legion.notice" gets as far as "legion" and only its last step is missing. That
    // counts as an empty value, so the typed text is replaced by the bare format.
    field(0)->reloadData(dictFromJson(R"({"legion":{"name":"x"}})"));
    EXPECT_EQ(shown(0), "公告：\n完");
}

TEST_F(WKTextFieldTest, MissingMiddleStepKeepsTheText)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->getTextField()->setTextString("typed");
    // Here the path already breaks at "legion". There is nothing to fill in and the typed text
    // survives, just as with no dictionary at all.
    field(0)->reloadData(dictFromJson(R"({"city":"x"})"));
    EXPECT_EQ(shown(0), "typed");
    field(0)->reloadData(static_cast<engine::Dictionary*>(nullptr));
    EXPECT_EQ(shown(0), "typed");
}

TEST_F(WKTextFieldTest, WithoutFormatARebindOnlyWrapsAtTheControlWidth)
{
    ASSERT_NE(field(1), nullptr);
    field(1)->getTextField()->setTextString("typed");
    field(1)->reloadData(dictFromJson(R"({"legion":{"notice":"x"}})"));
    EXPECT_EQ(shown(1), "typed");
    // The width is the control's and the height 0 leaves the text free to grow. The area takes the
    // control's full 200 x 40.
    EXPECT_EQ(field(1)->getTextField()->getDimensions(), engine::Size(200, 0));
    EXPECT_EQ(field(1)->getTextField()->getArea(), engine::Size(200, 40));
}

TEST_F(WKTextFieldTest, ConditionsAreNotApplied)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->reloadData(dictFromJson(R"({"level":"1"})"));
    EXPECT_TRUE(field(0)->isVisible());
}

TEST_F(WKTextFieldTest, TypedTextAndPostedValueAreTwoOperations)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->getTextField()->setTextString("新的公告");
    EXPECT_EQ(field(0)->getStringValue()->getString(), "新的公告");
    // The same method name gives two answers depending on the pointer's type. Through WKTextField
    // it is the text in the inner field, through WKControlConfig the value stored by a reload,
    // still null here.
    EXPECT_EQ(static_cast<WKControlConfig*>(field(0))->getStringValue(), nullptr);
}

TEST_F(WKTextFieldTest, OnlyTheFirstFingerReachesTheField)
{
    WKTextField* control = WKTextField::create();
    control->setContentSize(engine::Size(300, 40));
    control->setAnchorPoint(engine::Point(0, 0));
    harness_.scene()->addChild(control);
    engine::Touch* first = engine::Touch::create();
    first->setTouchInfo(0, engine::Point(20, 620), engine::Point(20, 20));
    engine::Touch* second = engine::Touch::create();
    // Same point as the first touch and another id, so the id alone decides the different result.
    second->setTouchInfo(1, engine::Point(20, 620), engine::Point(20, 20));
    EXPECT_NE(control->hitTest(first, nullptr), nullptr);
    EXPECT_EQ(control->hitTest(second, nullptr), nullptr);
}

// A control of 300 x 100 at the scene's origin under the game's touch dispatch. Its inner field
// hangs from (10, 120): with the creation area of 340 x 250 it covers the whole control, with
// the control's own size (after a rebind) only y 20..120 of it.
class WKTextFieldKeyboardTest : public WKTextFieldTest {
protected:
    WKTextFieldKeyboardTest()
    {
        control_ = WKTextField::create();
        if (control_) {
            control_->setAnchorPoint(engine::Point(0, 0));
            control_->setContentSize(engine::Size(300, 100));
            harness_.scene()->addChild(control_);
        }
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        harness_.drain();
    }

    bool keyboardOpen() const
    {
        // The keyboard counts as open for this control only while its inner field is the attached
        // delegate.
        return engine::IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == control_->getTextField();
    }
    void tap(float x, float y)
    {
        // Uses touch id 0, the one the field reacts to.
        harness_.touchBegan(0, x, y);
        harness_.touchEnded(0, x, y);
    }

    engine::Ref<WKTextField> control_;
};

TEST_F(WKTextFieldKeyboardTest, RebindMakesTheControlSizeTheKeyboardArea)
{
    ASSERT_NE(control_, nullptr);
    tap(100, 10);
    EXPECT_TRUE(keyboardOpen()) << "the creation area reaches the control's bottom";
    // Detaches the field, so that a later keyboardOpen can't still be answering for this first
    // tap.
    control_->getTextField()->closeIME();

    // Even without data a reload fits the area to the control. The field hangs from y 120, so a
    // height of 250 reached below 0, while 100 ends at 20: the tap at 10 now misses and the one at
    // 50 hits.
    control_->reloadData(static_cast<engine::Dictionary*>(nullptr));
    EXPECT_EQ(control_->getTextField()->getArea(), engine::Size(300, 100));
    tap(100, 10);
    EXPECT_FALSE(keyboardOpen());
    tap(100, 50);
    EXPECT_TRUE(keyboardOpen());
    control_->getTextField()->closeIME();
}

TEST_F(WKTextFieldKeyboardTest, LimitNumStopsTypingAtTwentyCharacters)
{
    ASSERT_NE(field(0), nullptr);
    field(0)->getTextField()->openIME();
    // The character takes three bytes in UTF-8. Twenty of them remain, 60 bytes, so the limit of
    // 20 counts characters, and the last five inserts have no effect.
    for (int i = 0; i < 25; ++i) engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText("字");
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "字";
    EXPECT_EQ(field(0)->getStringValue()->getString(), twenty);
    // The dispatcher is shared, so the field is detached before it is destroyed with the form.
    field(0)->getTextField()->closeIME();
}

}  // namespace
