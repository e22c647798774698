/*
 * Arithmetic that stops at the limits of its type instead of overflowing. The saturating functions
 * let a compiler builtin detect the overflow and then derive from the operands' signs which limit
 * was passed.
 */
#include "core/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int64_t limitOfSign(bool negative) { return negative ? INT64_MIN : INT64_MAX; }

}  // namespace

int clampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int truncateToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // Only a double inside (INT_MIN - 1, INT_MAX + 1) converts to int with a defined result.
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}

int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    // A sum overflows only when both operands share a sign, so b's sign is enough.
    return __builtin_add_overflow(a, b, &sum) ? limitOfSign(b < 0) : sum;
}

int64_t saturatingSubtract(int64_t a, int64_t b)
{
    int64_t difference = 0;
    // Overflow needs operands on opposite sides of zero, so a positive b means the result fell
    // below the minimum.
    return __builtin_sub_overflow(a, b, &difference) ? limitOfSign(b > 0) : difference;
}

int64_t saturatingMultiply(int64_t a, int64_t b)
{
    int64_t product = 0;
    // Neither factor can be zero after an overflow, so differing signs mean a negative product.
    return __builtin_mul_overflow(a, b, &product) ? limitOfSign((a < 0) != (b < 0)) : product;
}
