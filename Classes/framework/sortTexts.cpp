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

int compareSortTexts(const std::string& left, const std::string& right)
{
    const bool leftNumber = looksNumeric(left);
    const bool rightNumber = looksNumeric(right);
    if (leftNumber != rightNumber) return leftNumber ? -1 : 1;
    if (leftNumber) {
        const double a = std::trunc(leadingNumber(left) * 1000);
        const double b = std::trunc(leadingNumber(right) * 1000);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    const int order = std::strcmp(left.c_str(), right.c_str());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
