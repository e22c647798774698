/*
 * Checks that LayoutDecoder turns .ccbi bytes into either a LayoutDocument tree or the flat
 * LayoutDocumentView, and that damaged input fails with one log line naming an offset. Three
 * sample files are decoded and compared with known contents; smaller inputs are compiled from JSON
 * text or built with LayoutWriter. The helpers reduce a tree to short strings, so both forms can
 * be compared in the same notation. Decoders and their targets are also used again, to show that a
 * decode starts afresh.
 */
#include "engine/layout/LayoutDecoder.h"

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutView.h"
#include "engine/layout/LayoutWriter.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::LayoutDocument;
using engine::LayoutNode;
using engine::LayoutProperty;
using engine::PropertyType;

// The sample tests check the size of the result first, so a changed sample file shows up as that
// and not as a decoding error.
std::vector<uint8_t> sampleBytes(const std::string& name)
{
    std::string file = support::readFile(support::Harness::sharedRoot() + "layout-samples/" + name + ".ccbi");
    return std::vector<uint8_t>(file.begin(), file.end());
}

// "Class[Child,Child[Grandchild]]", depth first.
std::string shape(const LayoutNode& node)
{
    std::string out = node.className;
    if (node.children.empty()) return out;
    out += "[";
    for (size_t i = 0; i < node.children.size(); ++i) out += (i ? "," : "") + shape(node.children[i]);
    return out + "]";
}

