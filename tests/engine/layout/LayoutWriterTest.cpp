/*
 * Round-trips layout documents through LayoutWriter and LayoutDecoder and checks that what went in
 * comes back. The byte tests compare whole files, so string order and number coding have to match
 * as well. The field tests fill a small LayoutDocument by hand, write it, read it back through
 * decoded() and compare what they set. One table, kPropertyCases, feeds both parameterised suites:
 * the property suite takes its rows as they are, the keyframe suite takes those that
 * keyframeCases() lets through.
 */
#include "engine/layout/LayoutWriter.h"

#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LayoutDocument;
using engine::LayoutProperty;
using engine::LayoutValue;
using engine::PropertyType;

// The 171-byte example file of the format description, byte for byte.
const std::vector<uint8_t> kWorkedExample = {
    0x69, 0x62, 0x63, 0x63, 0x0C, 0x00, 0x68, 0x00, 0x10, 0x44, 0x65, 0x66, 0x61, 0x75, 0x6C, 0x74, 0x20, 0x54, 0x69,
    0x6D, 0x65, 0x6C, 0x69, 0x6E, 0x65, 0x00, 0x09, 0x44, 0x65, 0x6D, 0x6F, 0x4C, 0x61, 0x79, 0x65, 0x72, 0x00, 0x0B,
    0x63, 0x6F, 0x6E, 0x74, 0x65, 0x6E, 0x74, 0x53, 0x69, 0x7A, 0x65, 0x00, 0x03, 0x6B, 0x65, 0x79, 0x00, 0x05, 0x68,
    0x65, 0x6C, 0x6C, 0x6F, 0x00, 0x0F, 0x43, 0x43, 0x43, 0x6F, 0x6E, 0x74, 0x72, 0x6F, 0x6C, 0x42, 0x75, 0x74, 0x74,
    0x6F, 0x6E, 0x00, 0x08, 0x6F, 0x6B, 0x42, 0x75, 0x74, 0x74, 0x6F, 0x6E, 0x00, 0x08, 0x70, 0x6F, 0x73, 0x69, 0x74,
    0x69, 0x6F, 0x6E, 0x00, 0x09, 0x63, 0x63, 0x43, 0x6F, 0x6E, 0x74, 0x72, 0x6F, 0x6C, 0x00, 0x04, 0x6F, 0x6E, 0x4F,
    0x6B, 0x02, 0x04, 0x50, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01, 0x02, 0x02, 0x02, 0x06, 0x00,
    0x04, 0x80, 0x49, 0x04, 0x80, 0x49, 0x02, 0x30, 0x01, 0x04, 0x00, 0x14, 0x02, 0x0C, 0x02, 0x1C, 0x01, 0x06, 0x01,
    0x01, 0x08, 0x00, 0x04, 0xC0, 0x14, 0x04, 0x60, 0x06, 0x14, 0xB0, 0x00, 0x48, 0x00, 0x28, 0x02, 0x20, 0x04, 0x01,
};

// Uses EXPECT because googletest's ASSERT macros return void and cannot stand in a function with a
// result. A failed decode is therefore recorded, and the caller goes on with whatever was read.
// The byte count must equal the input size, so stray bytes at the end of a written file fail even
// when the fields come out right.
LayoutDocument decoded(const std::vector<uint8_t>& bytes)
{
    LayoutDocument document;
    engine::LayoutDecoder decoder;
    EXPECT_TRUE(decoder.decode(bytes.data(), bytes.size(), "test", &document));
    EXPECT_EQ(decoder.bytesDecoded(), bytes.size());
    return document;
}

class LayoutWriterTest : public testing::Test {
protected:
    // googletest creates a new fixture object for each test, so the harness is set up and torn
    // down around every one.
    support::Harness harness_;
};

TEST_F(LayoutWriterTest, WorkedExampleCompilesToItsBytes)
{
    // Starts from the fixture's text and does not decode, so a mistake shared by writer and
    // decoder cannot cancel itself out here as it could in a round trip.
    EXPECT_EQ(support::compileLayout(support::layoutFixtureText("worked-example")), kWorkedExample);
}

TEST_F(LayoutWriterTest, DecodedWorkedExampleWritesBackTheSameBytes)
{
    // The decoded document carries the file's own string list. The writer has to keep that order,
    // since a reordered list would change the bytes.
    EXPECT_EQ(engine::LayoutWriter::write(decoded(kWorkedExample)), kWorkedExample);
}

