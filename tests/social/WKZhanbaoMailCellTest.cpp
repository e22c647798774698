/*
 * Checks how WKZhanbaoMailCell prepares a mail row before its controls see it. A record with a
 * content text goes in through reloadControls, and the row read back through getRootDict must
 * carry a report flag, the link's type and param where they can be read, and the text without the
 * link. The table covers good links, broken targets and texts without a link. A separate test
 * covers a row that has no content at all.
 */
#include "social/WKZhanbaoMailCell.h"

#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    return out << row.name;
}

struct ReportRowCase {
    const char* name;
    const char* content;
    const char* haveReport;
    const char* type;   // "-" when not written
    const char* param;
    const char* after;
};

// Finding a link and reading its target are separate results. In SignedParam the 3 is a plain
// integer but -5 is not, so neither type nor param is written, yet haveReport is "1" and the link
// still leaves the text, with 余 remaining. In EndBeforeStartIsNoLink "a>" stands at index 0 and
// "<a" at index 3, so the text stays whole.
const ReportRowCase kReportRowCases[] = {
    {"LinkGivesTypeAndParam", "<a href=\"report:3|1024\">战报</a><br>我军大胜", "1", "3", "1024", "我军大胜"},
    {"OnlyTheFirstBreakGoes", "<a href=\"report:3|1024\">战报</a><br>我军大胜<br>次日", "1", "3", "1024", "我军大胜<br>次日"},
    {"NoLinkLosesOnlyTheFirstBreak", "甲<br>乙<br>丙", "0", "-", "-", "甲乙<br>丙"},
    {"EndBeforeStartIsNoLink", "a>x<a", "0", "-", "-", "a>x<a"},
    {"TargetWithoutColon", "<a href=\"report\">看</a>余", "1", "-", "-", "余"},
    {"TargetWithoutBar", "<a href=\"report:3\">看</a>余", "1", "-", "-", "余"},
    {"NoPlainIntegers", "<a href=\"report:3&x=1|1024\">看</a>余", "1", "-", "-", "余"},
    {"SignedParam", "<a href=\"report:3|-5\">看</a>余", "1", "-", "-", "余"},
    {"CloseRightAfterTheQuote", "<a href=\">看</a>余", "1", "-", "-", "余"},
};

class WKZhanbaoMailCellTest : public testing::TestWithParam<ReportRowCase> {
protected:
    support::Harness harness_;
};

std::string textOf(engine::Dictionary* row, const char* key)
{
    // A missing key and a value of another class both end as a null cast, so "-" stands for
    // either.
    auto* text = dynamic_cast<engine::String*>(row->objectForKey(key));
    return text ? text->getString() : "-";
}

// Shown twice, as a reused cell or a reload shows it: the controls get the same row both times
// and the list's record keeps its text.
TEST_P(WKZhanbaoMailCellTest, LinkIsTakenOutOfTheShownTextAndItsTargetHandedOn)
{
    WKZhanbaoMailCell* cell = WKZhanbaoMailCell::create();
    ASSERT_NE(cell, nullptr);
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(GetParam().content), "content");
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        cell->reloadControls(record);
        engine::Dictionary* row = cell->getRootDict();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row, "have_zhangbao"), GetParam().haveReport);
        EXPECT_EQ(textOf(row, "type"), GetParam().type);
        EXPECT_EQ(textOf(row, "param"), GetParam().param);
        EXPECT_EQ(textOf(row, "content"), GetParam().after);
        EXPECT_EQ(textOf(record, "content"), GetParam().content);
        // The flag goes into the cell's own row, so finding it here would mean that the cell had
        // written into the list's record.
        EXPECT_EQ(textOf(record, "have_zhangbao"), "-");
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, WKZhanbaoMailCellTest, testing::ValuesIn(kReportRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKZhanbaoMailCellEmptyTest, RowWithoutContentGetsNoReportKeys)
{
    support::Harness harness;
    WKZhanbaoMailCell* cell = WKZhanbaoMailCell::create();
    ASSERT_NE(cell, nullptr);
    engine::Dictionary* row = engine::Dictionary::create();
    cell->reloadControls(row);
    // Looks at the dictionary passed in, where even a "0" flag would count as a failure.
    EXPECT_EQ(row->objectForKey("have_zhangbao"), nullptr);
}

}  // namespace
