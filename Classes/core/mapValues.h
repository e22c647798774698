// The values of a map record or reply (texts of numbers under keys, as the world maps and the
// sites on them keep them), the plain asset names they may carry, and formatted texts.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}  // namespace engine

// The text under `key`, "" when missing or not a text.
std::string mapText(engine::Dictionary* entry, const char* key);
// The leading integer of the text under `key`; 0 when missing.
int mapInt(engine::Dictionary* entry, const char* key);
// The text under `key` read with its fraction; 0 when missing.
double mapFraction(engine::Dictionary* entry, const char* key);
// Sets `key` to the decimal text of `value`.
void setMapInt(engine::Dictionary* entry, const char* key, int value);
void setMapText(engine::Dictionary* entry, const char* key, const std::string& value);

// A picture or frame name from a data file or a reply, accepted only when it is relative,
// bounded and plain: no "..", no leading "/", no "%", no control characters. One log line
// names a refused one.
bool isPlainAssetName(const std::string& name);

// printf into a std::string of any length.
std::string formatMapText(const char* format, ...) __attribute__((format(printf, 1, 2)));
