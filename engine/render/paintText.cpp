/*
 * Draws coloured runs of text into a box whose top-left corner is the context's current origin.
 * The runs are joined into one string and laid out together by pango, with colour and opacity
 * attached as attributes over byte ranges. The measured block is then shrunk if it is too large,
 * aligned and clipped to the box. The context's state is saved and restored around the drawing.
 */
#include "engine/render/paintText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Places lines relative to each other within the block; `alignedStart` places the block in the
// box.
PangoAlignment pangoAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return PANGO_ALIGN_CENTER;
    case TextAlignment::Right: return PANGO_ALIGN_RIGHT;
    case TextAlignment::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

// Where a span of `used` starts inside `room` for the alignment (0 start, 1 centre, 2 end).
double alignedStart(int alignment, double room, double used)
{
    // With room 100 and used 60 the starts are 0, 20 and 40. Callers cast their alignment enums to
    // these numbers, so the enumerators must keep that order.
    if (alignment == 1) return (room - used) / 2;
    if (alignment == 2) return room - used;
    return 0;
}

// Widens 0..255 to pango's 0..65535 exactly: 255 * 257 = 65535.
guint16 channel(unsigned value)
{
    return static_cast<guint16>(value * 257);
}

}  // namespace

void paintText(cairo_t* cr, const std::vector<RichRun>& runs, float fontSize, const TextBox& box, double opacity)
{
    std::string text;
    for (const RichRun& run : runs) text += run.text;
    // Written as `!(fontSize > 0)` so that NaN is turned away as well.
    if (text.empty() || !isValidUtf8(text) || !(fontSize > 0) || box.size.width <= 0 || box.size.height <= 0) return;

    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Unhinted outlines and metrics: the same text looks the same at any position, scale or turn.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kTextFamily);
    // Absolute size is in pango units, not points, so the font does not depend on a resolution: 20
    // becomes 20480.
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    guint start = 0;
    for (const RichRun& run : runs) {
        // Attribute ranges count bytes, as size() does: a two-byte letter after "ab" covers 2 to
        // 4.
        const guint end = start + static_cast<guint>(run.text.size());
        PangoAttribute* colour = pango_attr_foreground_new(channel(run.color.r), channel(run.color.g), channel(run.color.b));
        colour->start_index = start;
        colour->end_index = end;
        pango_attr_list_insert(attributes, colour);
        const double alpha = std::clamp(run.color.a / 255.0 * opacity, 0.0, 1.0);
        // Run alpha and opacity multiply: 128 at opacity 0.5 gives 16448 of 65535. The 0.5 added
        // rounds to nearest.
        PangoAttribute* fade = pango_attr_foreground_alpha_new(static_cast<guint16>(alpha * 65535 + 0.5));
        fade->start_index = start;
        fade->end_index = end;
        pango_attr_list_insert(attributes, fade);
        start = end;
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_alignment(layout, pangoAlignment(box.horizontal));
    if (box.wraps) {
        pango_layout_set_width(layout, static_cast<int>(box.size.width * PANGO_SCALE));
        // Breaks between words, and inside a word only when it does not fit on a line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Wrapped lines are already aligned across the full box width, so that width counts as used
    // and no sideways shift or squeeze follows.
    const double usedWidth = box.wraps ? box.size.width : static_cast<double>(logical.width) / PANGO_SCALE;
    const double usedHeight = static_cast<double>(logical.height) / PANGO_SCALE;
    // Each axis shrinks on its own and never grows: text 150 wide in a box of 100 is scaled by 2/3
    // across while its height may stay.
    const double scaleX = usedWidth > box.size.width ? box.size.width / usedWidth : 1;
    const double scaleY = usedHeight > box.size.height ? box.size.height / usedHeight : 1;

    cairo_save(cr);
    // Clipped before the moves below, while the coordinates are still the box's.
    cairo_rectangle(cr, 0, 0, box.size.width, box.size.height);
    cairo_clip(cr);
    cairo_translate(cr, alignedStart(static_cast<int>(box.horizontal), box.size.width, usedWidth * scaleX),
                    alignedStart(static_cast<int>(box.vertical), box.size.height, usedHeight * scaleY));
    cairo_scale(cr, scaleX, scaleY);
    // Comes after the scale because the extents are in unscaled layout units. Wrapped text keeps
    // its x offset, which carries the alignment.
    if (!box.wraps) cairo_translate(cr, -static_cast<double>(logical.x) / PANGO_SCALE, 0);
    cairo_translate(cr, 0, -static_cast<double>(logical.y) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace engine

// Fontconfig keeps the font configuration it loads for the life of the process; the leak
// checker of sanitizer builds is told so, and this file is linked wherever text is drawn.
extern "C" const char* __lsan_default_suppressions()
{
    // One rule per line; it matches leaks whose stack passes through a module with this name.
    return "leak:libfontconfig\n";
}
