// The amount a player types for a purchase: digits only, small enough that its gold (ten per
// unit) stays an int.
#pragma once

#include <string>

constexpr int kMostRechargeAmount = 214748364;  // x 10 still fits an int

// The amount the text names, or 0 for any text that is not 1 to `kMostRechargeAmount` written
// in decimal digits alone (blanks, signs, letters and "12abc" included).
int rechargeAmountOf(const std::string& text);
