// Integer helpers for values that come from outside (replies, data files): sums and products
// are worked out in 64 bits and held at the limits of `int`.
#pragma once

#include <cstdint>

// The value held within INT_MIN and INT_MAX.
int clampToInt(int64_t value);
