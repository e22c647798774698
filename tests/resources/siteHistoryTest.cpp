/*
 * Checks how a site's history text yields a fight report id and how the history rows are prepared
 * for display. A table of raw texts drives the id lookup alone; the fixture tests then run the row
 * preparation on parsed replies. That preparation changes the rows inside the dictionary it is
 * given, so a second call sees what the first one left.
 */
#include "resources/siteHistory.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// An empty `id` means the text must yield no report.
struct LinkCase {
    const char* name;
    const char* content;
    const char* id;
};

// An id counts when the target comes first, the label follows it, and digits alone stand between
// the bar and the quote. "45 or 1=1" is refused whole, not cut down to 45.
const LinkCase kLinkCases[] = {
    {"LinkWithQuotedTarget", "张飞攻占了你的银矿 <a href='event:fight|4501'>[战报]</a>", "4501"},
    {"DoubleQuotes", "<a href=\"event:fight|77\">[战报]</a>", "77"},
    {"FirstLinkCounts", "<a href='event:fight|1'>[战报]</a><a href='event:fight|2'>[战报]</a>", "1"},
    {"NoLink", "你放弃了银矿", ""},
    {"NoLabel", "<a href='event:fight|4501'>战报</a>", ""},
    {"NoTarget", "<a href='x'>[战报]</a>", ""},
    {"LabelBeforeTarget", "[战报] <a href='event:fight|4502'>", ""},
    {"NothingBetween", "event:fight|[战报]", ""},
    {"OneByteBetween", "event:fight|'[战报]", ""},
    {"EmptyId", "event:fight|'>[战报]", ""},
    {"IdWithSpaces", "<a href='event:fight|45 or 1=1'>[战报]</a>", ""},
    {"IdWithSigns", "<a href='event:fight|-45'>[战报]</a>", ""},
    {"IdWithPathBytes", "<a href='event:fight|45&x=1'>[战报]</a>", ""},
    {"Empty", "", ""},
};

// GoogleTest finds this through the argument's namespace and prints the row's name in a failure
// instead of the struct's bytes.
void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class SiteHistoryLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(SiteHistoryLinkTest, ReportIdIsThePlainNumberOfTheFirstLink)
{
    EXPECT_EQ(historyFightId(GetParam().content), GetParam().id);
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Contents, SiteHistoryLinkTest, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SiteHistoryTest : public testing::Test {
protected:
    static engine::Dictionary* rows(const char* fixture)
    {
        return support::convertedFixture(std::string("resources/sites/replies/") + fixture);
    }

    support::Harness harness_;
};

// A row flagged "0" has no fightStr key at all, even where its text still shows the label.
TEST_F(SiteHistoryTest, RowsKeepTheirFlagAndIdAndLoseTheirTags)
{
    engine::Dictionary* data = rows("history-rows.xml");
    ASSERT_NE(data, nullptr);
    engine::Array* prepared = prepareHistoryRows(data);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(support::compactJson(prepared),
              R"([{"content":"张飞攻占了你的银矿 [战报]","isFight":"1","fightStr":"4501"},)"
              R"({"content":"你放弃了银矿","isFight":"0"},)"
              R"({"content":"[战报]","isFight":"0"},)"
              R"({"content":"[战报] ","isFight":"0"}])");
}

// The first pass strips the link from the text, so the second finds no target and writes "0",
// while fightStr stays from before.
TEST_F(SiteHistoryTest, SecondPreparationClearsTheFlagAndKeepsTheId)
{
    engine::Dictionary* data = rows("history-rows.xml");
    prepareHistoryRows(data);
    engine::Array* again = prepareHistoryRows(data);
    ASSERT_NE(again, nullptr);
    auto* first = static_cast<engine::Dictionary*>(again->objectAtIndex(0));
    EXPECT_EQ(first->valueForKey("isFight")->getString(), "0");
    EXPECT_EQ(first->valueForKey("fightStr")->getString(), "4501");
}

// Here "attack" holds a bare record instead of an array. The new array must also replace it under
// that key, which the pointer comparison checks.
TEST_F(SiteHistoryTest, LoneRowBecomesAListOfOne)
{
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("<a href='event:fight|9'>[战报]</a>"), "content");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(row, "attack");
    engine::Array* prepared = prepareHistoryRows(data);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(data->objectForKey("attack"), prepared);
    EXPECT_EQ(support::compactJson(prepared), R"([{"content":"[战报]","isFight":"1","fightStr":"9"}])");
}

TEST_F(SiteHistoryTest, DataWithoutRowsGivesNull)
{
    EXPECT_EQ(prepareHistoryRows(engine::Dictionary::create()), nullptr);
    EXPECT_EQ(prepareHistoryRows(nullptr), nullptr);
}

}  // namespace
