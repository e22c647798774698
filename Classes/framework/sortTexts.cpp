/*
 * Reduces each text to a key and compares only keys, so a sort can build its keys once instead of
 * parsing on every comparison.
 */
#include "framework/sortTexts.h"

#include "framework/displayConditions.h"

#include <cmath>
#include <cstring>

namespace {

bool looksNumeric(const std::string& value)
{
    const char first = value.empty() ? '\0' : value[0];
    return (first >= '0' && first <= '9') || first == '-' || first == '+';
}

}  // namespace

SortTextKey sortTextKey(const std::string& text)
{
    SortTextKey key;
    key.text = &text;
    key.numeric = looksNumeric(text);
    // Held as a whole count of thousandths: "1.2345" and "1.2349" both become 1234 and so compare
    // equal.
    if (key.numeric) key.number = std::trunc(leadingNumber(text) * 1000);
    return key;
}

int compareSortTextKeys(const SortTextKey& left, const SortTextKey& right)
{
    if (left.numeric != right.numeric) return left.numeric ? -1 : 1;
    if (left.numeric) return left.number < right.number ? -1 : (right.number < left.number ? 1 : 0);
    const int order = std::strcmp(left.text->c_str(), right.text->c_str());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int compareSortTexts(const std::string& left, const std::string& right)
{
    return compareSortTextKeys(sortTextKey(left), sortTextKey(right));
}
