/*
 * Orders list rows by the text stored under a key, in the comparator form that C's qsort takes.
 * Each comparator turns its two slots into SortValue and hands them to compareValues; the
 * big-to-small ones swap the arguments. The signature has no room for a key, so it comes from a
 * global, which must be set before a sort and stay unchanged during it.
 */
#include "widgets/listSorting.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cmath>
#include <cstring>

std::string _currentSortKey;
std::string _currentListSortKey;

namespace {

struct SortValue {
    bool number = false;
    double steps = 0;  // a number's whole steps (hundredths or thousandths)
    const char* text = "0";
};

SortValue sortValue(const void* slot, const std::string& key, double stepsPerUnit)
{
    // A slot that holds no dictionary, or a key without a string, keeps the default "0" and sorts
    // as the number zero.
    SortValue value;
    auto* row = dynamic_cast<engine::Dictionary*>(*static_cast<engine::Object* const*>(slot));
    auto* text = row ? dynamic_cast<engine::String*>(row->objectForKey(key)) : nullptr;
    if (text) value.text = text->getCString();
    char first = value.text[0];
    value.number = (first >= '0' && first <= '9') || first == '-' || first == '+';
    if (value.number) {
        // Compared as doubles, never as integer differences: huge values cannot overflow.
        double number = engine::textDoubleValue(value.text);
        // "1.234" and "1.239" both floor to 123 hundredths and tie, but differ in thousandths. NaN
        // becomes 0, since it would tie with every number and break the order.
        value.steps = std::isnan(number) ? 0 : std::floor(number * stepsPerUnit);
    }
    return value;
}

int compareValues(const SortValue& a, const SortValue& b)
{
    // Numbers precede texts, and swapped arguments reverse this too.
    if (a.number != b.number) return a.number ? -1 : 1;
    if (a.number) return a.steps < b.steps ? -1 : (a.steps > b.steps ? 1 : 0);
    int order = std::strcmp(a.text, b.text);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int WKListContainerCompSmall2Big(const void* a, const void* b)
{
    return compareValues(sortValue(a, _currentSortKey, 100), sortValue(b, _currentSortKey, 100));
}

int WKListContainerCompBig2Small(const void* a, const void* b)
{
    return compareValues(sortValue(b, _currentSortKey, 100), sortValue(a, _currentSortKey, 100));
}

int WKListCompSmall2Big(const void* a, const void* b)
{
    return compareValues(sortValue(a, _currentListSortKey, 1000), sortValue(b, _currentListSortKey, 1000));
}

int WKListCompBig2Small(const void* a, const void* b)
{
    return compareValues(sortValue(b, _currentListSortKey, 1000), sortValue(a, _currentListSortKey, 1000));
}
