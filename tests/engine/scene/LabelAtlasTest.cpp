#include "engine/scene/LabelAtlas.h"

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::LabelAtlas;
using engine::Size;
using testing::ElementsAre;
using testing::HasSubstr;

class LabelAtlasTest : public testing::Test {
protected:
    support::Harness harness_;
};

// pictures/digits.png is 240 × 30: ten 24 × 30 cells, '0' to '9'.
TEST_F(LabelAtlasTest, SizeIsOneCellPerByte)
{
    LabelAtlas* label = LabelAtlas::create("1234", "pictures/digits.png", 24, 30, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(96, 30));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 30));
    label->setString("9;0");
    EXPECT_EQ(label->getContentSize(), Size(72, 30));
    EXPECT_EQ(label->getString(), "9;0");
}

TEST_F(LabelAtlasTest, BytesOutsideTheAtlasKeepTheirCellAndDrawNothing)
{
    // Cells hold '0'..'9'; ';' is one past the atlas, '/' one before it.
    LabelAtlas* label = LabelAtlas::create("0;9/\xe4", "pictures/digits.png", 24, 30, '0');
    EXPECT_EQ(label->getGlyphCount(), 10u);
    EXPECT_EQ(label->getContentSize(), Size(120, 30));
    EXPECT_EQ(label->getGlyphIndex(0), 0);
    EXPECT_EQ(label->getGlyphIndex(1), -1);
    EXPECT_EQ(label->getGlyphIndex(2), 9);
    EXPECT_EQ(label->getGlyphIndex(3), -1);
    EXPECT_EQ(label->getGlyphIndex(4), -1);
    EXPECT_EQ(label->getGlyphIndex(5), -1);  // past the text
}

TEST_F(LabelAtlasTest, GlyphCountIsWholeColumnsTimesWholeRows)
{
    // 15 × 15 cells from ' ': 16 columns × 2 rows.
    LabelAtlas* label = LabelAtlas::create("!0?@", "pictures/digits.png", 15, 15, ' ');
    EXPECT_EQ(label->getGlyphCount(), 32u);
    EXPECT_EQ(label->getGlyphIndex(0), 1);
    EXPECT_EQ(label->getGlyphIndex(1), 16);
    EXPECT_EQ(label->getGlyphIndex(2), 31);
    EXPECT_EQ(label->getGlyphIndex(3), -1);
}

TEST_F(LabelAtlasTest, MissingMapOrEmptyCellGivesNullAndOneLogLine)
{
    EXPECT_EQ(LabelAtlas::create("1", "pictures/nowhere.png", 24, 30, '0'), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("nowhere.png")));
    harness_.clearLog();
    EXPECT_EQ(LabelAtlas::create("1", "pictures/digits.png", 0, 30, '0'), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("empty cell size (0 x 30)")));
}

TEST_F(LabelAtlasTest, DumpShowsTextAndMap)
{
    LabelAtlas* label = LabelAtlas::create("12", "pictures/digits.png", 24, 30, '0');
    EXPECT_EQ(label->describeForDump(), "text=\"12\" charMap=\"pictures/digits.png\"");
}

}  // namespace
