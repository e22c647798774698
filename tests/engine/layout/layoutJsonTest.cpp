/*
 * Feeds JSON text to engine::layoutDocumentFromJson and checks the LayoutDocument it fills, or the
 * log line it leaves when the text is refused. The LayoutJsonTest cases parse a string literal
 * into the fixture's document_ and read fields back, asserting the parse first because the later
 * reads mean nothing after a failed one. The refusals are rows of kBadJsonCases, run one at a time
 * through LayoutJsonBadTest, which compares the harness's captured log with the row's expected
 * line.
 */
#include "engine/layout/layoutJson.h"

#include "engine/layout/LayoutDocument.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LayoutDocument;
using engine::PropertyType;

// GoogleTest builds a new fixture object for each test, so document_ starts out default-built and
// nothing parsed by one test reaches the next.
class LayoutJsonTest : public testing::Test {
protected:
    support::Harness harness_;
    LayoutDocument document_;
};

// A top-level object with its own "class" and no "root" is taken as the root node itself. What the
// text does not mention reads as a fallback: no sequences, auto-play id -1 and version 5.
TEST_F(LayoutJsonTest, BareNodeIsARootWithoutSequences)
{
    ASSERT_TRUE(engine::layoutDocumentFromJson(R"({"class": "CCLayer", "children": [{"class": "CCSprite"}]})",
                                               &document_));
    EXPECT_EQ(document_.root.className, "CCLayer");
    // ASSERT, not EXPECT, because the next line indexes children[0], which is out of bounds on an
    // empty vector.
    ASSERT_EQ(document_.root.children.size(), 1u);
    EXPECT_EQ(document_.root.children[0].className, "CCSprite");
    EXPECT_TRUE(document_.sequences.empty());
    EXPECT_EQ(document_.autoPlaySequenceId, -1);
    EXPECT_EQ(document_.version, 5u);
}

// Names and plain numbers end up in the same code field: "topRight" and 2 both give a Position
// code 2. The meaning of a code depends on the property type, so "resolution" on a ScaleLock and
// "root" on a Block both give 1.
TEST_F(LayoutJsonTest, CodesMayBeNamesOrNumbers)
{
    ASSERT_TRUE(engine::layoutDocumentFromJson(R"({"class": "N", "member": ["owner", "m"], "properties": [
        ["a", "Position", 1, 2, "topRight"], ["b", "Position", 1, 2, 2],
        ["c", "Size", 3, 4, "verticalPercent"], ["d", "ScaleLock", 1, 1, "resolution"],
        ["e", "Block", "onMenu", "root"], ["f", "BlockCCControl", "onOk", 2, 511]]})",
                                               &document_));
    const auto& p = document_.root.properties;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(document_.root.memberTarget, 2u);
    EXPECT_EQ(p[0].value.code, 2u);
    EXPECT_EQ(p[1].value.code, 2u);
    EXPECT_EQ(p[2].value.code, 4u);
    EXPECT_EQ(p[3].value.code, 1u);
    EXPECT_EQ(p[4].value.code, 1u);
    EXPECT_EQ(p[5].value.code, 2u);
    // Row "f" ends in two numbers: 2 is the target, kept in code, and 511 goes to code2.
    EXPECT_EQ(p[5].value.code2, 511u);
}

// The "position" row stops after 5 and 6, so its code reads 0 and its platform 0. A trailing
// object is taken as neither value nor code: the "scale" row ends in {"platform": 2} and still has
// code 0.
TEST_F(LayoutJsonTest, TrailingTypeCodeDefaultsToZeroAndPlatformComesLast)
{
    ASSERT_TRUE(engine::layoutDocumentFromJson(
        R"({"class": "N", "properties": [["position", "Position", 5, 6], ["touchEnabled", "Check", true, {"platform": 1}],
            ["scale", "ScaleLock", 2, 2, {"platform": 2}]]})",
        &document_));
    const auto& p = document_.root.properties;
    EXPECT_EQ(p[0].value.code, 0u);
    EXPECT_EQ(p[0].platform, 0);
    EXPECT_TRUE(p[1].value.flags[0]);
    EXPECT_EQ(p[1].platform, 1);
    EXPECT_EQ(p[2].value.code, 0u);
    EXPECT_EQ(p[2].platform, 2);
}

// The easing decides how many items precede the values. In [1, "cubicOut", 2, 30, 40] the 2 is the
// option and the values start at 30; in [2, "bounceIn", 50, 60] they start right after the easing.
// A wrongly placed option would shift the values by one, which the checks on numbers catch.
TEST_F(LayoutJsonTest, KeyframesCarryAnOptionOnlyForCubicAndElasticEasings)
{
    ASSERT_TRUE(engine::layoutDocumentFromJson(R"({"class": "N", "animations": [{"sequence": 1, "properties": [
        ["position", "Position", [[0, "linear", 10, 20], [1, "cubicOut", 2, 30, 40], [2, "bounceIn", 50, 60]]]]}]})",
                                               &document_));
    const auto& keyframes = document_.root.animations[0].properties[0].keyframes;
    ASSERT_EQ(keyframes.size(), 3u);
    EXPECT_EQ(keyframes[0].value.numbers[0], 10.0f);
    EXPECT_EQ(keyframes[1].easing, 3u);
    EXPECT_EQ(keyframes[1].easingOption, 2.0f);
    EXPECT_EQ(keyframes[1].value.numbers[0], 30.0f);
    EXPECT_EQ(keyframes[2].easing, 8u);
    EXPECT_EQ(keyframes[2].value.numbers[1], 60.0f);
}