TEST_F(LayoutWriterTest, SampleFilesWriteBackByteForByte)
{
    // The editor's cache order, unused entries and float tags all survive a decode and a write.
    for (const char* name : {"custom-properties-animation", "control-events-nested", "plugin-classes-cjk"}) {
        SCOPED_TRACE(name);
        std::string file = support::readFile(support::Harness::sharedRoot() + "layout-samples/" + name + ".ccbi");
        // An empty read ends the whole test here, so the names after it are not tried. The cause
        // then shows as a missing sample and not as a decoding failure.
        ASSERT_FALSE(file.empty());
        std::vector<uint8_t> bytes(file.begin(), file.end());
        EXPECT_EQ(engine::LayoutWriter::write(decoded(bytes)), bytes);
    }
}

TEST_F(LayoutWriterTest, GivenCacheEntriesComeFirstAndUnusedOnesAreKept)
{
    LayoutDocument document;
    // Fixes indexes 0 to 2. "CCNode" is needed twice, as class name and as text value, and is
    // found at index 2 both times; "name" is new and is added at index 3. That gives the four
    // entries expected below, with "unused" still at index 1.
    document.strings = {"", "unused", "CCNode"};
    document.root.className = "CCNode";
    LayoutProperty tag;
    tag.type = PropertyType::String;
    tag.name = "name";
    tag.value.texts[0] = "CCNode";
    document.root.properties.push_back(tag);
    LayoutDocument back = decoded(engine::LayoutWriter::write(document));
    EXPECT_EQ(back.strings, (std::vector<std::string>{"", "unused", "CCNode", "name"}));
    EXPECT_EQ(back.root.properties[0].value.texts[0], "CCNode");
}

TEST_F(LayoutWriterTest, ScriptControlledFilesCarryControllerNames)
{
    LayoutDocument document;
    document.jsControlled = true;
    document.root.className = "CCLayer";
    document.root.jsController = "MainController";
    // The child is left without a controller name, which must come back as an empty string and not
    // as the root's name.
    document.root.children.resize(1);
    document.root.children[0].className = "CCSprite";
    LayoutDocument back = decoded(engine::LayoutWriter::write(document));
    EXPECT_TRUE(back.jsControlled);
    EXPECT_EQ(back.root.jsController, "MainController");
    EXPECT_EQ(back.root.children[0].className, "CCSprite");
    EXPECT_EQ(back.root.children[0].jsController, "");
}

TEST_F(LayoutWriterTest, SequencesKeepTheirChannelsAndChains)
{
    LayoutDocument document;
    document.root.className = "CCNode";
    engine::LayoutSequence loop;
    loop.duration = 2.5f;
    loop.name = "Loop";
    // The id differs from the sequence's index, 0, so a mix-up of the two would show. The sequence
    // is chained to itself, and auto-play names the same id.
    loop.id = 3;
    loop.chainedId = 3;
    loop.callbacks.push_back({0.25f, "onHalf", 2});
    loop.callbacks.push_back({1.0f, "onEnd", 1});
    // After the first number and the file name come pitch, pan and gain, in the order the checks
    // below read them.
    loop.sounds.push_back({0.5f, "music/anniu.mp3", 1.5f, -0.25f, 0.8f});
    document.sequences.push_back(loop);
    document.autoPlaySequenceId = 3;

    LayoutDocument back = decoded(engine::LayoutWriter::write(document));
    // Stops before the reference below is taken, because indexing an empty vector is undefined.
    ASSERT_EQ(back.sequences.size(), 1u);
    const engine::LayoutSequence& s = back.sequences[0];
    // Floats are compared exactly, here and below. That holds even for 0.8f, which has no exact
    // binary form, because the coding must return the same float and not a near one.
    EXPECT_EQ(s.duration, 2.5f);
    EXPECT_EQ(s.name, "Loop");
    EXPECT_EQ(s.id, 3u);
    EXPECT_EQ(s.chainedId, 3);
    ASSERT_EQ(s.callbacks.size(), 2u);
    EXPECT_EQ(s.callbacks[0].time, 0.25f);
    EXPECT_EQ(s.callbacks[0].selector, "onHalf");
    EXPECT_EQ(s.callbacks[0].target, 2u);
    EXPECT_EQ(s.callbacks[1].selector, "onEnd");
    ASSERT_EQ(s.sounds.size(), 1u);
    EXPECT_EQ(s.sounds[0].file, "music/anniu.mp3");
    EXPECT_EQ(s.sounds[0].pitch, 1.5f);
    EXPECT_EQ(s.sounds[0].pan, -0.25f);
    EXPECT_EQ(s.sounds[0].gain, 0.8f);
    EXPECT_EQ(back.autoPlaySequenceId, 3);
}

// --- Every property type through the writer and the decoder ---

struct PropertyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    PropertyType type;
    LayoutValue value;
};

