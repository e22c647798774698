// Text drawn with the system's Chinese font into a label's box.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/textMetrics.h"

#include <vector>

// The cairo type, declared as cairo itself does, so that this header needs no cairo include.
typedef struct _cairo cairo_t;

namespace engine {

// The font family every label is drawn with, whatever font name the game gave: the engine's
// text metric ignores names too, and this family holds the Chinese glyphs.
constexpr const char* kTextFamily = "WenQuanYi Micro Hei";

struct TextBox {
    Size size;           // the label's content size: the text is cut to it
    bool wraps = false;  // lines wrap at the box width (the label was given a width)
    TextAlignment horizontal = TextAlignment::Left;
    VerticalTextAlignment vertical = VerticalTextAlignment::Top;
};

// Paints the runs, in order, at `fontSize` pixels into the box, whose top-left corner is the
// origin of `cr`'s user space (y downwards). Text wider or taller than the box is squeezed to
// fit, so the ink stays where the engine measured the label. `opacity` (0..1) multiplies each
// run's alpha. Text that is not valid UTF-8 paints nothing.
void paintText(cairo_t* cr, const std::vector<RichRun>& runs, float fontSize, const TextBox& box, double opacity);

}  // namespace engine
