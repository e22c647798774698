/*
 * Builds edit box controls from a JSON layout with the engine's layout reader, then checks what
 * reaches the inner engine box and the value the control publishes. The fixture reads the node
 * graph before each test, and tests pick a control by its place among the root's children. From
 * there text arrives by one of two paths, typing into the inner box or reloading from a
 * dictionary. Both paths end in the inner box's text and in `getStringValue`, so several tests
 * compare the two. A control without a usable picture has no inner box.
 */
#include "framework/WKEditBox.h"

#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "framework/WKEditBoxLoader.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using widgetstest::dictFromJson;

// Prints null as "(none)" so that a value never published stays apart from an empty one. A reload
// that finds no data publishes "", not null.
std::string text(engine::String* value) { return value ? value->getString() : std::string("(none)"); }

// tests/fixtures/widgets/edit-boxes.json: a 300 x 40 box filled from "name", a 200 x 40 one
// filled by the format 共&个 from "info.num", one without a picture and one whose picture does
// not load.
class WKEditBoxTest : public testing::Test {
protected:
    WKEditBoxTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        // The reader makes nodes through the loaders of this library, so the class must be
        // registered before the file is read.
        library->registerNodeLoader("WKEditBox", WKEditBoxLoader::loader());
        EXPECT_TRUE(layouts_.write("mail", support::readFile(support::Harness::fixtureRoot() +
                                                             "widgets/edit-boxes.json")));
        engine::LayoutReader reader(library);
        page_ = reader.readNodeGraphFromFile("mail");
        // A failed read leaves `page_` null. `box` then returns null too, and the test stops at
        // its first assertion instead of crashing here.
        if (page_) harness_.scene()->addChild(page_);
        harness_.drain();
    }

    // Index 0 is the title, 1 the count, 2 the box without a picture, 3 the one whose picture does
    // not load. A child of another class gives null through the cast.
    WKEditBox* box(unsigned index) const
    {
        return page_ ? dynamic_cast<WKEditBox*>(page_->getChildren()[index]) : nullptr;
    }
    WKEditBox* title() const { return box(0); }
    WKEditBox* count() const { return box(1); }

    // The player opens the box, types over what it held and presses return.
    static void typeAndReturn(WKEditBox* control, const std::string& typed)
    {
        engine::EditBox* inner = control->getEditBox();
        inner->beginEditing();
        inner->replaceText(typed);
        // Masking and publishing are expected once the edit ends, so the callers compare texts
        // only after this call.
        inner->endEditing();
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> page_;
};

TEST_F(WKEditBoxTest, LayoutBuildsTheInnerBoxOverTheControl)
{
    ASSERT_NE(title(), nullptr);
    engine::EditBox* inner = title()->getEditBox();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), title());
    EXPECT_EQ(inner->getContentSize(), engine::Size(300, 40));
    EXPECT_EQ(inner->getAnchorPoint(), engine::Point(0, 0.5f));
    // 20 is half the control's height of 40. With the anchor at the middle of the left edge, the
    // inner box covers the control exactly, from 0 to 40.
    EXPECT_EQ(inner->getPosition(), engine::Point(0, 20));
    EXPECT_EQ(inner->getZoomScale(), getPanelWinScaleSize());
    EXPECT_EQ(inner->getDelegate(), static_cast<engine::EditBoxDelegate*>(title()));
    EXPECT_EQ(inner->getBackgroundSpriteForState(engine::kControlStateNormal)->getCapInsets(),
              engine::Rect(10, 10, 80, 30));
    EXPECT_TRUE(inner->isEnabled());
    // The layout itself disables this box. `DisabledBoxTakesNoTyping` depends on that.
    EXPECT_FALSE(count()->getEditBox()->isEnabled());
    EXPECT_EQ(text(title()->getTextValue()), "name");
    EXPECT_EQ(text(count()->getFormat()), "共&个");
    EXPECT_EQ(count()->getKey(), "info.num");
    EXPECT_EQ(title()->WKControlConfig::getName(), "title");
    EXPECT_EQ(title()->getStringValue(), nullptr);
}

// Each banned character becomes one asterisk, not each byte: the three characters of the first
// text give "***" and the two of the second give "**". The words around them stay, and the
// published value is masked like the shown one.
TEST_F(WKEditBoxTest, BannedWordsAreMaskedWhenEditingEnds)
{
    ASSERT_NE(title(), nullptr);
    typeAndReturn(title(), "我在钓鱼岛");
    EXPECT_EQ(title()->getEditBox()->getText(), "我在***");
    EXPECT_EQ(text(title()->getStringValue()), "我在***");
    typeAndReturn(title(), "尖阁");
    EXPECT_EQ(title()->getEditBox()->getText(), "**");
}

TEST_F(WKEditBoxTest, BoxOfAnAddressKeepsWhatIsTyped)
{
    ASSERT_NE(title(), nullptr);
    // The switch has to be set before the edit, because the text is masked when editing ends.
    title()->setMasksBannedWords(false);
    typeAndReturn(title(), "钓鱼翁");
    EXPECT_EQ(title()->getEditBox()->getText(), "钓鱼翁");
    EXPECT_EQ(text(title()->getStringValue()), "钓鱼翁");
}

