// Free helpers of the tutorial: help-topic texts and masks, the names and picture paths scripts
// may use, and the glow sprites of its marks.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// The mask text with bit (topic - 1) set, as decimal text; the mask unchanged for a topic
// outside 1 to 63. A mask without leading digits counts as 0.
std::string setActionGuideValue(const std::string& mask, int topic);
// The prompt of a help topic; "" for topic 13 and unknown ids.
std::string getActionGuideMsg(int topic);
// True when the player record exists and takes the old-player guide.
bool isOldPlayerGuide();
// A name a script may be loaded by: 1 to 64 ASCII letters, digits, "_" or "-".
bool isPlainScriptName(const std::string& name);
// A picture path a script or the player record may name: relative, no "..", no "%", no control
// character, at most 128 bytes.
bool isPlainPicturePath(const std::string& path);

// The glow of a sprite frame: the frame drawn 24 times one pixel around its centre, tinted and
// added together, into one texture of the frame's size. `size` does not change the drawing.
engine::Sprite* createHighlightedSpriteFromFrame(engine::SpriteFrame* frame, float size, const engine::Color3B& colour);
// The same of a sprite's texture rectangle, placed like the sprite.
engine::Sprite* createHighlightedSprite(engine::Sprite* sprite, float size, const engine::Color3B& colour);

namespace engine {
class Node;
}

// The older war map's march ("jinjun") or choose ("choose") button; null without that scene.
engine::Node* findMapUI(const std::string& name);
// The older war map's marker of that army; null without the scene or the marker.
engine::Node* findArmy(int armyId);
