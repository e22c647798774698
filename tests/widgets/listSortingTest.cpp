/*
 * Checks the two list comparators, first on single pairs and then inside real sorts. They take the
 * two elements by address, as qsort passes them, and read which value to compare from the global
 * _currentSortKey, so each fixture sets that key before a test and clears it afterwards. The pair
 * table covers numbers, texts, missing values and their mixtures. The sorting tests then check
 * that these rules hold together over a whole list.
 */
#include "widgets/listSorting.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A row with one value under "level", or none for null.
engine::Dictionary* row(const char* level)
{
    engine::Dictionary* made = engine::Dictionary::create();
    made->setObject(engine::String::create("x"), "name");
    if (level) made->setObject(engine::String::create(level), "level");
    return made;
}

// Reduces a comparator's result to -1, 0 or 1, because only its sign has a meaning for a sort. For
// -40 this gives 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char* name;
    const char* a;  // null: the row has no value
    const char* b;
    int smallToBig;  // sign of small-to-big(a, b)
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << c.name;
}

const CompareCase kCompareCases[] = {
    {"NumbersCompareAsNumbers", "100", "20", 1},
    {"SmallerNumberFirst", "3", "20", -1},
    {"NegativeNumbers", "-5", "2", -1},
    {"PlusSignIsANumber", "+7", "6", 1},
    {"WithinAHundredthIsEqual", "1.004", "1.001", 0},
    {"AHundredthApartDiffers", "1.01", "1.00", 1},
    {"TextsCompareByteWise", "b", "a", 1},
    {"ChineseTextsCompareByteWise", "张飞", "关羽", 1},
    {"MissingReadsAsZero", nullptr, "0", 0},
    {"MissingBelowOne", nullptr, "1", -1},
    {"NumbersComeBeforeTexts", "99", "abc", -1},
    {"TextsComeAfterNumbersWhicheverSideTheyAreOn", "abc", "99", 1},
    {"TextAfterMissing", "abc", nullptr, 1},
    {"HugeNumbersDoNotOverflow", "30000000", "-30000000", 1},
    {"HugerThanAnIntStillOrders", "1e300", "-1e300", 1},
    {"TrailingTextIsIgnoredInNumbers", "12abc", "12", 0},
    {"SignWithoutDigitsReadsAsZero", "-", "0", 0},
    {"EmptyTextIsAText", "", "5", 1},
};

class ListSortingCompareTest : public testing::TestWithParam<CompareCase> {
protected:
    // The key is global, so it has to be set before any comparison and cleared in the destructor,
    // or a later test would inherit it.
    ListSortingCompareTest() { _currentSortKey = "level"; }
    ~ListSortingCompareTest() override { _currentSortKey.clear(); }

    support::Harness harness_;
};

TEST_P(ListSortingCompareTest, BothDirectionsAgree)
{
    // Declared as Object* although row() returns a Dictionary*, so that &a has the same type as
    // the address of an element in an array of objects. The comparators get it through an untyped
    // pointer, where no conversion would happen.
    engine::Object* a = row(GetParam().a);
    engine::Object* b = row(GetParam().b);
    EXPECT_EQ(sign(WKListContainerCompSmall2Big(&a, &b)), GetParam().smallToBig);
    // Swapping the arguments must flip the sign, and so must changing the direction; a pair that
    // compares equal must give 0 in all four calls.
    EXPECT_EQ(sign(WKListContainerCompSmall2Big(&b, &a)), -GetParam().smallToBig);
    EXPECT_EQ(sign(WKListContainerCompBig2Small(&a, &b)), -GetParam().smallToBig);
    EXPECT_EQ(sign(WKListContainerCompBig2Small(&b, &a)), GetParam().smallToBig);
}

