/*
 * Checks the item colour helpers in both directions, quality to colour and colour back to quality,
 * and the cutting of marked-up item text into name, remainder and colour. Two tables drive the
 * parameterized suites, while a plain fixture takes the cases that fit no row. Each fixture owns a
 * harness, and the markup suite also asks it which lines were logged. Grey (185, 185, 185) is both
 * the colour of quality 0 and the answer for input that is not recognised, so a grey result alone
 * does not tell the two apart.
 */
#include "core/itemColors.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row is checked both ways, so its colour must differ from that of every other row; two
// qualities sharing a colour would leave the inverse with no single answer.
struct QualityCase {
    const char* name;
    int quality;
    engine::Color3B colour;
};

const QualityCase kQualityCases[] = {
    {"NoQualityIsGrey", 0, {185, 185, 185}}, {"White", 1, {255, 255, 255}}, {"Blue", 2, {80, 169, 226}},
    {"Green", 3, {97, 211, 135}},           {"Orange", 4, {241, 160, 15}}, {"Red", 5, {221, 77, 91}},
    {"Magenta", 6, {232, 77, 172}},
};

class ItemColorsQualityTest : public testing::TestWithParam<QualityCase> {
protected:
    support::Harness harness_;
};

TEST_P(ItemColorsQualityTest, ItemColorAndItsInverseAgree)
{
    EXPECT_EQ(itemColor(GetParam().quality), GetParam().colour);
    EXPECT_EQ(ccc3ToItemQuality(GetParam().colour), GetParam().quality);
}

// Rows print as their names in test output.
void PrintTo(const QualityCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Qualities, ItemColorsQualityTest, testing::ValuesIn(kQualityCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ItemColorsTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ItemColorsTest, QualitiesOutsideTheTableAreGrey)
{
    // 7 is one past the last row of the table and -1 one before the first.
    EXPECT_EQ(itemColor(7), engine::Color3B(185, 185, 185));
    EXPECT_EQ(itemColor(-1), engine::Color3B(185, 185, 185));
}

TEST_F(ItemColorsTest, UnknownColourHasNoQuality)
{
    EXPECT_EQ(ccc3ToItemQuality(engine::Color3B(1, 2, 3)), 0);
    // One step of blue away from magenta (232, 77, 172): the match is exact, with no nearest
    // colour.
    EXPECT_EQ(ccc3ToItemQuality(engine::Color3B(232, 77, 171)), 0);
}

TEST_F(ItemColorsTest, Iscc3EqualComparesEveryComponent)
{
    EXPECT_TRUE(iscc3Equal(engine::Color3B(1, 2, 3), engine::Color3B(1, 2, 3)));
    EXPECT_FALSE(iscc3Equal(engine::Color3B(1, 2, 3), engine::Color3B(1, 2, 4)));
    EXPECT_FALSE(iscc3Equal(engine::Color3B(0, 2, 3), engine::Color3B(1, 2, 3)));
}

// The colour code in the text is a key, not the resulting colour: #44AB66 would be (68, 171, 102),
// but the row expects (97, 211, 135), the colour of quality 3.
struct MarkupCase {
    const char* name;
    const char* text;
    const char* itemName;
    const char* rest;
    engine::Color3B colour;
    bool logsError;
};

// The last three rows log an error and give grey but still fill both strings. Without any mark the
// whole text becomes name and rest alike; in "name</b" the name ends at the "<" while rest keeps
// the full text.
const MarkupCase kMarkupCases[] = {
    {"GreenItemWithCount", "<font color='#44AB66'>青龙刀</font>x2", "青龙刀", "x2", {97, 211, 135}, false},
    {"MagentaItemWithoutRest", "<font color='#AB558C'>玉玺</font>", "玉玺", "", {232, 77, 172}, false},
    {"WhiteItem", "<font color='#AAAAAA'>木剑</font>1", "木剑", "1", {255, 255, 255}, false},
    {"LowerCaseCodeIsUnknown", "<font color='#aaaaaa'>木剑</font>1", "木剑", "1", {185, 185, 185}, true},
    {"TextWithoutMarks", "plain", "plain", "plain", {185, 185, 185}, true},
    {"NoClosingTag", "name</b", "name", "name</b", {185, 185, 185}, true},
};

class ItemColorsMarkupTest : public testing::TestWithParam<MarkupCase> {
protected:
    support::Harness harness_;
};

TEST_P(ItemColorsMarkupTest, WarMapFormatItemCutsNameRestAndColour)
{
    std::string name;
    std::string rest;
    // Black is no expected colour in the table, so a call that left the colour alone would fail
    // each row.
    engine::Color3B colour(0, 0, 0);
    warMapFormatItem(GetParam().text, name, rest, colour);
    EXPECT_EQ(name, GetParam().itemName);
    EXPECT_EQ(rest, GetParam().rest);
    EXPECT_EQ(colour, GetParam().colour);
    // Comparing with the flag also proves that the well-formed rows log no such line.
    EXPECT_EQ(harness_.logged(std::string("warMapFormatItem error str = ") + GetParam().text), GetParam().logsError);
}

// Rows print as their names in test output.
void PrintTo(const MarkupCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Markup, ItemColorsMarkupTest, testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemColorsTest, NullMarkupCountsAsEmpty)
{
    // Filled beforehand, so the empty results show that the call clears its outputs.
    std::string name = "x";
    std::string rest = "y";
    engine::Color3B colour(0, 0, 0);
    warMapFormatItem(nullptr, name, rest, colour);
    EXPECT_EQ(name, "");
    EXPECT_EQ(rest, "");
    EXPECT_EQ(colour, engine::Color3B(185, 185, 185));
}

}  // namespace
