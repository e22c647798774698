/*
 * Checks the two kinds of label the factory makes, a text label and one drawn from a digit
 * picture, partly through the protocol they share. The text label shows a string as given, while
 * the picture label first maps some characters to cells of its picture. The last test covers the
 * protocol's own defaults, which need no engine setup.
 */
#include "widgets/WKLabelFactory.h"

#include "engine/runtime/FileUtils.h"
#include "support/Harness.h"
#include "widgets/WKLabelProtocol.h"
#include "widgets/WKStringLabel.h"
#include "widgets/WKTextureLabel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Color3B;
using engine::Size;

class WKLabelFactoryTest : public testing::Test {
protected:
    // The digit picture lives under the widgets fixtures.
    WKLabelFactoryTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }

    support::Harness harness_;
};

TEST_F(WKLabelFactoryTest, StringLabelIsABlankBoldTextAtTheOrigin)
{
    WKStringLabel* label = WKLabelFactory::createStringLabel();
    ASSERT_NE(label, nullptr);
    // A single space, not an empty string.
    EXPECT_EQ(label->getString(), " ");
    EXPECT_EQ(label->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(label->getPosition(), engine::Point(0, 0));
}

TEST_F(WKLabelFactoryTest, StringLabelShowsItsTextUnchangedThroughTheProtocol)
{
    // Held as a protocol pointer, as code that does not know the kind of label would hold it; the
    // cast below reaches the node to see what arrived.
    WKLabelProtocol* label = WKLabelFactory::createStringLabel();
    label->setLabelString("01:05");
    label->setLabelColor(Color3B(215, 88, 53));
    auto* node = dynamic_cast<WKStringLabel*>(label);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getString(), "01:05");
    EXPECT_EQ(node->getColor(), Color3B(215, 88, 53));
    // Five ASCII characters at 22: 55 x 27.5, rounded up.
    EXPECT_EQ(label->getContentSize(), Size(55, 28));
}

TEST_F(WKLabelFactoryTest, TextureLabelShowsZeroInTheDigitPicture)
{
    WKTextureLabel* label = WKLabelFactory::createTextureLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(label->getItemWidth(), 24u);
    EXPECT_EQ(label->getItemHeight(), 30u);
    EXPECT_EQ(label->getStartChar(), static_cast<unsigned>('0'));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 0));
    // The cast measures through the protocol; one character fills one cell of 24 x 30.
    EXPECT_EQ(static_cast<WKLabelProtocol*>(label)->getContentSize(), Size(24, 30));
}

TEST_F(WKLabelFactoryTest, TextureLabelWithoutItsPictureIsNull)
{
    // A picture that cannot be loaded gives no label at all, so callers of create() must check for
    // null.
    EXPECT_EQ(WKTextureLabel::create("0", "ui/none.png", 24, 30, '0'), nullptr);
}

struct DigitCase {
    const char* name;
    const char* text;
    const char* shown;
};

// Found by gtest through the namespace of DigitCase, so it must stay in the same one. Failures
// then print the case name instead of raw bytes.
void PrintTo(const DigitCase& c, std::ostream* os)
{
    *os << c.name;
}

// In ASCII the characters after '9' are ':', ';' and '<', so with '0' as the first cell they are
// cells 10, 11 and 12. A colon must be mapped before "万": "1:2万/3" becomes "1;2万/3", then
// "1;2:/3", then "1;2:<3". The other way round, the ':' made from "万" would turn into ';' as well.
const DigitCase kDigitCases[] = {
    {"ColonTakesTheColonGlyph", "00:00", "00;00"},
    {"TenThousandTakesTheColonCell", "3万", "3:"},
    {"SlashTakesItsGlyph", "12/30", "12<30"},
    {"AllThreeTogether", "1:2万/3", "1;2:<3"},
    {"LargeNumbersAreNotAbbreviated", "123456", "123456"},
};

class WKTextureLabelStringTest : public testing::TestWithParam<DigitCase> {
protected:
    // This fixture does not derive from the one above, so it has to add the search path itself.
    WKTextureLabelStringTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }

    support::Harness harness_;
};

TEST_P(WKTextureLabelStringTest, TextIsMappedToTheDigitPictureCells)
{
    WKTextureLabel* label = WKLabelFactory::createTextureLabel();
    ASSERT_NE(label, nullptr);
    label->setLabelString(GetParam().text);
    EXPECT_EQ(label->getString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, WKTextureLabelStringTest, testing::ValuesIn(kDigitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLabelFactoryTest, TextureLabelDrawsNoGlyphOutsideThePicture)
{
    WKTextureLabel* label = WKLabelFactory::createTextureLabel();
    ASSERT_NE(label, nullptr);
    label->setLabelString("1天");  // no cell for "天": its three bytes keep their room, blank
    EXPECT_EQ(label->getString(), "1天");
    // The index is the distance from the start character: '1' minus '0' is 1. Bytes outside the
    // picture give -1.
    EXPECT_EQ(label->getGlyphIndex(0), 1);
    for (unsigned i = 1; i < 4; ++i) EXPECT_EQ(label->getGlyphIndex(i), -1) << "byte " << i;
    // Four bytes at 24 each make 96, so the width counts bytes, not characters.
    EXPECT_EQ(label->getContentSize(), Size(96, 30));
}

TEST_F(WKLabelFactoryTest, TextureLabelTakesItsColourThroughTheProtocol)
{
    WKTextureLabel* label = WKLabelFactory::createTextureLabel();
    ASSERT_NE(label, nullptr);
    label->setLabelColor(Color3B(109, 202, 62));
    EXPECT_EQ(label->getColor(), Color3B(109, 202, 62));
}

TEST(WKLabelProtocolTest, DefaultsChangeNothingAndMeasureNothing)
{
    // The base class can be instantiated: its methods have empty defaults, so a label need only
    // override what it supports.
    WKLabelProtocol plain;
    plain.setLabelColor(Color3B(1, 2, 3));
    plain.setLabelString("00:00");
    EXPECT_EQ(plain.getContentSize(), Size(0, 0));
}

}  // namespace
