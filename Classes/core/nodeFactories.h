// Labels and plain picture buttons made in code, all anchored at their top left corner.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/textMetrics.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

// An empty white label ("Helvetica") of the font size, its text wrapped and aligned inside
// `dimensions` (centred vertically); autoreleased.
engine::LabelTTF* createLabel(engine::Size dimensions, int fontSize, engine::TextAlignment horizontal);

// A button whose background is a nine-slice sprite of the picture, without zoom on touch; a
// size of (0, 0) takes the picture's own size. Autoreleased; null, with one log line, when the
// picture does not load.
engine::ControlButton* createButton(const char* pictureFile, engine::Size preferredSize);
// The same with a background made by the caller; the preferred size is used as given.
engine::ControlButton* createButton(engine::Scale9Sprite* background, engine::Size preferredSize);
