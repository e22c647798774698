/*
 * Checks how XML text turns into engine dictionaries under two rule sets, mostly by comparing the
 * compact JSON of the result with a string written by hand. Tables of cases feed parameterized
 * suites, while single tests cover parse failures, text encodings, object lifetime, nesting depth
 * and data files. A dictionary from the parser may convert its levels on first read, so several
 * tests deliberately read late: after the parser is gone, after a second parse, or after a change.
 * The lifetime tests compare the live object count before and after, which makes the order of
 * retain, release, drain and count part of what they test. A last suite checks the element
 * counter, which works on plain text.
 */
#include "core/XmlParser.h"

#include "core/gzip_decoder.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// One row shared by the reply-rule, second-rule and lone-leaf tables. The row does not say which
// conversion applies; the suite that reads the table decides that.
struct ConversionCase {
    // Becomes the suffix of the test's name, so it has to be unique within its table and made of
    // characters googletest accepts in a name.
    const char* name;
    const char* xml;
    // Compared as text, so the order of keys counts as well as their values. In the lone-leaf
    // table the word null stands for a null pointer.
    const char* expected;  // compact JSON of the converted dictionary
};

// Converts under the reply rules. A failed parse comes back as a plain sentence that equals none
// of the expected JSON strings, so the comparison fails with a readable reason instead of showing
// an empty dictionary.
std::string convertOld(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return "parse failed";
    return support::compactJson(parser.getDictionary());
}

// The same path as convertOld with the second rule set at its end, so one text can be run through
// both and the shapes compared.
std::string convertNew(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return "parse failed";
    return support::compactJson(parser.getDictionaryNew());
}

// --- Reply rules, on the reply fixtures, through compression as the server sends them -----

struct FixtureCase {
    const char* name;
    // Name of the reply fixture, handed to the harness support code that loads it and compresses
    // it.
    const char* file;
    const char* expected;
};

// Key order matters in each expected string. The two player update rows show the lifting rule:
// with copper and food inside, the playerupdateinfo level stays, but with copper alone that level
// disappears and copper lands beside state. The chat rows show that a list of one is a dictionary
// and a list of two is an array, so readers of a reply have to handle both.
const FixtureCase kReplyFixtureCases[] = {
    {"LeavesAndADictionary", "playerUpdate.xml", R"({"state":"1","playerupdateinfo":{"copper":"100","food":"50"}})"},
    {"SingleLeafIsLiftedIntoTheReply", "playerUpdateSingleLeaf.xml", R"({"state":"1","copper":"100"})"},
    {"TwoChatLogsBecomeAnArray", "chatsTwo.xml",
     R"({"state":"1","chats":{"serverchatlog":{"chatlog":[{"name":"曹操","content":"宁教我负天下人"},)"
     R"({"name":"刘备","content":"勿以善小而不为"}]}}})"},
    {"OneChatLogStaysADictionary", "chatsOne.xml",
     R"({"state":"1","chats":{"serverchatlog":{"chatlog":{"name":"孙权","content":"生子当如孙仲谋"}}}})"},
    {"RepeatedLeavesBecomeAnArray", "repeatedLeaves.xml", R"({"state":"1","id":["3","4","5"]})"},
    {"OnlyChildOfResultsKeepsTheResultsLevel", "singleChildResults.xml",
     R"({"results":{"player":{"name":"关羽","level":"30"}}})"},
    {"ListOfSingleLeafItemsKeepsEveryItem", "listOfSingleLeafItems.xml",
     R"({"state":"1","list":{"item":[{"id":"1"},{"id":"2"},{"id":"3"}]}})"},
    {"SecondRuleSetFileUnderReplyRules", "question.xml",
     R"({"state":"1","id":"7","answer":[{"text":"桃园","right":"1"},{"text":"赤壁","right":"0"}],"choice":["3","4"]})"},
    {"NestedListsOfDictionaries", "generals.xml",
     R"({"state":"1","flag":"1","page":{"total":"2","generals":{"general":[)"
     R"({"id":"101","name":"张飞","level":"12","equips":{"equip":[)"
     R"({"id":"5","name":"<font color='#44AB66'>丈八蛇矛</font>"},{"id":"6","name":"皮甲"}]}},)"
     R"({"id":"102","name":"赵云","level":"15","equips":{"equip":{"id":"7","name":"青釭剑"}}}]}},)"
     R"("playerupdateinfo":{"copper":"1200","food":"300"}})"},
};

