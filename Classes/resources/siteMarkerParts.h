// The parts the site markers share: their labels, flag and arrow pictures, the two frame
// animations, and the holder display every record sets from scratch.
#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

class WKLabel;

namespace sites {

// The sprite sheet of the mine and farm pictures.
extern const char kSitePack[];
extern const char kMarkerSound[];

// A bold label anchored at its centre; black when `shadow`; hidden unless `shown`.
WKLabel* markerLabel(const char* text, float size, const engine::Point& position, bool shadow, bool shown);
// A sprite of the picture file, an empty sprite when the file is missing.
engine::Sprite* pictureSprite(const char* file);
// The flag (anchor (1, 0) at `position`), hidden, with its black "旗" text in `text`.
engine::Sprite* markerFlag(const engine::Point& position, WKLabel** text);
// The arrow (anchor (0.5, 1) at `position`), hidden.
engine::Sprite* markerArrow(const engine::Point& position);
// The flag's waving (two frames) and the arrow's bobbing (four frames), 0.2 s a frame.
engine::Animation* flagAnimation();
engine::Animation* arrowAnimation();

// What a record shows of its holder.
struct HolderDisplay {
    engine::Sprite* flag = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Animation* flagAnimate = nullptr;
    engine::Animation* arrowAnimate = nullptr;
    WKLabel* name = nullptr;
    WKLabel* nameShadow = nullptr;
    WKLabel* mode = nullptr;
    WKLabel* modeShadow = nullptr;
    engine::Sprite* nation = nullptr;  // quarry only
};

// Everything hidden and still.
void hideHolder(const HolderDisplay& display);
// After `hideHolder`: a held site shows its flag, waving with the arrow bobbing when it is the
// player's own; in rush-harvest mode the flag goes and the name and note show instead.
void showHolder(const HolderDisplay& display, bool own, bool rush);

}  // namespace sites