INSTANTIATE_TEST_SUITE_P(Values, ListSortingCompareTest, testing::ValuesIn(kCompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ListSortingTest : public testing::Test {
protected:
    ListSortingTest() { _currentSortKey = "level"; }
    ~ListSortingTest() override { _currentSortKey.clear(); }

    // The "level" values of the rows in their order ("-" for a row without one).
    static std::vector<std::string> levels(engine::Object* const* rows, size_t count)
    {
        std::vector<std::string> values;
        for (size_t i = 0; i < count; ++i) {
            auto* text = static_cast<engine::Dictionary*>(rows[i])->valueForKey("level");
            // The text is read only when the row really has a "level" entry. This keeps a missing
            // value, shown as "-", apart from an empty text, shown as "".
            values.push_back(static_cast<engine::Dictionary*>(rows[i])->objectForKey("level") ? text->getString() : "-");
        }
        return values;
    }

    support::Harness harness_;
};

TEST_F(ListSortingTest, StdSortOrdersMixedRowsConsistently)
{
    // Numbers, texts, missing values and near-equal numbers mixed, many times over, so that a
    // comparator that is not a strict weak ordering would be caught by the sort's checks.
    const char* mixed[] = {"b", "100", nullptr, "-3", "a", "20", "1.004", "", "3", "1.001", "张飞", "+2", "0"};
    std::vector<engine::Object*> rows;
    // Thirteen values copied eight times give 104 rows, with every value present in several
    // places.
    for (int copy = 0; copy < 8; ++copy) {
        for (const char* level : mixed) rows.push_back(row(level));
    }
    // std::sort wants a yes or no answer to "comes before", so the three-way result is tested with
    // < 0. Equal rows then give false in both directions, as a strict weak ordering demands.
    std::sort(rows.begin(), rows.end(),
              [](engine::Object* a, engine::Object* b) { return WKListContainerCompSmall2Big(&a, &b) < 0; });
    // Hand-ranked: values of one rank compare equal and may come in either order.
    const std::map<std::string, int> rank = {{"-3", 0}, {"-", 1}, {"0", 1}, {"1.001", 2}, {"1.004", 2}, {"+2", 3},
                                             {"3", 4},  {"20", 5}, {"100", 6}, {"", 7},     {"a", 8},     {"b", 9},
                                             {"张飞", 10}};
    // Ranks are compared instead of texts because "1.001" and "1.004", or a missing value and "0",
    // may legally end up in either order.
    std::vector<int> ranks;
    for (const std::string& value : levels(rows.data(), rows.size())) {
        auto found = rank.find(value);
        // Stops the test before the end iterator would be read below.
        ASSERT_NE(found, rank.end()) << value;
        ranks.push_back(found->second);
    }
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    // An empty or shortened list could also be sorted, so the row count and both end ranks are
    // checked too.
    EXPECT_EQ(ranks.size(), 8 * std::size(mixed));
    EXPECT_EQ(ranks.front(), 0);
    EXPECT_EQ(ranks.back(), 10);
}

TEST_F(ListSortingTest, BigToSmallSortsTheRowArrayInPlaceWithQsort)
{
    engine::Array* rows = engine::Array::create();
    for (const char* level : {"20", "3", "100"}) rows->addObject(row(level));
    // qsort swaps the raw pointers inside the array's own storage. The array ends up with the same
    // pointers in another order, so no element is added or dropped.
    std::qsort(rows->data(), rows->count(), sizeof(engine::Object*), WKListContainerCompBig2Small);
    EXPECT_EQ(levels(rows->data(), rows->count()), (std::vector<std::string>{"100", "20", "3"}));
}

TEST_F(ListSortingTest, RowsThatAreNotDictionariesSortAsZero)
{
    // A string object stands where a row is expected. It has to come before a row with "1" and
    // compare equal to a row with "0", just like a row without a value.
    engine::Object* text = engine::String::create("not a row");
    engine::Object* one = row("1");
    engine::Object* zero = row("0");
    EXPECT_LT(WKListContainerCompSmall2Big(&text, &one), 0);
    EXPECT_EQ(WKListContainerCompSmall2Big(&text, &zero), 0);
}

}  // namespace