// Runs each fixture through compression and back before parsing. The helper returns its text
// through a pointer because the ASSERT macros leave the function with a bare return, which
// compiles only in a void function.
class XmlParserReplyFixtureTest : public testing::TestWithParam<FixtureCase> {
protected:
    // The fixture as the server sends it, inflated, its three-byte prefix dropped.
    void inflateFixture(std::string* xml)
    {
        const std::string body = support::gzipReplyFixture(GetParam().file);
        // An empty body is taken to mean that the fixture was not found, and stopping here names
        // the file before the decoder gets a chance to fail on it.
        ASSERT_FALSE(body.empty()) << "missing fixture " << GetParam().file;
        std::string inflated;
        gzip_decoder decoder(1024);
        ASSERT_TRUE(decoder.ungzip(body.data(), body.size(), inflated));
        // substr(3) throws for a text shorter than three bytes and gives an empty one at exactly
        // three, so the length is asserted before the prefix is cut.
        ASSERT_GT(inflated.size(), 3u);
        *xml = inflated.substr(3);
    }

    // A member, so it is built before the test body starts and destroyed after the body's locals,
    // the parser among them.
    support::Harness harness_;
};

TEST_P(XmlParserReplyFixtureTest, CompressedReplyConverts)
{
    std::string xml;
    // A fatal failure inside the helper ends only the helper. Without this wrapper the test would
    // go on and parse an empty string, hiding the real cause behind a second failure.
    ASSERT_NO_FATAL_FAILURE(inflateFixture(&xml));
    EXPECT_EQ(convertOld(xml), GetParam().expected);
}

