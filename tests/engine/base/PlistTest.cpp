/*
 * Checks the plist reader through files and through text in memory. Scalars arrive as strings,
 * containers as Array or Dictionary, and describe() prints the tree for one comparison. Failures
 * come back as null with a log line, which the tests read through the harness.
 */
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/describe.h"
#include "engine/base/plist.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class PlistTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(PlistTest, ScalarsBecomeStringsAsWrittenInFileOrder)
{
    engine::Dictionary* d = engine::Dictionary::createWithContentsOfFile("plists/sample.plist");
    ASSERT_NE(d, nullptr);
    // The quotes around 12, 0.75, 1 and 0 show that these values are strings and not numbers.
    EXPECT_EQ(engine::describe(d),
              "{\n"
              "  \"zeta\": \"武将\",\n"
              "  \"count\": \"12\",\n"
              "  \"scale\": \"0.75\",\n"
              "  \"on\": \"1\",\n"
              "  \"off\": \"0\",\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"x\": \"3\"\n"
              "    },\n"
              "    \"two\"\n"
              "  ]\n"
              "}");
}

TEST_F(PlistTest, ArrayRootsReadAsArraysAndNotAsDictionaries)
{
    engine::Array* a = engine::Array::createWithContentsOfFile("plists/array-root.plist");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count(), 2u);
    // The same file reads well as an array, so the refusal here is about the kind of its root
    // alone.
    EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("plists/array-root.plist"), nullptr);
    EXPECT_TRUE(harness_.logged("no dictionary at its root"));
}

TEST_F(PlistTest, MalformedOrMissingFilesGiveNullAndOneLogLine)
{
    for (const char* name : {"plists/truncated.plist", "plists/key-without-value.plist",
                             "plists/value-without-key.plist", "plists/missing.plist"}) {
        SCOPED_TRACE(name);
        // Without this the line from the previous file would be counted against the next one.
        harness_.clearLog();
        EXPECT_EQ(engine::Dictionary::createWithContentsOfFile(name), nullptr);
        ASSERT_EQ(harness_.logLines().size(), 1u);
        // The ASSERT above makes the index valid; the line must name the file that failed.
        EXPECT_NE(harness_.logLines()[0].find(name), std::string::npos);
    }
}

TEST_F(PlistTest, DatesAndDataReadAsTheirText)
{
    const std::string text =
        "<plist><array><date>2014-05-13T16:53:20Z</date><data>AAEC</data><integer>-7</integer>"
        "<real>1e3</real><string/></array></plist>";
    engine::Object* root = engine::objectFromPlist(text.data(), text.size(), "inline");
    // "1e3" and "AAEC" come through untouched, as nothing is computed or unpacked, and the empty
    // element gives an empty string.
    EXPECT_EQ(engine::describe(root), "[\n  \"2014-05-13T16:53:20Z\",\n  \"AAEC\",\n  \"-7\",\n  \"1e3\",\n  \"\"\n]");
}

TEST_F(PlistTest, DeepNestingIsRefusedNotRecursed)
{
    std::string text = "<plist>";
    for (int i = 0; i < 5000; ++i) text += "<array>";
    // The tags balance, so depth alone is the reason for the refusal.
    for (int i = 0; i < 5000; ++i) text += "</array>";
    text += "</plist>";
    EXPECT_EQ(engine::objectFromPlist(text.data(), text.size(), "deep"), nullptr);
    EXPECT_TRUE(harness_.logged("nested too deeply"));
}

}  // namespace
