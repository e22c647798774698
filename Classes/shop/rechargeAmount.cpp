/*
 * Builds the number digit by digit, checking the limit after each one so long input cannot
 * overflow.
 */
#include "shop/rechargeAmount.h"

int rechargeAmountOf(const std::string& text)
{
    if (text.empty()) return 0;
    long long amount = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        amount = amount * 10 + (c - '0');
        if (amount > kMostRechargeAmount) return 0;
    }
    return static_cast<int>(amount);
}
