/*
 * Checks the readable text listing of a layout document, from whole listings down to single
 * floats. Two tests build the document from JSON and compare the full listing, so spacing and line
 * order are part of what they fix. A third decodes the binary samples and looks only at the number
 * of nodes and one typical line. The last covers the number format that the listings use.
 */
#include "engine/layout/layoutDump.h"

#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/layoutJson.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class LayoutDumpTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(LayoutDumpTest, ListsSequencesAndTheNodeTree)
{
    engine::LayoutDocument document;
    ASSERT_TRUE(engine::layoutDocumentFromJson(support::layoutFixtureText("worked-example"), &document));
    // The count of strings is 0 although the layout has names and texts, because a document made
    // from JSON starts without a string list. The indentation grows by two spaces for each level
    // of the node tree.
    EXPECT_EQ(engine::dumpLayoutDocument(document),
              "version 5, 0 strings\n"
              "sequence 0 \"Default Timeline\": duration 10, chained -1\n"
              "auto-play 0\n"
              "node DemoLayer\n"
              "  property contentSize Size = (100, 100) percent\n"
              "  extra key String = \"hello\"\n"
              "  children: 1\n"
              "  node CCControlButton member root \"okButton\"\n"
              "    property position Position = (50, 25) percent\n"
              "    selector ccControl BlockCCControl = \"onOk\" root events 32\n");
}

TEST_F(LayoutDumpTest, ShowsAnimationsPlatformsAndEscapedText)
{
    engine::LayoutDocument document;
    // In a keyframe the easing's option stands before the value, and "linear" has none: [0,
    // "linear", 0] has the value 0, while [0.5, "cubicIn", 2, 255] has option 2 and value 255.
    ASSERT_TRUE(engine::layoutDocumentFromJson(R"({"class": "CCLabelTTF", "animations": [{"sequence": 1, "properties": [
        ["opacity", "Byte", [[0, "linear", 0], [0.5, "cubicIn", 2, 255]]]]}],
        "properties": [["string", "Text", "a \"b\"\n"], ["touchEnabled", "Check", false, {"platform": 1}],
                       ["color", "Color3", 1, 2, 3], ["displayFrame", "SpriteFrame", "s.plist", "f.png"]]})",
                                               &document));
    // The quotes and the line break in the text are escaped again, which keeps a property on one
    // line. The platform appears only on the property that sets it, and auto-play is -1 when the
    // layout names no sequence.
    EXPECT_EQ(engine::dumpLayoutDocument(document),
              "version 5, 0 strings\n"
              "auto-play -1\n"
              "node CCLabelTTF\n"
              "  animated in sequence 1: 1 properties\n"
              "    opacity Byte, 2 keyframes\n"
              "      at 0 linear: 0\n"
              "      at 0.5 cubicIn 2: 255\n"
              "  property string Text = \"a \\\"b\\\"\\n\"\n"
              "  property touchEnabled Check = false [platform 1]\n"
              "  property color Color3 = (1, 2, 3)\n"
              "  property displayFrame SpriteFrame = sheet \"s.plist\" frame \"f.png\"\n");
}

TEST_F(LayoutDumpTest, SampleListingsShowEveryNodeAndSelector)
{
    struct Sample {
        const char* name;
        size_t nodes;
        const char* line;
    };
    const Sample samples[] = {
        {"custom-properties-animation", 16, "    selector ccControl BlockCCControl = \"onMenuTestClicked\" root events 32\n"},
        {"control-events-nested", 8, "      selector ccControl BlockCCControl = \"handleButton:event:\" root events 511\n"},
        {"plugin-classes-cjk", 16, "      property title|1 String = \"返回\"\n"},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        std::string file = support::readFile(support::Harness::sharedRoot() + "layout-samples/" + sample.name + ".ccbi");
        engine::LayoutDocument document;
        engine::LayoutDecoder decoder;
        ASSERT_TRUE(decoder.decode(reinterpret_cast<const unsigned char*>(file.data()), file.size(), sample.name, &document));
        std::string listing = engine::dumpLayoutDocument(document);
        size_t nodes = 0;
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            // Counts lines whose first word is "node", at any depth. The listing must not contain
            // blank lines: find_first_not_of would return npos and compare would throw
            // std::out_of_range.
            if (line.compare(line.find_first_not_of(' '), 5, "node ") == 0) ++nodes;
        }
        EXPECT_EQ(nodes, sample.nodes);
        // The line break at the end of the expected text makes it match up to the end of the line,
        // so a longer line does not pass.
        EXPECT_NE(listing.find(sample.line), std::string::npos);
    }
}

TEST_F(LayoutDumpTest, FloatsUseTheShortestFormThatReadsBack)
{
    EXPECT_EQ(engine::formatLayoutFloat(123.44f), "123.44");
    EXPECT_EQ(engine::formatLayoutFloat(0.1f), "0.1");
    EXPECT_EQ(engine::formatLayoutFloat(-0.5f), "-0.5");
    // All eight digits are needed here, since 1.366667 reads back as a different float. For 0.1f
    // one decimal is enough, although the stored value is slightly more than 0.1.
    EXPECT_EQ(engine::formatLayoutFloat(1.3666667f), "1.3666667");
    // Large whole numbers stay in plain digits and do not turn into the shorter 3e+05.
    EXPECT_EQ(engine::formatLayoutFloat(300000), "300000");
}

}  // namespace
