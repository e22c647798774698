// Picture names that battle reports and replies hand to the playback, which builds file paths
// from them: only plain base names may reach a path.
#pragma once

#include "framework/plainNames.h"

#include <string>

// The longest picture base name accepted.
constexpr size_t kMaxPictureNameLength = kPlainNameMaxLength;

// True for 1 to `kMaxPictureNameLength` ASCII letters, digits and "_": no folder, no "..", no
// extension.
bool isPlainPictureName(const std::string& name);

namespace engine {
class Sprite;
}

// A sprite of the picture file; a missing picture gives a sprite of the resource manager's
// placeholder, else an empty sprite, so a battle never holds a null where it places a picture.
// Autoreleased.
engine::Sprite* createBattleSprite(const std::string& file);
// A sprite of the cached sprite frame, else of the placeholder picture, else an empty sprite.
// Autoreleased, never null.
engine::Sprite* createBattleFrameSprite(const std::string& frame);