// Fills the slots from the front; slots not given keep LayoutValue's defaults. The list has to fit
// the numbers array, as the loop does not check. The longest row, Color4FVar, passes eight.
LayoutValue numbers(std::initializer_list<float> list, uint32_t code = 0)
{
    LayoutValue v;
    int i = 0;
    for (float f : list) v.numbers[i++] = f;
    v.code = code;
    return v;
}

LayoutValue integer(int32_t number)
{
    LayoutValue v;
    v.integer = number;
    return v;
}

// Types with one flag, such as Check, leave the second at false, so that the whole value can still
// be compared after the round trip.
LayoutValue flags(bool a, bool b = false)
{
    LayoutValue v;
    v.flags[0] = a;
    v.flags[1] = b;
    return v;
}

LayoutValue bytes(uint8_t r, uint8_t g = 0, uint8_t b = 0)
{
    LayoutValue v;
    v.bytes[0] = r;
    v.bytes[1] = g;
    v.bytes[2] = b;
    return v;
}

// The codes follow the texts because some rows need them: Blendmode has two codes and no text,
// Block a text and one code, BlockCCControl a text and both codes.
LayoutValue texts(const char* first, const char* second = "", uint32_t code = 0, uint32_t code2 = 0)
{
    LayoutValue v;
    v.texts[0] = first;
    v.texts[1] = second;
    v.code = code;
    v.code2 = code2;
    return v;
}

// One row for each property type, in any order. Rows with several components give them different
// values, so that swapped ones fail: Position uses -12.5 and 300000, Color3 uses 1, 128 and 255.
// The FontTTF path has characters outside ASCII, and the Text row a line break, to show that
// strings pass through unaltered.
const PropertyCase kPropertyCases[] = {
    {"Position", PropertyType::Position, numbers({-12.5f, 300000}, 2)},
    {"Size", PropertyType::Size, numbers({100, 0.1f}, 3)},
    {"Point", PropertyType::Point, numbers({0.5f, -1})},
    {"PointLock", PropertyType::PointLock, numbers({1, 2})},
    {"ScaleLock", PropertyType::ScaleLock, numbers({2.5f, -1}, 1)},
    {"Degrees", PropertyType::Degrees, numbers({-90})},
    {"Integer", PropertyType::Integer, integer(-123456)},
    {"Float", PropertyType::Float, numbers({123.44f})},
    {"FloatVar", PropertyType::FloatVar, numbers({4.5f, 0.25f})},
    {"Check", PropertyType::Check, flags(true)},
    {"SpriteFrame", PropertyType::SpriteFrame, texts("sheets/main.plist", "a/b.png")},
    {"Texture", PropertyType::Texture, texts("ccb/particle-snow.png")},
    {"Byte", PropertyType::Byte, bytes(200)},
    {"Color3", PropertyType::Color3, bytes(1, 128, 255)},
    {"Color4FVar", PropertyType::Color4FVar, numbers({0.1f, 0.2f, 0.3f, 1, 0, 0.5f, -0.5f, 0.75f})},
    {"Flip", PropertyType::Flip, flags(true, false)},
    {"Blendmode", PropertyType::Blendmode, texts("", "", 770, 771)},
    {"FntFile", PropertyType::FntFile, texts("fonts/markerfelt24shadow.fnt")},
    {"Text", PropertyType::Text, texts("Test Callbacks\nnext line")},
    {"FontTTF", PropertyType::FontTTF, texts("font/方正粗圆_GBK.ttf")},
    {"IntegerLabeled", PropertyType::IntegerLabeled, integer(2)},
    {"Block", PropertyType::Block, texts("onMenu", "", 2)},
    {"Animation", PropertyType::Animation, texts("anims/walk.plist", "walk")},
    {"CCBFile", PropertyType::CCBFile, texts("ccb/TestHeader.ccb")},
    {"String", PropertyType::String, texts("")},
    {"BlockCCControl", PropertyType::BlockCCControl, texts("onOk", "", 1, 511)},
    {"FloatScale", PropertyType::FloatScale, numbers({18}, 1)},
    {"FloatXY", PropertyType::FloatXY, numbers({10, -5})},
};

class LayoutWriterPropertyTest : public testing::TestWithParam<PropertyCase> {
protected:
    support::Harness harness_;
};

