/*
 * Splits a version text at its dots and turns each piece into a 32-bit number in a caller's array
 * of four. "1.2.0" writes 1, 2 and 0 and leaves the fourth slot alone, so the caller must set the
 * array beforehand.
 */
#include "login/appVersion.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

int32_t componentValue(const std::string& component)
{
    const char* start = component.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(start, &end, 10);
    if (end == start) return 0;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

void get_version(const char* text, VersionNumbers& out)
{
    if (!text) return;
    std::string component;
    size_t index = 0;
    for (const char* c = text; *c; ++c) {
        if (*c != '.') {
            component.push_back(*c);
            continue;
        }
        if (index < out.size()) out[index] = componentValue(component);
        ++index;
        component.clear();
    }
    // The last component has no dot after it and is stored here; an empty text therefore still
    // writes 0 to the first slot.
    if (index < out.size()) out[index] = componentValue(component);
}
