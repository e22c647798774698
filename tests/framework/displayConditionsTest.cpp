/*
 * Checks how display conditions are read and judged. appendConditionRecords turns a
 * comma-separated text into an array of records, conditionsHold weighs that array against a data
 * dictionary with the player record as a fallback, and keysExistAsRequired looks at key presence
 * in the data alone. Most rules are rows of tables run by parameterized tests, so a new rule is
 * usually a new row. Player data goes in through the WKPlayerDataManager singleton, which is state
 * shared beyond a single test. leadingNumber is tested apart from the rest, on plain texts.
 */
#include "framework/displayConditions.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using frameworktest::dictFromJson;

// The player record's raw dictionary, as the login fill keeps it.
void setPlayerRecord(const char* playerJson)
{
    // The text is spliced in unescaped, so it must be a valid, non-null JSON value: {"vip":"3"}
    // becomes {"player":{"vip":"3"}}.
    std::string reply = std::string("{\"player\":") + playerJson + "}";
    // The dictionary passed on is the whole reply, with the "player" wrapper still around the
    // record.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(reply.c_str()));
}

// The comparison is between strings, so the expected text has to match compactJson in spacing and
// key order too.
struct ParseCase {
    const char* name;
    const char* text;
    const char* records;  // compact JSON of the records
};

// Operators other than "=" add a third entry named after the operator, with the value "1"; plain
// equality has none. "a>=b=c" splits at ">=" and keeps "b=c" as its value, while "a=b=c" offers
// two equal signs and becomes {}. An empty record holds the place of a malformed item, so "a=1,,"
// gives three records.
const ParseCase kParseCases[] = {
    {"Equality", "state=done", R"([{"key":"state","value":"done"}])"},
    {"NotEqual", "vip!=0", R"([{"key":"vip","value":"0","!=":"1"}])"},
    {"AtLeastIsNotAnEqualityOfLevelGreater", "level>=10", R"([{"key":"level","value":"10",">=":"1"}])"},
    {"AtMost", "level<=20", R"([{"key":"level","value":"20","<=":"1"}])"},
    {"TwoItems", "a=1,b<=2", R"([{"key":"a","value":"1"},{"key":"b","value":"2","<=":"1"}])"},
    {"SpacesBelongToKeysAndValues", " a = 1", R"([{"key":" a ","value":" 1"}])"},
    {"KeyPath", "player.nation=wei", R"([{"key":"player.nation","value":"wei"}])"},
    {"EmptyValue", "a=", R"([{"key":"a","value":""}])"},
    {"ValueHoldingAnEqualSign", "a>=b=c", R"([{"key":"a","value":"b=c",">=":"1"}])"},
    {"NoOperatorGivesAnEmptyRecord", "a=1,b", R"([{"key":"a","value":"1"},{}])"},
    {"TwoEqualSignsGiveAnEmptyRecord", "a=b=c", R"([{}])"},
    {"ConsecutiveCommasGiveEmptyRecords", "a=1,,", R"([{"key":"a","value":"1"},{},{}])"},
    {"EmptyText", "", R"([{}])"},
};

class displayConditionsParseTest : public testing::TestWithParam<ParseCase> {
protected:
    support::Harness harness_;
};

TEST_P(displayConditionsParseTest, ItemsBecomeRecordsInOrder)
{
    engine::Array* records = engine::Array::create();
    appendConditionRecords(records, GetParam().text);
    EXPECT_EQ(support::compactJson(records), GetParam().records);
}

// Each row's name becomes part of the test name, so gtest needs it unique within its table and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Texts, displayConditionsParseTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The conditions are given as text and parsed first, so a row can fail through the parser as well
// as through the evaluation.
struct EvaluateCase {
    const char* name;
    const char* conditions;
    const char* data;
    const char* player;  // the raw player dictionary; null for no player record
    bool holds;
};

