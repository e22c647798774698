// The order of the texts that lists sort their dictionaries by.
#pragma once

#include <string>

// -1, 0 or 1: numbers (a text that starts with a digit or a sign) before texts; numbers by their
// leading value cut to thousandths, without forming a difference that could overflow, so the
// order stays consistent both ways; texts by their bytes.
int compareSortTexts(const std::string& left, const std::string& right);

// A text's place in that order worked out once, for sorting many rows: comparing two keys
// answers as `compareSortTexts` does for their texts. The key points at the text, which must
// outlive it.
struct SortTextKey {
    const std::string* text = nullptr;
    double number = 0;  // the leading value cut to thousandths; numbers only
    bool numeric = false;
};
SortTextKey sortTextKey(const std::string& text);
int compareSortTextKeys(const SortTextKey& left, const SortTextKey& right);