// Gives the first match, or null when the name is absent. The pointer leads into the list, so it
// goes stale when the document is decoded into again.
const LayoutProperty* find(const std::vector<LayoutProperty>& list, const std::string& name)
{
    for (const LayoutProperty& p : list) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Collects depth first, a node's own selectors ahead of its children's, in the form
// text/code/code2, as in "onMenuTestClicked/1/32". The result follows document order, so tests can
// compare whole lists.
std::vector<std::string> controlSelectors(const LayoutNode& node)
{
    std::vector<std::string> out;
    for (const LayoutProperty& p : node.properties) {
        if (p.type == PropertyType::BlockCCControl) {
            out.push_back(p.value.texts[0] + "/" + std::to_string(p.value.code) + "/" + std::to_string(p.value.code2));
        }
    }
    for (const LayoutNode& child : node.children) {
        std::vector<std::string> more = controlSelectors(child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

class LayoutDecoderTest : public testing::Test {
protected:
    // "test.ccbi" is the name that closes the expected log lines. Decoder and document are shared
    // by the calls within one test, so the loops over damaged input also run on whatever the
    // previous call left in them.
    bool decode(const std::vector<uint8_t>& bytes)
    {
        return decoder_.decode(bytes.data(), bytes.size(), "test.ccbi", &document_);
    }

    support::Harness harness_;
    engine::LayoutDecoder decoder_;
    LayoutDocument document_;
};

TEST_F(LayoutDecoderTest, CustomPropertiesSampleDecodesToItsLastByte)
{
    std::vector<uint8_t> bytes = sampleBytes("custom-properties-animation");
    ASSERT_EQ(bytes.size(), 3798u);
    ASSERT_TRUE(decode(bytes));
    // Reading to the very end matters: a field read with the wrong width might still give a
    // plausible tree, but would be likely to stop at another offset.
    EXPECT_EQ(decoder_.bytesDecoded(), 3798u);
    EXPECT_TRUE(harness_.logLines().empty());

    EXPECT_EQ(shape(document_.root),
              "HelloCocosBuilderLayer[CCSprite,CCLayerGradient,CCParticleSystemQuad,CCSprite,CCSprite,CCLabelBMFont,"
              "CCControlButton,CCControlButton,CCControlButton,CCControlButton,CCControlButton,CCControlButton,"
              "CCSprite,CCSprite,CCControlButton]");
    ASSERT_EQ(document_.sequences.size(), 2u);
    EXPECT_EQ(document_.sequences[0].name, "Default Timeline");
    EXPECT_EQ(document_.sequences[0].duration, 3.0f);
    // Chains the first sequence to the second, whose own id is 1.
    EXPECT_EQ(document_.sequences[0].chainedId, 1);
    EXPECT_EQ(document_.sequences[1].name, "Wiggly buttons");
    EXPECT_EQ(document_.sequences[1].id, 1u);
    EXPECT_EQ(document_.sequences[1].chainedId, 1);  // loops on itself
    EXPECT_EQ(document_.autoPlaySequenceId, 0);

    // Extra properties are held apart from the node's ordinary ones and keep their order. The kind
    // decides which part of the value is filled: integer, numbers, flags or texts.
    const std::vector<LayoutProperty>& extra = document_.root.extraProperties;
    ASSERT_EQ(extra.size(), 4u);
    EXPECT_EQ(extra[0].name, "mCustomPropertyInt");
    EXPECT_EQ(extra[0].type, PropertyType::Integer);
    EXPECT_EQ(extra[0].value.integer, 123);
    EXPECT_EQ(extra[1].name, "mCustomPropertyFloat");
    EXPECT_EQ(extra[1].type, PropertyType::Float);
    // Compared exactly, so the decoder must produce the same float as the literal.
    EXPECT_EQ(extra[1].value.numbers[0], 123.44f);
    EXPECT_EQ(extra[2].name, "mCustomPropertyBoolean");
    EXPECT_EQ(extra[2].type, PropertyType::Check);
    EXPECT_TRUE(extra[2].value.flags[0]);
    EXPECT_EQ(extra[3].name, "mCustomPropertyString");
    EXPECT_EQ(extra[3].type, PropertyType::String);
    EXPECT_EQ(extra[3].value.texts[0], "Hello Custom Property.");

    // Seven entries for the seven CCControlButton nodes in the shape above.
    EXPECT_EQ(controlSelectors(document_.root),
              (std::vector<std::string>{"onMenuTestClicked/1/32", "onSpriteTestClicked/1/32", "onButtonTestClicked/1/32",
                                        "onAnimationsTestClicked/1/32", "onParticleSystemTestClicked/1/32",
                                        "onScrollViewTestClicked/1/32", "onTimelineCallbackSoundClicked/1/32"}));
    const LayoutNode& burst = document_.root.children[0];
    EXPECT_EQ(burst.memberTarget, 1u);
    EXPECT_EQ(burst.memberName, "mBurstSprite");

    // The second logo sprite: position and rotation animated in the first timeline.
    const LayoutNode& logo = document_.root.children[4];
    ASSERT_EQ(logo.animations.size(), 1u);
    ASSERT_EQ(logo.animations[0].properties.size(), 2u);
    // A reference into document_, valid until the next decode.
    const engine::LayoutAnimatedProperty& position = logo.animations[0].properties[0];
    EXPECT_EQ(position.name, "position");
    ASSERT_EQ(position.keyframes.size(), 2u);
    EXPECT_EQ(position.keyframes[0].time, 0.4f);
    // The document keeps the easing as a plain number, so the enum is cast for the comparison.
    EXPECT_EQ(position.keyframes[0].easing, static_cast<uint32_t>(engine::EasingType::BounceOut));
    EXPECT_EQ(position.keyframes[0].value.numbers[0], 82.5f);
    EXPECT_EQ(position.keyframes[0].value.numbers[1], 137.5f);
    const LayoutProperty* base = find(logo.properties, "position");
    ASSERT_NE(base, nullptr);
    // The kind of position is held in the base property's code field, apart from the keyframes
    // checked above.
    EXPECT_EQ(base->value.code, static_cast<uint32_t>(engine::PositionType::Percent));

    // The bitmap-font label eases out with a rate.
    const engine::LayoutKeyframe& eased = document_.root.children[5].animations[0].properties[0].keyframes[0];
    EXPECT_EQ(eased.easing, static_cast<uint32_t>(engine::EasingType::CubicOut));
    EXPECT_EQ(eased.easingOption, 2.0f);

    // The root's layer flags: new spellings, desktop ones marked for the desktop.
    const LayoutProperty* touch = find(document_.root.properties, "touchEnabled");
    const LayoutProperty* mouse = find(document_.root.properties, "mouseEnabled");
    // Both pointers are read below, so a missing flag ends the test here.
    ASSERT_TRUE(touch && mouse);
    EXPECT_EQ(touch->platform, engine::kPlatformMobile);
    EXPECT_EQ(mouse->platform, engine::kPlatformDesktop);
}

TEST_F(LayoutDecoderTest, ControlEventsSampleDecodesToItsLastByte)
{
    std::vector<uint8_t> bytes = sampleBytes("control-events-nested");
    ASSERT_EQ(bytes.size(), 1482u);
    ASSERT_TRUE(decode(bytes));
    EXPECT_EQ(decoder_.bytesDecoded(), 1482u);
    EXPECT_EQ(shape(document_.root),
              "TestButtons[CCLayerGradient,CCNode[CCControlButton,CCLabelBMFont],CCBFile,CCLabelTTF,CCLabelTTF]");
    // The one button sits two levels below the root, so this also relies on the walk going into
    // children. Colons in a selector are kept.
    EXPECT_EQ(controlSelectors(document_.root), (std::vector<std::string>{"handleButton:event:/1/511"}));
    const LayoutProperty* nested = find(document_.root.children[2].properties, "ccbFile");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->type, PropertyType::CCBFile);
    // The nested file is kept as a name: the CCBFile node has no children in the shape above, so
    // the other file's nodes are not put into this tree.
    EXPECT_EQ(nested->value.texts[0], "TestHeader.ccb");
    // Old spellings of the layer flags.
    EXPECT_NE(find(document_.root.properties, "isTouchEnabled"), nullptr);
    EXPECT_EQ(document_.root.children[1].children[1].memberName, "lblText");
}

TEST_F(LayoutDecoderTest, PluginClassesSampleDecodesToItsLastByte)
{
    std::vector<uint8_t> bytes = sampleBytes("plugin-classes-cjk");
    ASSERT_EQ(bytes.size(), 3219u);
    ASSERT_TRUE(decode(bytes));
    EXPECT_EQ(decoder_.bytesDecoded(), 3219u);
    EXPECT_EQ(shape(document_.root),
              "RCButtonScene[CCLayerGradient,CCParticleSystemQuad,CCNode[CCControlButton,CCLabelTTF,CCControlButton,"
              "CCControlButton,CCControlButton,CCControlButton,CCLabelTTF],CCLabelTTF,CCLabelTTF,RCImageButton,"
              "RCImageButton,RCCheckButton]");
    // Negative although the file has three sequences, so the field has to come out as a signed
    // number.
    EXPECT_EQ(document_.autoPlaySequenceId, -1);
    ASSERT_EQ(document_.sequences.size(), 3u);
    EXPECT_EQ(document_.sequences[1].name, "showAlertSelectedCheckbox");
    // A member assignment to the document root with an empty name.
    EXPECT_EQ(document_.root.memberTarget, 1u);
    // The target is kept although the name is empty; dropping the pair would make this root look
    // like a node with no assignment.
    EXPECT_EQ(document_.root.memberName, "");

    const LayoutNode& buttons = document_.root.children[2];
    // The bar and the digit belong to the property's name, so the search has to include them.
    EXPECT_EQ(find(buttons.children[0].properties, "title|1")->value.texts[0], "返回");
    EXPECT_EQ(find(buttons.children[1].properties, "string")->value.texts[0], "按 钮 展 示");
    EXPECT_EQ(find(buttons.children[1].properties, "fontName")->value.texts[0], "font/方正粗圆_GBK.ttf");

    const LayoutNode& image = document_.root.children[5];
    const LayoutProperty* frame = find(image.properties, "imageDisplayFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->type, PropertyType::SpriteFrame);
    EXPECT_EQ(frame->value.texts[0], "Imagesetfile/mainScene2.plist");
    EXPECT_EQ(frame->value.texts[1], "u_mbutten01.png");
    const LayoutProperty* colour = find(image.properties, "selectedColor");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->type, PropertyType::Color3);
    EXPECT_EQ(colour->value.bytes[0], 150);
    EXPECT_EQ(document_.root.children[7].memberName, "checkButton");
}

TEST_F(LayoutDecoderTest, LeftoverBytesAreLoggedAndTolerated)
{
    std::vector<uint8_t> bytes = support::compileLayout(R"({"class": "CCNode"})");
    // Fixes the offset in the log line below: the root ends at 23, which is where the two added
    // bytes start.
    ASSERT_EQ(bytes.size(), 23u);
    bytes.push_back(0);
    bytes.push_back(0);
    ASSERT_TRUE(decode(bytes));
    // Counts what the decoder used, not the 25 bytes it was given.
    EXPECT_EQ(decoder_.bytesDecoded(), 23u);
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("layout: 2 bytes left over after the root node at offset 23 (test.ccbi)"));
}

// --- Bad input ---

struct CorruptCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* line;  // the one log line
};

// Intact bytes for the tests below to damage. The offsets in corruptCases() depend on how this
// fixture compiles, so a change to it can move them.
std::vector<uint8_t> workedExample()
{
    return support::compileLayout(support::layoutFixtureText("worked-example"));
}

// Takes the bytes by value, so the caller's copy stays intact for the next row. The position must
// lie inside the bytes, as it is not checked.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

std::vector<CorruptCase> corruptCases()
{
    const std::vector<uint8_t> example = workedExample();
    // A patch at 0x74 or 0x7D shows up in the log line as offset 116 or 125, the same place in
    // decimal. The string length is stored high byte first: 0xFF put over byte 7, in front of
    // 0x10, gives 0xFF10, which is 65296. Cutting two bytes off the end leaves the last integer
    // unfinished.
    return {
        {"Empty", {}, "layout: truncated: a byte is missing at offset 0 (test.ccbi)"},
        {"WrongMagic", patched(example, 0, 'x'), "layout: wrong magic (not a .ccbi file) at offset 0 (test.ccbi)"},
        {"Version4", patched(example, 4, 0x14), "layout: unsupported version 4 at offset 4 (test.ccbi)"},
        {"CountWithoutEnd", {'i', 'b', 'c', 'c', 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         "layout: integer longer than 32 bits at offset 6 (test.ccbi)"},
        {"StringLengthPastTheEnd", patched(example, 7, 0xFF),
         "layout: string of 65296 bytes runs past the end at offset 7 (test.ccbi)"},
        {"FloatTagSix", patched(example, 0x74, 0x06), "layout: unknown float tag 6 at offset 116 (test.ccbi)"},
        // The root's class name pointing at entry 14 of a 10-entry cache.
        {"StringIndexOutOfRange", patched(example, 0x7D, 0x78),
         "layout: string index 14 out of range (10 strings) at offset 125 (test.ccbi)"},
        {"UnknownPropertyType", support::compileLayout(R"({"class": "N", "properties": [["odd", 28]]})"),
         "layout: unknown property type 28 at offset 22 (test.ccbi)"},
        {"SizeCannotBeAnimated",
         support::compileLayout(
             R"({"class": "N", "animations": [{"sequence": 0, "properties": [["p", "Size", []]]}]})"),
         "layout: property type 1 cannot be animated at offset 21 (test.ccbi)"},
        {"TruncatedInsideTheLastInteger", std::vector<uint8_t>(example.begin(), example.end() - 2),
         "layout: truncated inside an integer at offset 168 (test.ccbi)"},
    };
}

class LayoutDecoderCorruptTest : public testing::TestWithParam<CorruptCase> {
protected:
    support::Harness harness_;
};

TEST_P(LayoutDecoderCorruptTest, FailsWithOneLineNamingTheOffset)
{
    const CorruptCase& row = GetParam();
    // Having no bytes is the point of the row named Empty; in another row it means that the layout
    // text failed to compile, which would otherwise look like a decoder error.
    ASSERT_FALSE(row.bytes.empty() && std::string(row.name) != "Empty") << "the fixture did not compile";
    harness_.clearLog();
    LayoutDocument document;
    // A failed decode must not leave the earlier contents in place; the old name makes that
    // visible.
    document.root.className = "stale";
    engine::LayoutDecoder decoder;
    EXPECT_FALSE(decoder.decode(row.bytes.data(), row.bytes.size(), "test.ccbi", &document));
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(row.line));
    EXPECT_EQ(document.root.className, "");
}

// Rows print as their names in test output.
void PrintTo(const CorruptCase& row, std::ostream* out)
{
    *out << row.name;
}

// corruptCases() runs while gtest registers the tests, before a fixture exists, so compiling the
// rows cannot rely on a test's harness.
INSTANTIATE_TEST_SUITE_P(Files, LayoutDecoderCorruptTest, testing::ValuesIn(corruptCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The compact form the reader walks: a node's children follow it, each next one at its sibling's
// end, and every string is followed by a NUL (the loaders take names and texts as C strings).
std::string shape(const engine::LayoutDocumentView& view, uint32_t index)
{
    const engine::LayoutNodeView& node = view.nodes[index];
    std::string out(node.className);
    // Reads one place past the name's own length, which is valid because the decoder keeps a NUL
    // there.
    EXPECT_EQ(node.className.data()[node.className.size()], '\0');
    const engine::LayoutPropertyView* properties = view.propertiesOf(node);
    // Ordinary and extra properties lie side by side, so a single index runs over both.
    for (uint32_t i = 0; i < node.propertyCount + node.extraPropertyCount; ++i) {
        EXPECT_EQ(properties[i].name.data()[properties[i].name.size()], '\0') << properties[i].name;
    }
    if (node.childCount == 0) return out;
    out += "[";
    // With A[B[C],D] stored as A 0, B 1, C 2, D 3, the first child of A is 0 + 1, B's end of 3
    // leads to D, and D's end of 4 equals A's.
    uint32_t child = index + 1;
    for (uint32_t i = 0; i < node.childCount; child = view.nodes[child].end, ++i) {
        out += (i ? "," : "") + shape(view, child);
    }
    EXPECT_EQ(child, node.end) << "the last child's end is its parent's";
    return out + "]";
}

class LayoutDecoderViewTest : public testing::TestWithParam<const char*> {
protected:
    support::Harness harness_;
};

TEST_P(LayoutDecoderViewTest, CompactFormHoldsTheTreeTheDocumentDoes)
{
    std::vector<uint8_t> bytes = sampleBytes(GetParam());
    engine::LayoutDecoder decoder;
    engine::LayoutDocumentView view;
    LayoutDocument document;
    ASSERT_TRUE(decoder.decode(bytes.data(), bytes.size(), "test.ccbi", &view));
    ASSERT_TRUE(decoder.decode(bytes.data(), bytes.size(), "test.ccbi", &document));
    // The two overloads of shape() build one notation from different structures, so equal strings
    // mean equal class names and equal nesting.
    EXPECT_EQ(shape(view, 0), shape(document.root));
    // The root's subtree covers the whole array, with no node beyond it.
    EXPECT_EQ(view.root().end, view.nodes.size());
    ASSERT_EQ(view.strings.size(), document.strings.size());
    // Compared place by place, so an index into the strings means the same in both forms.
    for (size_t i = 0; i < view.strings.size(); ++i) EXPECT_EQ(view.strings[i], document.strings[i]);
}

INSTANTIATE_TEST_SUITE_P(Samples, LayoutDecoderViewTest,
                         testing::Values("custom-properties-animation", "control-events-nested", "plugin-classes-cjk"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // gtest does not take '-' in a test name, so control-events-nested
                             // becomes controleventsnested. remove() moves the kept characters
                             // forward and erase() cuts off the rest.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// A reader decodes each file into the view of the one before: nothing of that one may remain.
TEST_F(LayoutDecoderTest, AViewDecodedIntoAgainHoldsOnlyTheNewDocument)
{
    const std::vector<uint8_t> first = sampleBytes("custom-properties-animation");
    // Differs from the first in its sequences (3 against 2) and in autoPlaySequenceId (-1 against
    // 0), so it has to overwrite both.
    const std::vector<uint8_t> second = sampleBytes("plugin-classes-cjk");
    engine::LayoutDecoder decoder;
    engine::LayoutDocumentView reused;
    ASSERT_TRUE(decoder.decode(first.data(), first.size(), "first.ccbi", &reused));
    // Makes sure the first decode left something behind that the second has to clear.
    ASSERT_FALSE(reused.sequences.empty());
    ASSERT_TRUE(decoder.decode(second.data(), second.size(), "second.ccbi", &reused));
    engine::LayoutDocumentView fresh;
    // The yardstick: the same bytes decoded into a view that held nothing before.
    ASSERT_TRUE(decoder.decode(second.data(), second.size(), "second.ccbi", &fresh));

    LayoutDocument fromReused, fromFresh;
    reused.toDocument(&fromReused);
    fresh.toDocument(&fromFresh);
    // Written back to bytes, the two documents can be compared in a single step.
    EXPECT_EQ(engine::LayoutWriter::write(fromReused), engine::LayoutWriter::write(fromFresh));
    // Sizes are compared on the views as well, where entries left over behind the new ones would
    // show even if no node leads to them.
    EXPECT_EQ(reused.nodes.size(), fresh.nodes.size());
    EXPECT_EQ(reused.properties.size(), fresh.properties.size());
    EXPECT_EQ(reused.animations.size(), fresh.animations.size());
    EXPECT_EQ(reused.autoPlaySequenceId, fresh.autoPlaySequenceId);
}

TEST_F(LayoutDecoderTest, EveryTruncationFailsCleanly)
{
    const std::vector<uint8_t> example = workedExample();
    // Runs from no bytes at all to one byte short of the whole.
    for (size_t length = 0; length < example.size(); ++length) {
        SCOPED_TRACE(length);
        harness_.clearLog();
        // A copy of exactly `length` bytes, so a read past it is caught by the address sanitizer.
        std::vector<uint8_t> cut(example.begin(), example.begin() + static_cast<long>(length));
        EXPECT_FALSE(decode(cut));
        // A second line would mean that one failure was reported again on the way out. The ASSERT
        // also keeps the index below valid.
        ASSERT_EQ(harness_.logLines().size(), 1u);
        EXPECT_THAT(harness_.logLines()[0], testing::HasSubstr(" at offset "));
    }
}

TEST_F(LayoutDecoderTest, EveryChangedByteDecodesOrFailsCleanly)
{
    const std::vector<uint8_t> example = workedExample();
    for (size_t at = 0; at < example.size(); ++at) {
        // All bits clear, all bits set, lowest bit flipped, highest bit flipped. A byte that is
        // already 0x00 or 0xFF is tried once unchanged, which costs nothing but time.
        for (uint8_t value : {uint8_t(0x00), uint8_t(0xFF), uint8_t(example[at] ^ 0x01), uint8_t(example[at] ^ 0x80)}) {
            std::vector<uint8_t> changed = patched(example, at, value);
            harness_.clearLog();
            // Either outcome is accepted, as a changed byte may still give a readable file. Lines
            // are counted for failures alone, since a decode that succeeds may log leftover bytes.
            if (!decode(changed)) {
                ASSERT_EQ(harness_.logLines().size(), 1u) << "byte " << at;
            }
        }
    }
}

TEST_F(LayoutDecoderTest, NestingDeeperThanTheLimitFails)
{
    // The root counts as a level, so nested(257) is the root with 256 levels under it, the deepest
    // tree accepted, and nested(258) is one too many.
    auto nested = [](unsigned levels) {
        LayoutDocument document;
        LayoutNode* node = &document.root;
        node->className = "CCNode";
        for (unsigned i = 1; i < levels; ++i) {
            node->children.resize(1);
            // This pointer stays valid through the loop, because a children vector is not resized
            // again once its element has been entered.
            node = &node->children[0];
            node->className = "CCNode";
        }
        return engine::LayoutWriter::write(document);
    };
    EXPECT_TRUE(decode(nested(257)));
    EXPECT_FALSE(decode(nested(258)));
    EXPECT_TRUE(harness_.logged("nodes nested deeper than 256 levels"));
}

}  // namespace