// One failing record fails the whole list: level 5 passes "<=20" but not ">=10". "count>=2" with
// "10" would fail as a text comparison, because "10" sorts before "2". Equality goes the other
// way: "10" and "10.0" are the same number but different texts. In "state=done" the word done is
// itself looked up, so data with state "open" and done "open" holds, while state "done" without a
// done key is compared with empty text and fails.
const EvaluateCase kEvaluateCases[] = {
    // Numbers compare by value, texts byte by byte.
    {"RangeHoldsInside", "level>=10,level<=20", R"({"level":"15"})", nullptr, true},
    {"RangeFailsBelow", "level>=10,level<=20", R"({"level":"5"})", nullptr, false},
    {"RangeFailsAbove", "level<=20,level>=10", R"({"level":"25"})", nullptr, false},
    {"AtLeastOnTheBound", "level>=10", R"({"level":"10"})", nullptr, true},
    {"AtLeastIsNumericNotText", "count>=2", R"({"count":"10"})", nullptr, true},
    {"AtMostOnDecimals", "rate<=1.5", R"({"rate":"1.25"})", nullptr, true},
    {"AtLeastNegative", "gain>=-3", R"({"gain":"-2"})", nullptr, true},
    {"LeadingNumberOfAText", "count>=3", R"({"count":"4 pieces"})", nullptr, true},
    {"TextWithoutNumberReadsAsZero", "count<=0", R"({"count":"many"})", nullptr, true},
    {"EqualityIsText", "count=10.0", R"({"count":"10"})", nullptr, false},
    {"EqualityHolds", "count=10", R"({"count":"10"})", nullptr, true},
    {"NotEqualHolds", "vip!=0", R"({"vip":"2"})", nullptr, true},
    {"NotEqualFails", "vip!=0", R"({"vip":"0"})", nullptr, false},
    // The left value falls back on the player record.
    {"PlayerRecordStandsInForMissingKey", "vip!=0", R"({})", R"({"vip":"3"})", true},
    {"PlayerRecordStandsInForEmptyText", "vip!=0", R"({"vip":""})", R"({"vip":"3"})", true},
    {"NeitherHoldsTheKey", "vip!=0", R"({})", R"({"level":"3"})", false},
    {"NoPlayerRecord", "vip!=0", R"({})", nullptr, false},
    {"DataWinsOverPlayerRecord", "vip=1", R"({"vip":"1"})", R"({"vip":"3"})", true},
    // The right value: literal words and non-letters as written, other words are key paths.
    {"WordIsAKeyPathInTheData", "state=done", R"({"state":"open","done":"open"})", nullptr, true},
    {"WordIsAKeyPathInThePlayerRecord", "state=done", R"({"state":"open"})", R"({"done":"open"})", true},
    {"WordNowhereComparesWithEmpty", "state=done", R"({"state":"done"})", nullptr, false},
    {"WordNowhereAndNotEqual", "state!=done", R"({"state":"done"})", nullptr, true},
    {"TrueIsLiteral", "open=true", R"({"open":"true","true":"no"})", nullptr, true},
    {"FalseIsLiteral", "open=false", R"({"open":"false"})", nullptr, true},
    {"NullIsLiteral", "open=null", R"({"open":"null"})", nullptr, true},
    {"DigitStartIsLiteral", "code=1abc", R"({"code":"1abc"})", nullptr, true},
    {"UnderscoreStartIsLiteral", "code=_x", R"({"code":"_x"})", nullptr, true},
    {"RightKeyPathIsNumericToo", "gold>=price", R"({"gold":"100","price":"99"})", nullptr, true},
    // Key paths walk into nested data.
    {"KeyPathIntoNestedData", "city.level>=3", R"({"city":{"level":"4"}})", nullptr, true},
    {"KeyPathIntoPlayerRecord", "city.level>=3", R"({})", R"({"city":{"level":"2"}})", false},
    // Malformed items never hold.
    {"ItemWithoutOperator", "a=1,b", R"({"a":"1","b":"1"})", nullptr, false},
    {"ItemWithTwoOperators", "a=b=c", R"({"a":"b=c"})", nullptr, false},
    {"EmptyLeftValueFailsWhateverTheOperator", "a!=x", R"({"a":""})", nullptr, false},
};

class displayConditionsEvaluateTest : public testing::TestWithParam<EvaluateCase> {
protected:
    // Built anew for each row. Rows with a null player depend on no record being left over from an
    // earlier row: a remaining vip of "3" would make NoPlayerRecord hold.
    support::Harness harness_;
};