// With a "root" key the object is a whole document, and the node sits under that key beside the
// sequences and strings. "owner" in a callback gives target 2, the same code it gives as a member
// target.
TEST_F(LayoutJsonTest, DocumentFormCarriesSequencesAndCacheEntries)
{
    ASSERT_TRUE(engine::layoutDocumentFromJson(R"({"jsControlled": true, "strings": ["", "x"], "autoPlay": 4,
        "sequences": [{"name": "T", "id": 4, "duration": 1.5, "chained": 4, "callbacks": [[0.5, "onX", "owner"]],
                       "sounds": [[1, "a.mp3", 1, 0, 0.5]]}],
        "root": {"class": "CCLayer", "controller": "C"}})",
                                               &document_));
    EXPECT_TRUE(document_.jsControlled);
    EXPECT_EQ(document_.strings, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(document_.autoPlaySequenceId, 4);
    ASSERT_EQ(document_.sequences.size(), 1u);
    // The sequence names its own id, 4, as the chained one, and that is accepted.
    EXPECT_EQ(document_.sequences[0].chainedId, 4);
    EXPECT_EQ(document_.sequences[0].callbacks[0].target, 2u);
    // Gain is the last of the five sound items. 0.5 has an exact float form, so plain equality is
    // enough.
    EXPECT_EQ(document_.sequences[0].sounds[0].gain, 0.5f);
    EXPECT_EQ(document_.root.jsController, "C");
}

// One refused input: the test's name suffix, the text to parse, and the exact log line expected.
struct BadJsonCase {
    const char* name;
    const char* json;
    const char* line;
};

// Indexes in a path count from zero and include the property's name and type, so in ["a", "Byte",
// 256] the 256 is item [2]. A missing value is reported where it would have stood: ["a", "Point",
// 1] fails at [3], one past its last item.
const BadJsonCase kBadJsonCases[] = {
    {"NotJson", R"({"class": )", "layout json: document: not valid JSON near byte 9"},
    {"NoClass", R"({"properties": []})", "layout json: root.class: a string is expected"},
    {"UnknownTypeName", R"({"class": "N", "properties": [["a", "Colour", 1, 2, 3]]})",
     "layout json: root.properties[0][1]: unknown property type \"Colour\""},
    {"MissingValue", R"({"class": "N", "properties": [["a", "Point", 1]]})",
     "layout json: root.properties[0][3]: a number is expected"},
    {"ByteOutOfRange", R"({"class": "N", "properties": [["a", "Byte", 256]]})",
     "layout json: root.properties[0][2]: an integer from 0 to 255 is expected"},
    {"UnknownTargetName", R"({"class": "N", "properties": [["a", "Block", "onX", "parent"]]})",
     "layout json: root.properties[0][3]: unknown name \"parent\""},
    {"CheckIsNotABoolean", R"({"class": "N", "children": [{"class": "M", "properties": [["v", "Check", 1]]}]})",
     "layout json: root.children[0].properties[0][2]: true or false is expected"},
    {"KeyframeWithoutItsOption",
     R"({"class": "N", "animations": [{"sequence": 0, "properties": [["r", "Degrees", [[0, "elasticIn"]]]]}]})",
     "layout json: root.animations[0].properties[0][2][0]: a keyframe is [time, easing, option, values...]"},
    {"FloatOutOfRange", R"({"class": "N", "properties": [["r", "Degrees", 1e40]]})",
     "layout json: root.properties[0][2]: a number in the float range is expected"},
    {"SequenceWithoutId", R"({"root": {"class": "N"}, "sequences": [{"name": "T"}]})",
     "layout json: sequences[0].id: a number is expected"},
};

// The harness is kept here for its captured log; the document is local to the test body.
class LayoutJsonBadTest : public testing::TestWithParam<BadJsonCase> {
protected:
    support::Harness harness_;
};

TEST_P(LayoutJsonBadTest, FailsWithOneLineSayingWhere)
{
    LayoutDocument document;
    EXPECT_FALSE(engine::layoutDocumentFromJson(GetParam().json, &document));
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(GetParam().line));
    // Several rows hold a valid "class": "N" ahead of their error, so an empty name here shows
    // that a failed parse does not leave a half-filled document behind.
    EXPECT_EQ(document.root.className, "");
}

// Rows print as their names in test output.
void PrintTo(const BadJsonCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name becomes the last part of the test name, as in
// Fixtures/LayoutJsonBadTest.FailsWithOneLineSayingWhere/NotJson. GoogleTest requires these
// suffixes to be unique and made of letters, digits and underscores, so a new row needs such a
// name.
INSTANTIATE_TEST_SUITE_P(Fixtures, LayoutJsonBadTest, testing::ValuesIn(kBadJsonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
