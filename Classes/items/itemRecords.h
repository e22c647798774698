// Reading the equipment item records that replies carry: picture paths from reply names, the
// gem bonuses, the record with gem data completed for labels, and ids fit to be posted.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

// "zhuangbei/<name>.jpg" for a plain picture name (letters, digits, "_" and "-", at most 64
// bytes); "" for any other name, which then shows no picture.
std::string equipPicturePath(const std::string& name);
// The sprite of that picture; null for a refused name or a file that gives no sprite.
engine::Sprite* equipPictureSprite(const std::string& name);

// True for an id that may be posted: a plain decimal integer (see `plainIdOf`).
bool isPlainId(const std::string& text);

// "baoshidto.property.baoshi" plus "baoshidto.property.baoshi2" in 64 bits; a missing one counts 0.
int64_t gemBonusOf(engine::Dictionary* record);

// The record itself when it has "baoshidto"; otherwise a copy with "baoshidto" =
// {"property": {"baoshi": "0"}}, so labels read the bonus as 0 without the record changing.
engine::Dictionary* gemCompleted(engine::Dictionary* record);

// The text under a key of one dictionary ("" when missing or not a string).
std::string textForKey(engine::Dictionary* dictionary, const char* key);
