/*
 * Exercises the lookups that walk a dotted path through nested dictionaries, and the typed readers
 * built around a single key. Inputs are written as JSON and converted to engine objects, and
 * results are mostly compared as compact JSON, so a row reads as text in and text out. The two
 * tables put valueForKeyPath and arrayForKey through similar inputs, which shows where they differ
 * on arrays and missing keys. The remaining tests cover identity, null arguments, number parsing
 * and printing.
 */
#include "core/keyPaths.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Dictionary* fromJson(const char* json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

// "null" for a null result, else the compact form of what came back.
std::string shown(const engine::Object* object)
{
    // A string comes out in quotes, so an empty string shows as "" and stays distinct from the
    // bare word for a null result.
    return object ? support::compactJson(object) : "null";
}

// Both path tables use this row type, but the same input can expect different results in each,
// since the functions differ.
struct PathCase {
    const char* name;
    const char* json;
    const char* path;
    const char* expected;  // compact JSON, or "null"
};

// How a walk fails depends on where it fails. A last key that is missing, or holds a container,
// gives an empty string; a middle step that cannot be entered gives null. Arrays are entered only
// through their first item: l.item.g.name goes through the first entry of item to "n1" and ignores
// "n2".
const PathCase kValueForKeyPathCases[] = {
    {"ArrayInTheMiddleStandsForItsFirstItem", R"({"a":[{"b":"1"},{"b":"2"}]})", "a.b", R"("1")"},
    {"ArrayOfStringsInTheMiddleGivesNull", R"({"a":["x"]})", "a.b", "null"},
    {"EmptyArrayInTheMiddleGivesNull", R"({"a":[]})", "a.b", "null"},
    {"MissingLastKeyGivesEmptyString", R"({"a":{}})", "a.b", R"("")"},
    {"MissingMiddleKeyGivesNull", "{}", "a.b", "null"},
    {"StringInTheMiddleGivesNull", R"({"a":"s"})", "a.b", "null"},
    {"DictionaryAtTheEndGivesEmptyString", R"({"a":{"b":"1"}})", "a", R"("")"},
    {"ArrayAtTheEndGivesEmptyString", R"({"a":{"b":["x"]}})", "a.b", R"("")"},
    {"ArrayInTheMiddleOfALongerPath", R"({"l":{"item":[{"g":{"name":"n1"}},{"g":{"name":"n2"}}]}})", "l.item.g.name",
     R"("n1")"},
    {"ThreeSteps", R"({"a":{"b":{"c":"z"}}})", "a.b.c", R"("z")"},
    {"OneStep", R"({"state":"1"})", "state", R"("1")"},
};

class KeyPathsValueTest : public testing::TestWithParam<PathCase> {
protected:
    support::Harness harness_;
};

