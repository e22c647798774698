/*
 * Lines are cut at ";" and fields at "|", so "1|2;3" gives the single line "1|2", and that line
 * gives the fields "1" and "2".
 */
#include "legionbattle/legionBattleText.h"

#include "engine/base/String.h"

std::vector<std::string> legionLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> legionFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find('|', start);
        if (end == std::string::npos) break;
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last "|" is a field too: "a||" gives "a" and two empty fields, and an
    // empty line gives one empty field.
    fields.push_back(line.substr(start));
    return fields;
}

int legionInt(const std::string& field)
{
    return engine::textIntValue(field.c_str());
}

std::string legionJoin(const std::vector<std::string>& fields, size_t first, size_t last)
{
    std::string joined;
    // A `last` past the end is cut short: a, b, c joined from 1 to 5 give "b|c".
    for (size_t i = first; i <= last && i < fields.size(); ++i) {
        if (i > first) joined += '|';
        joined += fields[i];
    }
    return joined;
}