// The client hands its inflated text over, to be parsed in place: the same dictionary.
TEST_P(XmlParserReplyFixtureTest, HandedOverReplyConverts)
{
    std::string inflated;
    ASSERT_NO_FATAL_FAILURE(inflateFixture(&inflated));
    XmlParser parser;
    // The move hands the buffer to the parser, so the local string must not be read afterwards.
    // The expected value comes from the row instead.
    ASSERT_TRUE(parser.parse(std::move(inflated)));
    EXPECT_EQ(support::compactJson(parser.getDictionary()), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const FixtureCase& row, std::ostream* out)
{
    *out << row.name;
}

// The lambda replaces googletest's running index with the row's name, so a test keeps its name
// when rows are added or reordered.
INSTANTIATE_TEST_SUITE_P(Replies, XmlParserReplyFixtureTest, testing::ValuesIn(kReplyFixtureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Reply rules, edge cases ------------------------------------------------------------------

const ConversionCase kReplyRuleCases[] = {
    {"NoResultsElementGivesAnEmptyDictionary", "<reply><state>1</state></reply>", "{}"},
    {"EmptyResultsGivesTheResultsKey", "<results/>", R"({"results":""})"},
    {"EmptyElementGivesEmptyString", "<results><state>1</state><message></message></results>",
     R"({"state":"1","message":""})"},
    {"SelfClosingElementGivesEmptyString", "<results><state>1</state><message/></results>",
     R"({"state":"1","message":""})"},
    {"TextAndCdataAreJoined", "<results><state>1</state><msg>ab<![CDATA[<c>]]></msg></results>",
     R"({"state":"1","msg":"ab<c>"})"},
    {"JoinedTextSkipsElementChildren", "<results><state>1</state><msg>a<b>x</b>c</msg></results>",
     R"({"state":"1","msg":"ac"})"},
    {"AttributesNeverAppear", R"(<results><state code="7">1</state><flag kind="x"/></results>)",
     R"({"state":"1","flag":""})"},
    {"FirstOccurrenceDecidesTheItemShape", "<results><id>3</id><id><x>1</x></id><id>5</id></results>",
     R"({"id":["3","","5"]})"},
    {"RepeatedDictionariesBecomeAnArray",
     "<results><state>1</state><item><a>1</a><b>2</b></item><item><a>3</a><b>4</b></item></results>",
     R"({"state":"1","item":[{"a":"1","b":"2"},{"a":"3","b":"4"}]})"},
    {"TwoSingleLeafItemsAmongSiblingsKeepBoth",
     "<results><state>1</state><item><id>1</id></item><item><id>2</id></item></results>",
     R"({"state":"1","item":[{"id":"1"},{"id":"2"}]})"},
    {"ListWithOneSingleLeafItem", "<results><state>1</state><list><item><id>1</id></item></list></results>",
     R"({"state":"1","list":{"item":{"id":"1"}}})"},
    {"LiftThatWouldOverwriteKeepsTheLevel", "<results><id>9</id><wrap><id>1</id></wrap></results>",
     R"({"id":"9","wrap":{"id":"1"}})"},
    {"TextBetweenElementsGivesNoKey", "<results>x<state>1</state>y<flag>2</flag></results>",
     R"({"state":"1","flag":"2"})"},
    {"ReferencesAreExpanded", "<results><state>1</state><msg>a &amp; b &lt;c&gt; &#x4E00;</msg></results>",
     R"({"state":"1","msg":"a & b <c> 一"})"},
    {"CommentsAndWhiteSpaceAreDropped",
     "<?xml version=\"1.0\"?><!-- c --><results>\n  <state>1</state>\n  <!-- d -->\n  <flag>0</flag>\n</results>",
     R"({"state":"1","flag":"0"})"},
};

// Has its own class although other suites use the same row type: a parameterized test runs over
// every table instantiated for its fixture class, so sharing one would run these rows under the
// wrong rules.
class XmlParserReplyRuleTest : public testing::TestWithParam<ConversionCase> {
protected:
    support::Harness harness_;
};

TEST_P(XmlParserReplyRuleTest, ConvertsToTheExpectedShape)
{
    // Two rows worth tracing. For ids 3, an element holding x, and 5, the first id is a leaf, so
    // all three are read as text and the middle one, having no text of its own, gives an empty
    // string. For an id of 9 beside a wrap holding id 1, lifting the inner id would overwrite the
    // 9, so wrap keeps its level.
    EXPECT_EQ(convertOld(GetParam().xml), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const ConversionCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserReplyRuleTest, testing::ValuesIn(kReplyRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Second rule set ----------------------------------------------------------------------------

const ConversionCase kSecondRuleCases[] = {
    {"RepeatedLeavesBecomeAnArrayAtOnce", "<results><id>3</id><id>4</id></results>", R"({"id":["3","4"]})"},
    {"RepeatedDictionaries", "<results><item><a>1</a><b>2</b></item><item><a>3</a><b>4</b></item></results>",
     R"({"item":[{"a":"1","b":"2"},{"a":"3","b":"4"}]})"},
    {"SingleLeafChildKeepsItsLevel", "<results><state>1</state><x><id>7</id></x></results>",
     R"({"state":"1","x":{"id":"7"}})"},
    {"ArraysUnderAnOnlyChildAreWrapped", "<results><list><q><a>1</a></q><q><a>2</a></q></list></results>",
     R"({"results":{"list":{"q":[{"a":"1"},{"a":"2"}]}}})"},
    {"EveryRepeatedNameUnderAnOnlyChildIsKept", "<results><list><q>1</q><q>2</q><r>3</r><r>4</r></list></results>",
     R"({"results":{"list":{"q":["1","2"],"r":["3","4"]}}})"},
    {"NamesOnceAndRepeatedInOrderOfFirstAppearance",
     "<results><state>1</state><id>3</id><name>a</name><id>4</id></results>",
     R"({"state":"1","id":["3","4"],"name":"a"})"},
    {"TextBetweenElementsGivesNoKey", "<results>x<id>3</id>y<id>4</id>z</results>", R"({"id":["3","4"]})"},
    {"TextAndCdataAreJoined", "<results><state>1</state><msg>ab<![CDATA[<c>]]></msg></results>",
     R"({"state":"1","msg":"ab<c>"})"},
    {"NoResultsElementGivesAnEmptyDictionary", "<reply><id>3</id></reply>", "{}"},
};

// Kept apart from the reply-rule fixture so that its table meets convertNew alone. Several rows
// reuse texts of the reply table to show where the two rule sets agree.
class XmlParserSecondRuleTest : public testing::TestWithParam<ConversionCase> {
protected:
    support::Harness harness_;
};

TEST_P(XmlParserSecondRuleTest, ConvertsToTheExpectedShape)
{
    // The rule that differs most: a list that is the only child of results and holds repeated q
    // elements comes out as results, then list, then the q array. With a sibling such as state
    // beside it, a level is kept under its own name without the extra results key.
    EXPECT_EQ(convertNew(GetParam().xml), GetParam().expected);
}

// The prefix Cases also appears in other suites; the fixture class name that follows it keeps the
// full test names distinct.
INSTANTIATE_TEST_SUITE_P(Cases, XmlParserSecondRuleTest, testing::ValuesIn(kSecondRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Parsing and data files -----------------------------------------------------------------------

class XmlParserTest : public testing::Test {
protected:
    // Also used directly by these tests, to look up logged messages, to clear the log and to drain
    // objects that nothing retains.
    support::Harness harness_;
};

TEST_F(XmlParserTest, SecondRuleSetOnTheQuestionFixture)
{
    // The reply rules lift the lone id out of question and put it at the top, as the fixture table
    // above expects. Here question keeps its level, so callers of the two conversions find the
    // same id under different paths.
    EXPECT_EQ(convertNew(support::replyFixtureText("question.xml")),
              R"({"state":"1","question":{"id":"7"},"answer":[{"text":"桃园","right":"1"},)"
              R"({"text":"赤壁","right":"0"}],"choice":["3","4"]})");
}

// The rule sets also serve nodes that callers find in a document of their own.
TEST_F(XmlParserTest, RuleSetsConvertANodeGivenFromOutside)
{
    // Nodes are handles into this document and own nothing, so it has to outlive data and the
    // conversions made from it.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<data><state>1</state><list><id>3</id><id>4</id></list>"
                                     "<only><inner><q>1</q><q>2</q></inner></only></data>"));
    const pugi::xml_node data = document.child("data");
    XmlParser parser;

    engine::Dictionary* old = engine::Dictionary::create();
    // One call covers three shapes: a plain leaf, a list with siblings, and an only child with an
    // array below it. None of them is lifted, since no level here holds just a single leaf.
    parser.setDictOld(old, data);
    EXPECT_EQ(support::compactJson(old),
              R"({"state":"1","list":{"id":["3","4"]},"only":{"inner":{"q":["1","2"]}}})");

    // "list" has siblings, so its repeated ids land in the target directly.
    engine::Dictionary* list = engine::Dictionary::create();
    parser.setDict(list, data.child("list"));
    EXPECT_EQ(support::compactJson(list), R"({"id":["3","4"]})");

    // "inner" is an only child, so its array is wrapped under its own name.
    engine::Dictionary* inner = engine::Dictionary::create();
    parser.setDict(inner, data.child("only").child("inner"));
    EXPECT_EQ(support::compactJson(inner), R"({"inner":{"q":["1","2"]}})");
}

TEST_F(XmlParserTest, MalformedTextFailsAndLeavesTheParserEmpty)
{
    XmlParser parser;
    // The good parse comes first on purpose. It gives the parser content that the failed parse
    // below must drop; otherwise the last two checks would still see state 1 from this reply.
    ASSERT_TRUE(parser.parse("<results><state>1</state></results>"));
    EXPECT_FALSE(parser.parse("<results><state>1</results>"));
    EXPECT_TRUE(harness_.logged("xml: not well formed"));
    EXPECT_EQ(support::compactJson(parser.getDictionary()), "{}");
    EXPECT_EQ(support::compactJson(parser.getDictionaryNew()), "{}");
}

TEST_F(XmlParserTest, EmptyAndNullTextsDoNotParse)
{
    XmlParser parser;
    EXPECT_FALSE(parser.parse(""));
    // The cast makes the argument a typed null C string, so the call covers the pointer form of
    // parse.
    EXPECT_FALSE(parser.parse(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(harness_.logged("xml: nothing to parse"));
    EXPECT_EQ(support::compactJson(parser.getDictionary()), "{}");
}

TEST_F(XmlParserTest, UnparsedParserGivesAnEmptyDictionary)
{
    XmlParser parser;
    engine::Dictionary* dictionary = parser.getDictionary();
    // An unparsed parser yields an empty dictionary and not null, so callers may read from the
    // result without a check. dictFromXml, tested further down, differs: it returns null on
    // failure.
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->count(), 0u);
}

TEST_F(XmlParserTest, ParseCopiesTheText)
{
    std::string text = "<results><state>1</state><flag>2</flag></results>";
    XmlParser parser;
    ASSERT_TRUE(parser.parse(text));
    // Overwrites the characters without changing the length. If the parser had kept a view of the
    // caller's buffer, the conversion below would read a run of x in place of the reply.
    text.assign(text.size(), 'x');
    EXPECT_EQ(support::compactJson(parser.getDictionary()), R"({"state":"1","flag":"2"})");
}

// Text in another encoding is converted by the library into a buffer of its own, which the
// parser must keep for the conversion.
TEST_F(XmlParserTest, Utf16TextWithItsMarkConverts)
{
    const std::string utf8 = "<results><state>1</state><name>赤壁</name></results>";
    std::string utf16 = "\xFF\xFE";  // little-endian byte order mark
    // Recodes the literal as UTF-16, low byte first to match the mark. It handles one-byte and
    // three-byte sequences, which is all the literal contains; text with two-byte or four-byte
    // characters would need more branches.
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        unsigned code = lead;
        size_t length = 1;
        if (lead >= 0xE0) {
            // Joins four bits of the lead byte and six of each byte that follows. For 赤, stored as
            // E8 B5 A4, that is 8000 + 0D40 + 24 = 8D64 in hexadecimal, written below as 64 and
            // then 8D.
            code = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                   (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            length = 3;
        }
        utf16 += static_cast<char>(code & 0xFF);
        utf16 += static_cast<char>(code >> 8);
        i += length;
    }
    XmlParser parser;
    // The text has to go in as a std::string with its length. Each ASCII character has a zero high
    // byte, so read as a C string it would end right after the first angle bracket.
    ASSERT_TRUE(parser.parse(utf16));
    EXPECT_EQ(support::compactJson(parser.getDictionary()), R"({"state":"1","name":"赤壁"})");
}

// The lone leaf of an element under "results", which the reply rules lift out of it.
const ConversionCase kOnlyLeafCases[] = {
    {"OneLeaf", "<results><state>1</state><update><copper>100</copper></update></results>", R"({"copper":"100"})"},
    {"OneEmptyLeaf", "<results><update><copper/></update></results>", R"({"copper":""})"},
    {"OneCdataLeaf", "<results><update><name><![CDATA[<b>x</b>]]></name></update></results>",
     R"({"name":"<b>x</b>"})"},
    {"FirstOfTwoHoldersCounts", "<results><update><a>1</a></update><update><b>2</b><c>3</c></update></results>",
     R"({"a":"1"})"},
    {"TwoLeaves", "<results><update><copper>100</copper><food>5</food></update></results>", "null"},
    {"LeafThatHoldsAnElement", "<results><update><copper><v>1</v></copper></update></results>", "null"},
    {"TextInsteadOfALeaf", "<results><update>100</update></results>", "null"},
    {"EmptyHolder", "<results><update/></results>", "null"},
    {"NoHolder", "<results><state>1</state></results>", "null"},
    {"HolderDeeperThanTheTopLevel", "<results><page><update><copper>1</copper></update></page></results>", "null"},
    {"NoResults", "<reply><update><copper>100</copper></update></reply>", "null"},
};

// Rows cover both outcomes of the lookup, a dictionary with one entry and a null pointer.
class XmlParserOnlyLeafTest : public testing::TestWithParam<ConversionCase> {
protected:
    support::Harness harness_;
};

TEST_P(XmlParserOnlyLeafTest, GivesTheLoneLeafOrNull)
{
    XmlParser parser;
    ASSERT_TRUE(parser.parse(std::string(GetParam().xml)));
    // The holder is looked for directly under results and only its first occurrence counts: an
    // update holding a, followed by one holding b and c, gives a. Two leaves, bare text, or a leaf
    // with an element inside give null.
    engine::Dictionary* leaf = parser.getOnlyLeafOf("update");
    // Null is turned into the word the table uses, so one column can state both outcomes and a
    // null pointer never reaches compactJson.
    EXPECT_EQ(leaf ? support::compactJson(leaf) : std::string("null"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlParserOnlyLeafTest, testing::ValuesIn(kOnlyLeafCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dictionary is first read after the inner block has destroyed the parser, so it must itself
// hold on to whatever it still needs for converting. No drain runs in between, which is why the
// raw pointer needs no retain.
TEST_F(XmlParserTest, DictionariesOutliveTheParser)
{
    engine::Dictionary* dictionary = nullptr;
    {
        XmlParser parser;
        ASSERT_TRUE(parser.parse("<results><state>1</state><flag>2</flag></results>"));
        dictionary = parser.getDictionary();
    }
    EXPECT_EQ(support::compactJson(dictionary), R"({"state":"1","flag":"2"})");
}

TEST_F(XmlParserTest, ValueKeptAfterItsReplyIsReleasedStaysReadable)
{
    // Taken before any object of the test exists, so the same number at the end means that the
    // whole reply has been freed.
    const long before = engine::Object::liveCount();
    engine::Ref<engine::Dictionary> player;
    {
        XmlParser parser;
        ASSERT_TRUE(parser.parse("<results><state>1</state><player><name>关羽</name><level>30</level></player>"
                                 "<flag>2</flag></results>"));
        // Keeps one value of the reply and not the reply itself. The Ref is what carries the value
        // through the drain below.
        player = engine::objectAs<engine::Dictionary>(parser.getDictionary()->objectForKey("player"));
        ASSERT_TRUE(player);
    }
    // Lets go of the rest of the reply. The value is read for the first time after this, so its
    // content must not depend on its parent.
    harness_.drain();
    EXPECT_EQ(support::compactJson(player), R"({"name":"关羽","level":"30"})");
    // Replacing a key keeps its place while a new key goes to the end, so the JSON below reads
    // name, level, kingdom.
    player->setObject(engine::String::create("31"), "level");
    player->setObject(engine::String::create("蜀"), "kingdom");
    EXPECT_EQ(support::compactJson(player), R"({"name":"关羽","level":"31","kingdom":"蜀"})");
    // The Ref must give up its reference before the last drain and count, or the kept dictionary
    // would still be counted as live.
    player.reset();
    harness_.drain();
    EXPECT_EQ(engine::Object::liveCount(), before);
}

TEST_F(XmlParserTest, ReplyConvertedOnAWorkerIsReleasedHere)
{
    const long before = engine::Object::liveCount();
    std::string xml = "<results><state>1</state><rows>";
    for (int i = 0; i < 3000; ++i) xml += "<row><id>" + std::to_string(i) + "</id><name>行" + std::to_string(i) + "</name></row>";
    xml += "</rows></results>";
    engine::Dictionary* reply = nullptr;
    // The worker makes no assertions. If the parse fails it returns with reply still null, and the
    // check after the join reports that on the test's own thread.
    std::thread worker([&] {
        XmlParser parser;
        if (!parser.parse(xml)) return;
        reply = parser.getDictionary();
        reply->retain();  // handed over: kept past the drain below
    });
    // The join comes before any use of reply: it ends the worker and makes its writes, including
    // the one to the captured pointer, visible here.
    worker.join();
    ASSERT_NE(reply, nullptr);
    harness_.drain();
    // The row level is first read here, on a different thread from the one that parsed. The rows
    // are numbered from 0, so the last of 3000 has the id 2999.
    auto* rows = engine::objectAs<engine::Array>(
        engine::objectAs<engine::Dictionary>(reply->objectForKey("rows"))->objectForKey("row"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 3000u);
    EXPECT_EQ(support::compactJson(rows->lastObject()), R"({"id":"2999","name":"行2999"})");
    // Balances the worker's retain. No drain follows before the count, so this release alone has
    // to free the tree, including the levels made by the reads above.
    reply->release();
    EXPECT_EQ(engine::Object::liveCount(), before);
}

// --- Levels converted when first read -----------------------------------------------------

// The first difference between two converted values, by path; empty when they are the same
// tree: same kinds, same keys in the same order, same texts.
std::string firstDifference(engine::Object* got, engine::Object* expected, const std::string& path)
{
    // The expected value decides which kind is required, and the other value is then checked
    // against it. Both trees are walked together, and the first mismatch travels back up through
    // the recursion as a path.
    if (auto* want = engine::objectAs<engine::Dictionary>(expected)) {
        auto* have = engine::objectAs<engine::Dictionary>(got);
        if (!have) return path + ": not a dictionary";
        if (have->keyKind() != want->keyKind()) return path + ": key kind";
        if (have->count() != want->count()) return path + ": count";
        // The counts were found equal above, so this iterator can advance in step with the loop
        // without passing the end. Comparing by position, not by lookup, is what makes a different
        // key order show up.
        auto at = have->begin();
        for (const engine::DictElement& element : *want) {
            if (at->getStrKey() != element.getStrKey() || at->getIntKey() != element.getIntKey()) {
                return path + ": key " + at->getStrKey() + " for " + element.getStrKey();
            }
            // Each step extends the path by a slash and the key, and the array branch by an index
            // in brackets. A wrong id in the second item would be reported as /item[1]/id: text.
            std::string difference = firstDifference(at->getObject(), element.getObject(), path + "/" + element.getStrKey());
            if (!difference.empty()) return difference;
            ++at;
        }
        return "";
    }
    if (auto* want = engine::objectAs<engine::Array>(expected)) {
        auto* have = engine::objectAs<engine::Array>(got);
        if (!have) return path + ": not an array";
        if (have->count() != want->count()) return path + ": count";
        for (unsigned i = 0; i < want->count(); ++i) {
            std::string difference = firstDifference(have->objectAtIndex(i), want->objectAtIndex(i),
                                                     path + "[" + std::to_string(i) + "]");
            if (!difference.empty()) return difference;
        }
        return "";
    }
    auto* want = engine::objectAs<engine::String>(expected);
    auto* have = engine::objectAs<engine::String>(got);
    // Anything that is neither dictionary nor array must be a string on both sides. A null on
    // either side ends here too and is reported, not skipped.
    if (!want || !have) return path + ": not a string";
    // Wrapping one side in std::string makes this compare characters; two bare C strings would be
    // compared by address.
    return want->getCString() == std::string(have->getCString()) ? "" : path + ": text";
}

// Both rule sets, read level by level and converted at once, on one text.
void expectSameBothWays(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return;  // a fixture that does not parse converts to nothing either way
    // The first argument converts its levels as the walk reaches them, and the second was
    // converted whole. An empty result means that both ways built the same tree.
    EXPECT_EQ(firstDifference(parser.getDictionary(), parser.getDictionaryAtOnce(), ""), "");
    EXPECT_EQ(firstDifference(parser.getDictionaryNew(), parser.getDictionaryNewAtOnce(), ""), "");
}

TEST_F(XmlParserTest, EveryFixtureReadLevelByLevelEqualsTheWholeConversion)
{
    namespace fs = std::filesystem;
    // Counted so that the test cannot pass by finding nothing. With a wrong root or a filter that
    // matches no file the loop would make no comparison, and the check on the total then fails.
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(support::Harness::fixtureRoot())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        // Binary mode keeps the bytes as stored, with no line-end translation, so encodings and
        // marks reach the parser unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Adds the file's path to a failure, since the differences reported below name only the
        // place within the tree.
        SCOPED_TRACE(entry.path().string());
        expectSameBothWays(xml);
        ++files;
    }
    EXPECT_GT(files, 100);
}

// Shapes where one rule reads a level it has just made, or where an item may stand for its value.
const char* const kLevelShapes[] = {
    "<results><a><b><c><d>1</d></c><b>2</b></b></a></results>",
    "<results><a><b><c><d>1</d></c></b></a><a><b>3</b></a></results>",
    "<results><list><item>t<item>1</item></item><item>u<item>2</item></item></list><x/></results>",
    "<results><list><item><item>1</item><item>2</item></item><item><y>3</y><y>4</y></item></list><x/></results>",
    "<results><list><item/><item>2</item><item><z><w>1</w></z></item></list><n>1</n></results>",
    "<results><only><list><item><a>1</a><b>2</b></item><item><a>3</a></item></list></only></results>",
    "<results><p><q>1</q></p><p><q>2</q></p><p><r><s>3</s></r></p></results>",
    "<results>x<a>1</a>y<a>2</a><a><b>3</b>z</a></results>",
};

TEST_F(XmlParserTest, OddShapesReadLevelByLevelEqualTheWholeConversion)
{
    for (const char* xml : kLevelShapes) {
        SCOPED_TRACE(xml);
        expectSameBothWays(xml);
    }
}

TEST_F(XmlParserTest, UnreadLevelKeptPastAnotherParseHoldsItsOwnReply)
{
    const long before = engine::Object::liveCount();
    engine::Ref<engine::Dictionary> player;
    {
        XmlParser parser;
        ASSERT_TRUE(parser.parse("<results><state>1</state><player><name>关羽</name><level>30</level></player></results>"));
        // Fetches player without looking inside it, so its own level is still unread when the
        // parser moves on to another text.
        player = engine::objectAs<engine::Dictionary>(parser.getDictionary()->objectForKey("player"));
        ASSERT_TRUE(player);
        // Replaces the parser's content while the first reply's player is still held. That player
        // must keep its own source alive, and must not start reading from this second text.
        ASSERT_TRUE(parser.parse("<results><player><name>张飞</name></player></results>"));
        EXPECT_EQ(support::compactJson(parser.getDictionary()), R"({"results":{"player":{"name":"张飞"}}})");
    }
    harness_.drain();
    EXPECT_EQ(support::compactJson(player), R"({"name":"关羽","level":"30"})");
    player.reset();
    // Checked right after the reset with no drain in between, so dropping the last Ref has to free
    // the level along with whatever it kept for converting.
    EXPECT_EQ(engine::Object::liveCount(), before);
}

TEST_F(XmlParserTest, LevelChangedBeforeItIsReadKeepsTheChangeAfterItsContent)
{
    XmlParser parser;
    ASSERT_TRUE(parser.parse("<results><state>1</state><flag>2</flag></results>"));
    engine::Dictionary* reply = parser.getDictionary();
    // Both changes happen before anything is read. The original content must still count as older:
    // state takes the new value in its first place, flag stays, and extra comes last.
    reply->setObject(engine::String::create("9"), "state");
    reply->setObject(engine::String::create("x"), "extra");
    EXPECT_EQ(support::compactJson(reply), R"({"state":"9","flag":"2","extra":"x"})");
    engine::Dictionary* emptied = parser.getDictionary();
    // Emptying an unread level must also cancel its pending content, or the count below would
    // bring state and flag back.
    emptied->removeAllObjects();
    EXPECT_EQ(emptied->count(), 0u);
    // Copying an unread dictionary has to convert it first; a copy of the bare, still empty
    // container would give no keys.
    EXPECT_EQ(support::compactJson(engine::Dictionary::createWithDictionary(parser.getDictionary())),
              R"({"state":"1","flag":"2"})");
}

// `levels` nested <a> elements around a text, under "results".
std::string nestedReply(int levels)
{
    // The state leaf gives results a second child, so the nested part is not an only child and a
    // converted reply has exactly two keys, state and a.
    std::string xml = "<results><state>1</state>";
    for (int i = 0; i < levels; ++i) xml += "<a>";
    xml += "x";
    for (int i = 0; i < levels; ++i) xml += "</a>";
    return xml + "</results>";
}

TEST_F(XmlParserTest, NestingDeeperThanTheLimitIsRefused)
{
    XmlParser parser;
    // The text inside 255 elements lies 256 levels below "results": the deepest allowed.
    EXPECT_TRUE(parser.parse(nestedReply(255)));
    // Checked before the refused parse, because the log keeps its lines and the next call adds
    // this very message.
    EXPECT_FALSE(harness_.logged("xml: elements nested too deeply"));
    // One element more: 256 elements plus the text inside them make the 257 levels that the
    // message reports.
    EXPECT_FALSE(parser.parse(nestedReply(256)));
    EXPECT_TRUE(harness_.logged("xml: elements nested too deeply (257 levels)"));
}

TEST_F(XmlParserTest, NodeFromOutsideAtTheDepthLimitIsConverted)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(nestedReply(255).c_str()));
    XmlParser parser;
    engine::Dictionary* target = engine::Dictionary::create();
    parser.setDictOld(target, document.child("results"));
    // The two keys are state and the outermost a, so the node was converted and not refused. The
    // text lies at level 256, the deepest allowed.
    EXPECT_EQ(target->count(), 2u);
    EXPECT_FALSE(harness_.logged("xml: elements nested too deeply"));
}

// Before the limit held here, 100,000 levels overflowed the stack in the recursive conversion.
TEST_F(XmlParserTest, NodeFromOutsideNestedTooDeeplyLeavesTheTargetAsItWas)
{
    // The first value is one past the limit and shows exactly where refusal begins; the second is
    // deep enough to need the check made before any recursion.
    for (int levels : {256, 100000}) {
        SCOPED_TRACE(levels);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(nestedReply(levels).c_str()));
        XmlParser parser;
        engine::Dictionary* old = engine::Dictionary::create();
        parser.setDictOld(old, document.child("results"));
        engine::Dictionary* second = engine::Dictionary::create();
        parser.setDict(second, document.child("results"));
        EXPECT_EQ(old->count(), 0u);
        EXPECT_EQ(second->count(), 0u);
        // One line from each rule set. The exact number also shows that the refusal is reported
        // once per call and not once per level.
        EXPECT_EQ(harness_.logLines().size(), 2u);
        EXPECT_TRUE(harness_.logged("xml: elements nested too deeply (" + std::to_string(levels + 1) +
                                    " levels below <results>)"));
        // Without this the second round would start with two lines already logged and find four
        // where two are expected.
        harness_.clearLog();
    }
}

TEST_F(XmlParserTest, DictFromXmlReadsADataFileByItsResourceName)
{
    engine::Dictionary* units = dictFromXml("xml/units.xml");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(support::compactJson(units), R"({"unit":[{"id":"1","name":"步兵"},{"id":"2","name":"骑兵"}]})");
}

TEST_F(XmlParserTest, DictFromXmlGivesNullForAMissingFile)
{
    // Returns null and not an empty dictionary, so callers can tell a missing file from one
    // without content and have to check before reading.
    EXPECT_EQ(dictFromXml("xml/missing.xml"), nullptr);
    EXPECT_TRUE(harness_.logged("xml: data file cannot be read (xml/missing.xml)"));
}

TEST_F(XmlParserTest, DictFromXmlGivesNullForAMalformedFile)
{
    EXPECT_EQ(dictFromXml("xml/broken.xml"), nullptr);
    // A file that is found but does not parse also gives null. The separate message, with the name
    // as the caller passed it, is what tells the two failures apart.
    EXPECT_TRUE(harness_.logged("xml: data file does not parse (xml/broken.xml)"));
}

}  // namespace

namespace {

// One text with its exact number of elements, from which the test derives both limits it tries.
struct ElementCountCase {
    const char* name;
    const char* xml;
    size_t elements;  // the count worked out by hand
};

// Start tags and empty-element tags count once each, so results, a and b make 3. In the unclosed
// comment row, b and c follow a comment that never ends, which leaves results and a, hence 2.
const ElementCountCase kElementCountCases[] = {
    {"StartAndEmptyTagsCount", "<results><a>1</a><b/></results>", 3},
    {"DeclarationAndEndTagsDoNot", "<?xml version=\"1.0\"?><results></results>", 1},
    {"MarkupInsideCommentsDoesNot", "<results><!-- <a/><b/> --><c/></results>", 2},
    {"MarkupInsideCdataDoesNot", "<results><n><![CDATA[<font color='red'>x</font>]]></n></results>", 2},
    {"UnclosedCommentEndsTheCount", "<results><a/><!-- <b/><c/>", 2},
    {"EmptyText", "", 0},
};

class XmlElementCountTest : public testing::TestWithParam<ElementCountCase> {};

// Two calls pin the count from both sides: the limit must not be exceeded at the exact number, and
// must be exceeded at one less. For 3 elements that is false at 3 and true at 2.
TEST_P(XmlElementCountTest, CountsOnlyElementsAndStopsPastTheLimit)
{
    const ElementCountCase& row = GetParam();
    EXPECT_FALSE(xmlElementsExceed(row.xml, row.elements));
    // With no elements, subtracting one would wrap around to the largest size_t, a limit that no
    // text exceeds, so the second check applies to nonzero counts only.
    if (row.elements > 0) {
        EXPECT_TRUE(xmlElementsExceed(row.xml, row.elements - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlElementCountTest, testing::ValuesIn(kElementCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
