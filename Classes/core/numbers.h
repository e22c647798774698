// Integer helpers for values that come from outside (replies, data files): sums and products
// are worked out in 64 bits and held at the limits of `int`, and fractions are cut to an `int`
// without leaving its range.
#pragma once

#include <cstdint>

// The value held within INT_MIN and INT_MAX.
int clampToInt(int64_t value);

// The number cut toward zero and held within INT_MIN and INT_MAX; NaN gives 0.
int truncateToInt(double value);

// Sum, difference and product held at the limits of int64_t instead of wrapping.
int64_t saturatingAdd(int64_t a, int64_t b);
int64_t saturatingSubtract(int64_t a, int64_t b);
int64_t saturatingMultiply(int64_t a, int64_t b);