TEST_P(displayConditionsEvaluateTest, RecordsHoldAgainstTheDataAndThePlayerRecord)
{
    // The record has to be in place before conditionsHold runs, since that is where the fallback
    // is read.
    if (GetParam().player) setPlayerRecord(GetParam().player);
    engine::Array* records = engine::Array::create();
    appendConditionRecords(records, GetParam().conditions);
    EXPECT_EQ(conditionsHold(records, dictFromJson(GetParam().data)), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Conditions, displayConditionsEvaluateTest, testing::ValuesIn(kEvaluateCases),
                         [](const auto& info) { return std::string(info.param.name); });

class displayConditionsTest : public testing::Test {
protected:
    support::Harness harness_;
};

// The order of the checks matters here: a null list holds even when the data is null too, whereas
// an empty but existing list needs a data dictionary.
TEST_F(displayConditionsTest, NoListHoldsAndAListWithoutDataFails)
{
    EXPECT_TRUE(conditionsHold(nullptr, nullptr));
    engine::Array* records = engine::Array::create();
    EXPECT_TRUE(conditionsHold(records, dictFromJson("{}")));
    EXPECT_FALSE(conditionsHold(records, nullptr));
}

TEST_F(displayConditionsTest, MalformedItemLogsOneLineNamingIt)
{
    engine::Array* records = engine::Array::create();
    appendConditionRecords(records, "level>=1,a=b=c");
    // Read before the evaluation, so the line comes from parsing. ElementsAre with one matcher
    // asks for exactly one line, which also shows that the well-formed "level>=1" logged nothing.
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("\"a=b=c\"")));
    // Level 2 satisfies "level>=1", so the refusal comes from the empty record that "a=b=c" left
    // behind.
    EXPECT_FALSE(conditionsHold(records, dictFromJson(R"({"level":"2","a":"b"})")));
}

TEST_F(displayConditionsTest, RecordThatIsNotADictionaryFailsWithALogLine)
{
    engine::Array* records = engine::Array::create();
    // An array takes the place of a record, a shape put in by hand rather than through
    // appendConditionRecords.
    records->addObject(engine::Array::create());
    EXPECT_FALSE(conditionsHold(records, dictFromJson("{}")));
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("not a dictionary")));
}

// Keys are separated by commas, and a leading "!" demands that the key be absent.
struct ExistsCase {
    const char* name;
    const char* keys;
    const char* data;
    bool satisfied;
};

// With {"item":"1"}, "!reward,item" is satisfied because reward is absent and item present. Empty
// text counts as present, unlike in conditionsHold, where an empty left value fails. "item," has a
// second, empty piece, and the data holds no key of that name.
const ExistsCase kExistsCases[] = {
    {"AbsentAndPresent", "!reward,item", R"({"item":"1"})", true},
    {"EmptyTextCountsAsPresent", "!reward,item", R"({"item":""})", true},
    {"RewardPresent", "!reward,item", R"({"item":"1","reward":"x"})", false},
    {"ItemMissing", "!reward,item", R"({})", false},
    {"DictionaryCountsAsPresent", "city.gate", R"({"city":{"gate":{"hp":"1"}}})", true},
    {"PathBreaksBeforeItsEnd", "city.gate", R"({"town":"1"})", false},
    {"TrailingCommaNeedsAnEmptyKey", "item,", R"({"item":"1"})", false},
};

class displayConditionsExistsTest : public testing::TestWithParam<ExistsCase> {
protected:
    support::Harness harness_;
};

TEST_P(displayConditionsExistsTest, EveryPieceIsPresentOrAbsentAsWritten)
{
    EXPECT_EQ(keysExistAsRequired(GetParam().keys, dictFromJson(GetParam().data)), GetParam().satisfied);
}

INSTANTIATE_TEST_SUITE_P(Keys, displayConditionsExistsTest, testing::ValuesIn(kExistsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(displayConditionsTest, ExistsDoesNotConsultThePlayerRecord)
{
    // The record does hold item, so a fallback like that of conditionsHold would turn the answer
    // to true.
    setPlayerRecord(R"({"item":"1"})");
    EXPECT_FALSE(keysExistAsRequired("item", dictFromJson("{}")));
}

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

// The reading stops at the first character that cannot continue the number: "2e" has no exponent
// digits and gives 2, "0x1A" stops at the x and gives 0. The last two rows rule out a bare strtod,
// which would read "0x1A" as 26 and skip the space in " 5".
const NumberCase kNumberCases[] = {
    {"Integer", "42", 42},        {"Negative", "-7", -7},          {"Fraction", "1.5", 1.5},
    {"TrailingText", "12abc", 12}, {"NoNumber", "abc", 0},          {"Empty", "", 0},
    {"LoneSign", "-", 0},          {"Exponent", "2e3", 2000},       {"LoneExponentMark", "2e", 2},
    {"HexIsNotRead", "0x1A", 0},   {"LeadingDot", ".5", 0.5},       {"LeadingSpaceIsNotANumber", " 5", 0},
};

// Has no harness, unlike the other fixtures here, as the test passes nothing but a text.
class displayConditionsNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(displayConditionsNumberTest, LeadingNumericPart)
{
    EXPECT_DOUBLE_EQ(leadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, displayConditionsNumberTest, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
