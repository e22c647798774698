/*
 * Measures JSON texts for their number of values and their nesting depth, then checks that the
 * bound test agrees with those counts. Each table row goes through measureJson with roomy bounds
 * and through jsonExceeds at the exact counts and one below them. A separate test covers early
 * stopping and a null text.
 */
#include "core/jsonShape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Containers and plain values count, member names do not: {"a":1,"b":"x","c":null} is one object
// plus three values, so 4. Depth counts open containers, which leaves a bare 7 at depth 0.
struct ShapeCase {
    const char* name;
    const char* json;
    size_t values;  // the counts worked out by hand
    size_t depth;
};

const ShapeCase kShapeCases[] = {
    {"EmptyObject", "{}", 1, 1},
    {"MemberNamesAreNoValues", R"({"a":1,"b":"x","c":null})", 4, 1},
    {"EveryKindCounts", R"([1,-2.5e+3,true,false,null,"t",{},[]])", 9, 2},
    {"NestedContainers", R"({"a":"b","c":["d",{"e":null}]})", 6, 3},
    {"MarksInsideTextsDoNotCount", R"({"a":"[{\"]}, 1","[{":2})", 3, 1},
    {"SpacesBetweenTokens", "{ \"a\" : [ 1 , 2 ] ,\n\t\"b\" : { } }", 5, 2},
    {"TopLevelNumber", "7", 1, 0},
    {"UnclosedTextEndsTheCount", R"({"a":"[[[[")", 2, 1},
    {"EmptyText", "", 0, 0},
};

void PrintTo(const ShapeCase& row, std::ostream* out)
{
    *out << row.name;
}

class JsonShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(JsonShapeTest, CountsValuesAndDepthAndStopsPastABound)
{
    const ShapeCase& row = GetParam();
    const std::string json = row.json;
    const JsonShape shape = measureJson(json.data(), json.size(), 1000, 1000);
    EXPECT_EQ(shape.values, row.values);
    EXPECT_EQ(shape.depth, row.depth);
    // The bounds are inclusive: a text exactly at both does not exceed them.
    EXPECT_FALSE(jsonExceeds(json.data(), json.size(), row.values, row.depth));
    // The counts are unsigned, so 0 - 1 would wrap to the largest size_t and no text could exceed
    // it.
    if (row.values > 0) {
        EXPECT_TRUE(jsonExceeds(json.data(), json.size(), row.values - 1, row.depth));
    }
    if (row.depth > 0) {
        EXPECT_TRUE(jsonExceeds(json.data(), json.size(), row.values, row.depth - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonShapeTest, testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reading ends at the bound: a text of any nesting is measured in constant memory and time
// up to there, and a null text holds nothing.
TEST(JsonShapeBoundTest, ReadingStopsOneLevelPastTheDepthBound)
{
    const std::string deep(1000000, '[');
    const JsonShape shape = measureJson(deep.data(), deep.size(), deep.size(), 16);
    // Every bracket is one value and one level, so both counts stop together at 16 + 1. The value
    // bound is a million here and cannot be what ends the reading.
    EXPECT_EQ(shape.depth, 17u);
    EXPECT_EQ(shape.values, 17u);
    EXPECT_EQ(measureJson(nullptr, 10, 5, 5).values, 0u);
}

}  // namespace