// Puts the same value into both property lists of one node, under different names and platforms.
// If the writer and the decoder disagreed on the length of the first value, the second would be
// read from the wrong place.
TEST_P(LayoutWriterPropertyTest, RegularAndExtraValuesComeBackUnchanged)
{
    const PropertyCase& row = GetParam();
    LayoutDocument document;
    document.root.className = "Custom";
    LayoutProperty property;
    property.type = row.type;
    property.name = "p";
    property.platform = engine::kPlatformMobile;
    property.value = row.value;
    document.root.properties.push_back(property);
    // push_back stored a copy, so the variable can be changed and used again without touching the
    // first property.
    property.platform = engine::kPlatformAll;
    property.name = "x";
    document.root.extraProperties.push_back(property);

    LayoutDocument back = decoded(engine::LayoutWriter::write(document));
    ASSERT_EQ(back.root.properties.size(), 1u);
    ASSERT_EQ(back.root.extraProperties.size(), 1u);
    const LayoutProperty& regular = back.root.properties[0];
    EXPECT_EQ(regular.type, row.type);
    EXPECT_EQ(regular.name, "p");
    EXPECT_EQ(regular.platform, engine::kPlatformMobile);
    EXPECT_TRUE(regular.value == row.value);
    EXPECT_EQ(back.root.extraProperties[0].name, "x");
    EXPECT_TRUE(back.root.extraProperties[0].value == row.value);
}

// The rows of the types a keyframe can carry.
std::vector<PropertyCase> keyframeCases()
{
    // Asks the engine which types can be animated and keeps no list of its own, so a type that
    // becomes animatable joins the keyframe suite through the row it already has.
    std::vector<PropertyCase> out;
    for (const PropertyCase& row : kPropertyCases) {
        if (engine::isAnimatablePropertyType(row.type)) out.push_back(row);
    }
    return out;
}

class LayoutWriterKeyframeTest : public testing::TestWithParam<PropertyCase> {
protected:
    support::Harness harness_;
};

TEST_P(LayoutWriterKeyframeTest, AnimatableTypesComeBackAsKeyframes)
{
    const PropertyCase& row = GetParam();
    // A copy, since GetParam() returns a const reference and the code has to be cleared. With the
    // code 2 of the Position row left in, the comparisons at the end would fail.
    LayoutValue value = row.value;
    value.code = 0;  // keyframes of positions and scales carry no type code
    LayoutDocument document;
    document.root.className = "CCNode";
    engine::LayoutAnimatedProperty animated;
    animated.name = "p";
    animated.type = row.type;
    // The two keyframes differ in time, easing and option but share the value. Easing 1 goes with
    // option 0; easing 6 has 0.3, which must be read before the value that follows.
    animated.keyframes.push_back({0, 1, 0, value});
    animated.keyframes.push_back({1.25f, 6, 0.3f, value});  // elastic out: carries its period
    // The document has no sequence with id 2. The id is expected back as it is, so writing and
    // decoding do not depend on the sequence being there.
    document.root.animations.push_back({2, {animated}});

    LayoutDocument back = decoded(engine::LayoutWriter::write(document));
    ASSERT_EQ(back.root.animations.size(), 1u);
    EXPECT_EQ(back.root.animations[0].sequenceId, 2u);
    ASSERT_EQ(back.root.animations[0].properties.size(), 1u);
    const engine::LayoutAnimatedProperty& got = back.root.animations[0].properties[0];
    EXPECT_EQ(got.type, row.type);
    ASSERT_EQ(got.keyframes.size(), 2u);
    EXPECT_EQ(got.keyframes[1].time, 1.25f);
    EXPECT_EQ(got.keyframes[1].easing, 6u);
    EXPECT_EQ(got.keyframes[1].easingOption, 0.3f);
    EXPECT_TRUE(got.keyframes[0].value == value);
    EXPECT_TRUE(got.keyframes[1].value == value);
}

// Counts rows by type number and expects 1 in each slot. A type without a row leaves 0, a doubled
// row gives 2, and the printed vector shows which slot is wrong. Raising kPropertyTypeCount for a
// new type makes this fail until the table has a row for it.
TEST_F(LayoutWriterTest, PropertyTableHoldsEveryTypeOnce)
{
    std::vector<int> seen(engine::kPropertyTypeCount, 0);
    for (const PropertyCase& row : kPropertyCases) ++seen[static_cast<uint32_t>(row.type)];
    EXPECT_EQ(seen, std::vector<int>(engine::kPropertyTypeCount, 1));
}

// Rows print as their names in test output.
void PrintTo(const PropertyCase& row, std::ostream* out)
{
    *out << row.name;
}

// Without the lambda googletest would number the tests. With it, a row runs as
// Types/LayoutWriterPropertyTest.RegularAndExtraValuesComeBackUnchanged/Position, which can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Types, LayoutWriterPropertyTest, testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });
// Takes only the filtered rows, so this suite has no tests for types that cannot be animated.
INSTANTIATE_TEST_SUITE_P(Types, LayoutWriterKeyframeTest, testing::ValuesIn(keyframeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
