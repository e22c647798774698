// Which picture names a fuzz run may write a stand-in for: names come from the inputs, so only
// plain relative ones (letters, digits, "_", "-", ".", "/", no "..", at most 128 bytes), which
// cannot leave the stand-in folder.
#pragma once

#include <string>

namespace fuzzing {

inline bool isPlainStandInName(const std::string& name)
{
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.' || c == '/';
        if (!plain) return false;
    }
    return true;
}

}  // namespace fuzzing