TEST_P(KeyPathsValueTest, ValueForKeyPathFindsTheString)
{
    EXPECT_EQ(shown(valueForKeyPath(fromJson(GetParam().json), GetParam().path)), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const PathCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, KeyPathsValueTest, testing::ValuesIn(kValueForKeyPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here a value that is no array comes back as a list of one, so callers can loop over one or many
// alike. Unlike valueForKeyPath, an array in the middle ends the walk, and a missing last key
// gives null, not an empty result.
const PathCase kArrayForKeyCases[] = {
    {"LoneDictionaryIsWrapped", R"({"a":{"b":{"c":"1"}}})", "a.b", R"([{"c":"1"}])"},
    {"LoneStringIsWrapped", R"({"a":"s"})", "a", R"(["s"])"},
    {"ArrayComesBackAsItIs", R"({"a":["x","y"]})", "a", R"(["x","y"])"},
    {"ArrayInTheMiddleIsNotEntered", R"({"a":[{"b":{}}]})", "a.b", "null"},
    {"MissingLastKeyGivesNull", R"({"a":{}})", "a.b", "null"},
    {"MissingMiddleKeyGivesNull", "{}", "a.b", "null"},
    {"StringInTheMiddleGivesNull", R"({"a":"s"})", "a.b", "null"},
    {"ThreeSteps", R"({"a":{"b":{"c":["x"]}}})", "a.b.c", R"(["x"])"},
};

// The rows are PathCase again, so the PrintTo above names them in the output too.
class KeyPathsArrayTest : public testing::TestWithParam<PathCase> {
protected:
    support::Harness harness_;
};

TEST_P(KeyPathsArrayTest, ArrayForKeyGivesAList)
{
    EXPECT_EQ(shown(arrayForKey(fromJson(GetParam().json), GetParam().path)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, KeyPathsArrayTest, testing::ValuesIn(kArrayForKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class KeyPathsTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(KeyPathsTest, ValueForKeyPathAGivesTheObjectItself)
{
    engine::Dictionary* d = fromJson(R"({"a":{"b":"1"},"list":[{"item":["x","y"]}]})");
    // valueForKeyPath gives an empty string when the path ends at a dictionary; this variant hands
    // over the dictionary.
    EXPECT_EQ(shown(valueForKeyPathA(d, "a")), R"({"b":"1"})");
    // The walk enters the first item of list, then returns the whole item array because it is the
    // last step.
    EXPECT_EQ(shown(valueForKeyPathA(d, "list.item")), R"(["x","y"])");
    // A missing last key is null here, where valueForKeyPath would give an empty string.
    EXPECT_EQ(shown(valueForKeyPathA(d, "a.c")), "null");
    EXPECT_EQ(shown(valueForKeyPathA(d, "a.b.c")), "null");  // a string in the middle ends the walk
    EXPECT_EQ(shown(valueForKeyPathA(d, "list.item.x")), "null");  // so does an array of strings
}

TEST_F(KeyPathsTest, FoundObjectsAreReturnedNotCopied)
{
    engine::Dictionary* d = fromJson(R"({"a":{"b":"1"},"c":["x"]})");
    auto* inner = static_cast<engine::Dictionary*>(d->objectForKey("a"));
    // These compare pointers, not contents. A result belongs to the tree it was found in, so
    // changing it changes the source dictionary.
    EXPECT_EQ(valueForKeyPath(d, "a.b"), inner->objectForKey("b"));
    EXPECT_EQ(arrayForKey(d, "c"), d->objectForKey("c"));
}

TEST_F(KeyPathsTest, NullDictionaryOrPathGivesNull)
{
    engine::Dictionary* d = fromJson(R"({"a":"1"})");
    EXPECT_EQ(valueForKeyPath(nullptr, "a"), nullptr);
    EXPECT_EQ(valueForKeyPath(d, static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(valueForKeyPathA(nullptr, "a"), nullptr);
    EXPECT_EQ(valueForKeyPathA(d, static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(arrayForKey(nullptr, "a"), nullptr);
    EXPECT_EQ(arrayForKey(d, static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(dictForKey(nullptr, "a"), nullptr);
    // An int has no null, so a missing dictionary reads the same as a stored 0.
    EXPECT_EQ(integerForKey(nullptr, "a"), 0);
}

TEST_F(KeyPathsTest, DictForKeyGivesOnlyDictionaries)
{
    engine::Dictionary* d = fromJson(R"({"a":{"b":"1"},"s":"x","l":[{}]})");
    EXPECT_EQ(shown(dictForKey(d, "a")), R"({"b":"1"})");
    EXPECT_EQ(dictForKey(d, "s"), nullptr);
    // The list holds a dictionary, but it is not opened to reach its first item as a path walk
    // would do.
    EXPECT_EQ(dictForKey(d, "l"), nullptr);
    EXPECT_EQ(dictForKey(d, "missing"), nullptr);
}

TEST_F(KeyPathsTest, IntegerForKeyReadsLeadingDigits)
{
    // Reading stops at the first character that cannot continue the number: "42abc" gives 42. A
    // leading space and a minus sign are accepted, so " -7" gives -7, while text without leading
    // digits and a dictionary both give 0.
    engine::Dictionary* d = fromJson(R"({"n":"42abc","neg":" -7","word":"abc","d":{}})");
    EXPECT_EQ(integerForKey(d, "n"), 42);
    EXPECT_EQ(integerForKey(d, "neg"), -7);
    EXPECT_EQ(integerForKey(d, "word"), 0);
    EXPECT_EQ(integerForKey(d, "d"), 0);
    EXPECT_EQ(integerForKey(d, "missing"), 0);
}

TEST_F(KeyPathsTest, RectFromDictReadsMissingSidesAsZero)
{
    EXPECT_EQ(rectFromDict(fromJson(R"({"x":"5","width":"10"})")), engine::Rect(5, 0, 10, 0));
    // "30px" reads as 30 by its leading digits, and a height that is a dictionary counts as 0 like
    // a missing one.
    EXPECT_EQ(rectFromDict(fromJson(R"({"x":"1","y":"2","width":"30px","height":{}})")), engine::Rect(1, 2, 30, 0));
    EXPECT_EQ(rectFromDict(nullptr), engine::Rect(0, 0, 0, 0));
}

TEST_F(KeyPathsTest, PrintCCDictionaryListsTheTopLevel)
{
    // Capturing has to start before the first print; the one capture collects the output of both
    // calls. Only the string shows its value, while nested containers are named by kind without
    // their contents.
    testing::internal::CaptureStdout();
    printCCDictionary(fromJson(R"({"a":"1","b":{"c":"2"},"l":["x"]})"));
    printCCDictionary(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "key = a value = 1\nkey = b is a dictionary\nkey = l is an array\nwtf dict is null\n");
}

}  // namespace
