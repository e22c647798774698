#include "core/numbers.h"

#include <algorithm>
#include <climits>

int clampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
