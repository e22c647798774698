/*
 * Reads and writes numbers and texts that a dictionary keeps as strings, checks asset names, and
 * formats text. The setters store strings because the getters accept nothing else: a number stored
 * as another type would read back as 0.
 */
#include "core/mapValues.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
// Counted in bytes, so a name with multi-byte characters reaches it sooner.
constexpr size_t kMaxAssetName = 160;
}  // namespace

std::string mapText(engine::Dictionary* entry, const char* key)
{
    // A null entry and an object of another type both end as a null pointer here, so one test
    // covers them.
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

int mapInt(engine::Dictionary* entry, const char* key)
{
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

double mapFraction(engine::Dictionary* entry, const char* key)
{
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->doubleValue() : 0;
}

void setMapInt(engine::Dictionary* entry, const char* key, int value)
{
    if (entry) entry->setObject(engine::String::createWithFormat("%d", value), key);
}

void setMapText(engine::Dictionary* entry, const char* key, const std::string& value)
{
    if (entry) entry->setObject(engine::String::create(value), key);
}

bool isPlainAssetName(const std::string& name)
{
    // The empty test comes first because name[0] is read later in the chain. Slashes inside are
    // fine, as in icons/a.png, but two adjacent dots are refused anywhere, even in a..b.
    bool plain = !name.empty() && name.size() <= kMaxAssetName && name[0] != '/' &&
                 name.find("..") == std::string::npos && name.find('%') == std::string::npos &&
                 name.find('\\') == std::string::npos;
    // Unsigned, because a signed char would make bytes from 0x80 up negative and refuse them as
    // control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) plain = false;
    }
    // An empty name is refused silently.
    if (!plain && !name.empty()) engine::log("world map: picture name refused (%.60s)", name.c_str());
    return plain;
}

std::string formatMapText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf uses up its argument list, so the measuring pass gets a copy and the writing pass
    // the original.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // The extra byte holds the terminator: 125 under %d measures 3, needs 4, and 3 are kept.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}
