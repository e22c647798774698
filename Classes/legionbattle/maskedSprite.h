// Pictures cut to the shape of a mask, drawn through an off-screen render target.
#pragma once

namespace engine {
class Sprite;
}

// A new sprite of the mask's size showing `picture` only where `mask` is opaque: the mask is
// drawn with (one, zero), then the picture with (destination alpha, zero), both centred, into a
// render target whose texture the result shows flipped vertically. Autoreleased; null when
// either sprite is null or the mask is smaller than one pixel either way. Both sprites are
// re-placed and given those blend functions.
engine::Sprite* maskedSprite(engine::Sprite* mask, engine::Sprite* picture);
