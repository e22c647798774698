// The order of the texts that lists sort their dictionaries by.
#pragma once

#include <string>

// -1, 0 or 1: numbers (a text that starts with a digit or a sign) before texts; numbers by their
// leading value cut to thousandths, without forming a difference that could overflow, so the
// order stays consistent both ways; texts by their bytes.
int compareSortTexts(const std::string& left, const std::string& right);
