// The row comparators of sorted lists, in the platform quicksort's form: two pointers to array
// slots holding row dictionaries; below 0, 0 or above 0.
//
// Rows are compared by their value under `_currentSortKey` ("0" when a row has none). A value
// that starts with a digit, "-" or "+" is a number; numbers compare by value in steps of 0.01
// (values inside one hundredth compare equal) and come before texts, which compare byte by
// byte. Each value is classed on its own, so both directions agree and any mix of numbers,
// texts and missing values sorts consistently.
#pragma once

#include <string>

// The row key the comparators read; set before each sort.
extern std::string _currentSortKey;

int WKListContainerCompSmall2Big(const void* a, const void* b);
int WKListContainerCompBig2Small(const void* a, const void* b);

// The grid list's comparators: the same rule over item dictionaries by `_currentListSortKey`,
// numbers in steps of 0.001.
extern std::string _currentListSortKey;

int WKListCompSmall2Big(const void* a, const void* b);
int WKListCompBig2Small(const void* a, const void* b);
