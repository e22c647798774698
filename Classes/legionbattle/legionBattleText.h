// Reading the texts of legion-battle reports: lines ended by ";", fields cut at "|", numbers
// read from their leading digits.
#pragma once

#include <string>
#include <vector>

// The lines of a list text: every piece before a ";"; the piece after the last ";" is dropped.
std::vector<std::string> legionLines(const std::string& text);
// The fields of one line cut at "|", empty fields kept.
std::vector<std::string> legionFields(const std::string& line);
// The leading integer (an optional sign, then digits) of a field; 0 when it has none.
int legionInt(const std::string& field);
// Fields `first` to `last` (both included) joined again with "|".
std::string legionJoin(const std::vector<std::string>& fields, size_t first, size_t last);
