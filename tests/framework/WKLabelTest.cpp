/*
 * Checks which colour a label takes from its scheme number and how the layout loader sets both. A
 * table of schemes runs as one parameterised test per row, each on a new label, so no row depends
 * on another. The plain tests cover the defaults, creation with a box, and the rule that colour
 * and scheme number are stored separately. The loader tests read labels from a layout, where the
 * order of the properties decides the final colour.
 */
#include "framework/WKLabel.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "framework/WKLabelLoader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Color3B;

// An untouched label is white: a scheme without a colour of its own must leave it so.
const Color3B kUntinted(255, 255, 255);

// One row of the table: the number to set and the colour the label must have afterwards. For a
// scheme without a colour that is the untouched white.
struct SchemeCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    int scheme;
    Color3B color;
};

// GoogleTest finds this overload through the namespace of the type and prints the row's name in
// messages instead of its raw bytes.
void PrintTo(const SchemeCase& c, std::ostream* os)
{
    *os << c.name;
}

const SchemeCase kSchemeCases[] = {
    {"Scheme1Grey", 1, {205, 205, 205}},
    {"Scheme2White", 2, {255, 255, 255}},
    {"Scheme3Gold", 3, {242, 206, 40}},
    {"Scheme9Sand", 9, {244, 204, 119}},
    {"Scheme10Orange", 10, {253, 145, 85}},
    {"Scheme11Rose", 11, {233, 131, 131}},
    {"Scheme12Parchment", 12, {234, 218, 172}},
    {"Scheme14Green", 14, {128, 181, 96}},
    {"Scheme15Copper", 15, {232, 119, 44}},
    {"Scheme16Teal", 16, {69, 182, 186}},
    {"Scheme19Red", 19, {255, 0, 0}},
    {"Scheme20Black", 20, {0, 0, 0}},
    {"Scheme21TealLike16", 21, {69, 182, 186}},
    {"Scheme22Purple", 22, {232, 77, 172}},
    {"Scheme23Crimson", 23, {221, 77, 91}},
    {"Scheme24Amber", 24, {241, 160, 15}},
    {"Scheme25Jade", 25, {97, 211, 135}},
    {"Scheme26Blue", 26, {80, 169, 226}},
    {"Scheme34BrightGreen", 34, {0, 225, 0}},
    {"Scheme35Cyan", 35, {2, 225, 255}},
    // No fixed colour: the value label's data schemes, the unset number and numbers beyond.
    {"Scheme0KeepsColour", 0, kUntinted},
    {"DataScheme4KeepsColour", 4, kUntinted},
    {"DataScheme7KeepsColour", 7, kUntinted},
    {"DataScheme13KeepsColour", 13, kUntinted},
    {"DataScheme17KeepsColour", 17, kUntinted},
    {"DataScheme18KeepsColour", 18, kUntinted},
    {"DataScheme27KeepsColour", 27, kUntinted},
    {"DataScheme33KeepsColour", 33, kUntinted},
    {"Scheme36KeepsColour", 36, kUntinted},
    {"NegativeKeepsColour", -1, kUntinted},
};

class WKLabelSchemeTest : public testing::TestWithParam<SchemeCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKLabelSchemeTest, SchemeSetsItsFixedColourOrNone)
{
    WKLabel* label = WKLabel::create("文字", "Helvetica", 20);
    ASSERT_NE(label, nullptr);
    label->setScheme(GetParam().scheme);
    // The number is kept even when no colour belongs to it, so -1 and 36 read back as they were
    // set.
    EXPECT_EQ(label->getScheme(), GetParam().scheme);
    EXPECT_EQ(label->getColor(), GetParam().color);
}

// The generator names each test after its row, so a failure reads like
// SchemeSetsItsFixedColourOrNone/Scheme3Gold and one row can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Schemes, WKLabelSchemeTest, testing::ValuesIn(kSchemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKLabelTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKLabelTest, NewLabelHasTheEngineDefaultsAndNoScheme)
{
    WKLabel* label = WKLabel::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 12);
    // 0 is the number of a label whose scheme was never set. The table above shows that setting it
    // gives no colour either.
    EXPECT_EQ(label->getScheme(), 0);
}

TEST_F(WKLabelTest, CreateWithBoxAndAlignmentsInitialisesTheTextLabel)
{
    WKLabel* label = WKLabel::create("出征", "Helvetica-Bold", 16, engine::Size(100, 40),
                                     engine::TextAlignment::Right, engine::VerticalTextAlignment::Bottom);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "出征");
    EXPECT_EQ(label->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Bottom);
    // The size is the box passed in, 100 x 40, and not the extent of the two characters drawn in
    // it.
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 40));
}

