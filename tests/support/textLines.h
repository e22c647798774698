// A text taken apart into its lines, without their line ends, for tests that read printed output.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace support {

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace support