// The full typing sequence runs, yet the text stays empty and the value stays null, so a disabled
// box publishes nothing at all, not even "".
TEST_F(WKEditBoxTest, DisabledBoxTakesNoTyping)
{
    ASSERT_NE(count(), nullptr);
    typeAndReturn(count(), "尖阁");
    EXPECT_EQ(count()->getEditBox()->getText(), "");
    EXPECT_EQ(count()->getStringValue(), nullptr);
}

TEST_F(WKEditBoxTest, TextIsPublishedWhenEditingEndsWithoutReturn)
{
    ASSERT_NE(title(), nullptr);
    engine::EditBox* inner = title()->getEditBox();
    inner->beginEditing();
    inner->typeText("新的标题");
    title()->editBoxEditingDidEnd(inner);  // the keyboard closed by a tap elsewhere
    EXPECT_EQ(text(title()->getStringValue()), "新的标题");
}

// In the expected text "&" turns into %26, "=" into %3D, the space into %20 and not "+", and the
// last character into its three UTF-8 bytes. Unencoded, the typed "&" would end the parameter
// early.
TEST_F(WKEditBoxTest, TypedTextIsPercentEncodedWhenPosted)
{
    ASSERT_NE(title(), nullptr);
    typeAndReturn(title(), "a&b=c 我");
    engine::Dictionary* post = engine::Dictionary::create();
    post->setObject(title()->getStringValue(), "title");
    const std::string url = WKWebServiceClient::sharedInstance()->gameCommandURL("mail", "send", post);
    EXPECT_THAT(url, testing::HasSubstr("title=a%26b%3Dc%20%E6%88%91&"));
}

TEST_F(WKEditBoxTest, TextValueFillsFromItsPlainKey)
{
    ASSERT_NE(title(), nullptr);
    title()->reloadData(dictFromJson(R"({"name": "abc"})"));
    EXPECT_EQ(title()->getEditBox()->getText(), "abc");
    EXPECT_EQ(text(title()->getStringValue()), "abc");
    // Data without the key clears the box: the "abc" of the previous reload must not remain.
    title()->reloadData(dictFromJson(R"({"other": "x"})"));
    EXPECT_EQ(title()->getEditBox()->getText(), "");
    EXPECT_EQ(text(title()->getStringValue()), "");
}

TEST_F(WKEditBoxTest, FormatFillsFromTheKeyPath)
{
    WKEditBox* control = count();
    ASSERT_NE(control, nullptr);
    struct Row {
        const char* data;
        const char* shown;
    };
    // The rows run in order on one control, and the last depends on the one before it. Row one
    // puts "5" in place of "&", row two puts in an empty value, and row three cannot reach "info",
    // so it still shows what row two left.
    const Row rows[] = {
        {R"({"info": {"num": "5"}})", "共5个"},
        {R"({"info": {}})", "共个"},              // the last key absent: an empty value
        {R"({"level": "3"})", "共个"},            // the path breaks: the text stays
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data);
        control->reloadData(dictFromJson(row.data));
        EXPECT_EQ(control->getEditBox()->getText(), row.shown);
        EXPECT_EQ(text(control->getStringValue()), row.shown);
    }
}

TEST_F(WKEditBoxTest, FormatWinsOverTheTextValue)
{
    WKEditBox* control = count();
    ASSERT_NE(control, nullptr);
    control->setTextValue(engine::String::create("name"));
    // The data can fill both sources, "abc" by the plain key and "8" by the path, so the result
    // shows which one the control prefers.
    control->reloadData(dictFromJson(R"({"name": "abc", "info": {"num": "8"}})"));
    EXPECT_EQ(control->getEditBox()->getText(), "共8个");
}

TEST_F(WKEditBoxTest, FormatWithoutKeyLeavesTheText)
{
    WKEditBox* control = count();
    ASSERT_NE(control, nullptr);
    control->getEditBox()->setText("原来");
    // An empty key gives the format nothing to look up. The control then leaves the text alone
    // instead of showing the format with a gap.
    control->setKey("");
    control->reloadData(dictFromJson(R"({"info": {"num": "5"}})"));
    EXPECT_EQ(control->getEditBox()->getText(), "原来");
}

TEST_F(WKEditBoxTest, ControlWithoutPictureHasNoBoxAndIgnoresReloads)
{
    WKEditBox* bare = box(2);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getEditBox(), nullptr);
    EXPECT_EQ(bare->getTip(), "先写标题");
    // With no inner box to write to, the reload must pass without a crash and publish nothing.
    bare->reloadData(dictFromJson(R"({"name": "abc"})"));
    EXPECT_EQ(bare->getStringValue(), nullptr);
}

TEST_F(WKEditBoxTest, PictureThatDoesNotLoadIsLoggedAndLeavesNoBox)
{
    ASSERT_NE(box(3), nullptr);
    EXPECT_EQ(box(3)->getEditBox(), nullptr);
    EXPECT_TRUE(harness_.logged("edit box: picture did not load (controls/nope.png)"));
}

TEST_F(WKEditBoxTest, SecondPictureReplacesTheInnerBox)
{
    ASSERT_NE(title(), nullptr);
    // The reference keeps the old box alive after it is replaced. Its parent can still be read,
    // and the new box cannot land at the same address, which would spoil the comparison of
    // pointers below.
    engine::Ref<engine::EditBox> first = title()->getEditBox();
    ASSERT_TRUE(title()->initWithFile("controls/editbox.png", 2));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(title()->getEditBox(), first.get());
    EXPECT_EQ(title()->getEditBox()->getZoomScale(), 2);
}

}  // namespace