TEST_F(WKLabelTest, ASchemeColourStaysUntilTheColourIsSetAgain)
{
    WKLabel* label = WKLabel::create();
    // Scheme 12 has a colour of its own and scheme 4 has none. After both calls the label reports
    // number 4 but still shows the colour of 12.
    label->setScheme(12);
    label->setScheme(4);  // a data scheme: only the number changes
    EXPECT_EQ(label->getColor(), Color3B(234, 218, 172));
    // Setting the colour leaves the scheme number alone, so the two can disagree from here on.
    label->setColor(Color3B(9, 9, 9));
    EXPECT_EQ(label->getScheme(), 4);
    EXPECT_EQ(label->getColor(), Color3B(9, 9, 9));
}

class WKLabelLoaderTest : public testing::Test {
protected:
    WKLabelLoaderTest() : layouts_(harness_)
    {
        // The default loaders serve the engine's own node classes. The game label comes on top of
        // them, and both must be registered before `read` is called.
        library_->registerDefaultNodeLoaders();
        library_->registerNodeLoader("WKLabel", WKLabelLoader::loader());
    }

    // Copies a fixture into the layout folder under the same name and reads it back as a node
    // graph. The write has to come first. The result is a bare pointer that the fixture does not
    // hold, so tests use it right away.
    engine::Node* read(const std::string& fixture)
    {
        std::string json = support::readFile(support::Harness::fixtureRoot() + "widgets/" + fixture + ".json");
        EXPECT_TRUE(layouts_.write(fixture, json));
        engine::LayoutReader reader(library_);
        return reader.readNodeGraphFromFile(fixture);
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    // Each test has a library of its own instead of the shared one, so its registrations do not
    // reach other tests. The initialiser here runs before the constructor body that fills it.
    engine::Ref<engine::NodeLoaderLibrary> library_{engine::NodeLoaderLibrary::library()};
};

// The loader applies properties in the order of the layout. A scheme with a colour overwrites an
// earlier colour, and a colour overwrites an earlier scheme's, while the scheme number stays in
// either case.
TEST_F(WKLabelLoaderTest, LayoutLabelsTakeTheirSchemeAndTheLaterOfColourAndScheme)
{
    engine::Node* root = read("labels");
    ASSERT_NE(root, nullptr);

    auto* parchment = dynamic_cast<WKLabel*>(root->getChildByTag(1));
    ASSERT_NE(parchment, nullptr);
    EXPECT_EQ(parchment->getString(), "银两");
    EXPECT_EQ(parchment->getFontSize(), 20);
    EXPECT_EQ(parchment->getScheme(), 12);
    EXPECT_EQ(parchment->getColor(), Color3B(234, 218, 172));  // the scheme came after the colour

    auto* gold = dynamic_cast<WKLabel*>(root->getChildByTag(2));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getScheme(), 3);  // "format" is another name for "scheme"
    EXPECT_EQ(gold->getColor(), Color3B(242, 206, 40));

    auto* recoloured = dynamic_cast<WKLabel*>(root->getChildByTag(3));
    ASSERT_NE(recoloured, nullptr);
    EXPECT_EQ(recoloured->getScheme(), 19);
    EXPECT_EQ(recoloured->getColor(), Color3B(1, 2, 3));  // the colour came after the scheme

    auto* dataScheme = dynamic_cast<WKLabel*>(root->getChildByTag(4));
    ASSERT_NE(dataScheme, nullptr);
    EXPECT_EQ(dataScheme->getScheme(), 4);
    // Scheme 4 brings no colour, so the layout's own colour remains whichever of the two comes
    // first.
    EXPECT_EQ(dataScheme->getColor(), Color3B(1, 2, 3));
}

// The loader is called directly on an engine label that has no scheme. Both integers must be
// ignored: the tag stays at -1 instead of 7, and the colour stays white instead of the (234, 218,
// 172) of scheme 12.
TEST_F(WKLabelLoaderTest, IntegersOnANodeThatIsNotAGameLabelAreDropped)
{
    engine::Ref<WKLabelLoader> loader(WKLabelLoader::loader());
    engine::LabelTTF* plain = engine::LabelTTF::create();
    loader->onHandlePropTypeInteger(plain, nullptr, "tag", 7, nullptr);
    loader->onHandlePropTypeInteger(plain, nullptr, "scheme", 12, nullptr);
    EXPECT_EQ(plain->getTag(), -1);
    EXPECT_EQ(plain->getColor(), kUntinted);
}

}  // namespace
