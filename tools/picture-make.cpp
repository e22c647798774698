// picture-make PICTURES.json OUTDIR: draws the stand-in pictures the host's picture list describes, so the
// road's screens show something a player recognises: plates and buttons with their labels,
// bars, buildings with their names, portraits, walled cities, army standards, maps, frames,
// arrows, routes and item icons, the battle's ground (a JPEG), sprite sheets (a picture and its
// frame list, or a picture for a frame list the assets hold), the battle's troops (a picture of poses, its rectangle file
// and its standing, attacking and hit frame files) and its effects (a growing burst with its
// word). Exit 0 when everything was written.
//
// The list: {"pictures": [PICTURE], "sheets": [{"plist": P, "picture": P, "frames": [PICTURE]}],
//        "listedSheets": [{"plist": P (a frame list already in OUTDIR), "size": [w, h] (at least),
//                          "looks": [{"match": PART, "look": L, "colour": C, "text": T}]}],
//        "troops": {"folder": F, "types": [{"id": N, "colour": C}]},
//        "effects": {"folder": F, "types": [{"name": N, "colour": C, "text": WORD}]}}
// PICTURE: {"file" (or "name" in a sheet), "size": [w, h], "look": plate|round|bar|building|
//           portrait|ground|sky|hills|clouds|land|digits|shadow|dot|city|flag|map|warground|frame|arrow|route|item|veil|clear
//           (nothing drawn: a placeholder that lets what lies under it show),
//           "colour": "#rrggbb", "text": "..."}
#include "engine/render/paintText.h"
#include "support/battleAnimationBytes.h"

#include <cairo.h>
#include <cjson/cJSON.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Draws pictures with cairo from a JSON list and writes them together with the data files that
// describe them. Single pictures, sheets and listed sheets turn each entry into a Picture, which
// drawPicture passes to a drawing function chosen by its look; troops and effects have drawing
// code of their own. The drawing functions work in a box whose origin is its top left corner, so
// callers translate to the right place, and clip where several frames share a surface. Surfaces
// leave through writeSurface and byte tables through writeBytes. A failed entry only marks the
// exit status, and main goes on with the others.
constexpr double kPi = 3.14159265358979323846;

// Components run from 0 to 1, as cairo takes them; the default is a mid grey.
struct Colour {
    double r = 0.5, g = 0.5, b = 0.5;
};

// Takes exactly seven characters starting with '#'. A missing item, another type or another length
// gives the fallback. "#ff8000" reads as 0xff8000, so r is 255/255 = 1, g is 128/255 = 0.502 and b
// is 0.
Colour parseColour(const cJSON* item, Colour fallback)
{
    if (!cJSON_IsString(item) || std::strlen(item->valuestring) != 7 || item->valuestring[0] != '#') return fallback;
    const unsigned long value = std::strtoul(item->valuestring + 1, nullptr, 16);
    return Colour{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

// A negative amount scales towards black, a positive one moves towards white, and -1 and 1 reach
// them. For a component of 0.4, -0.5 gives 0.4 * 0.5 = 0.2 and 0.35 gives 0.4 + 0.6 * 0.35 = 0.61.
Colour shade(const Colour& c, double by)
{
    auto f = [by](double v) { return std::clamp(by < 0 ? v * (1 + by) : v + (1 - v) * by, 0.0, 1.0); };
    return Colour{f(c.r), f(c.g), f(c.b)};
}

// The source stays set on the context until it is replaced, so it can be chosen before or after
// the path is built, but must be in place when the fill or stroke happens.
void source(cairo_t* cr, const Colour& c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// One thing to draw. The size is in pixels, and file is a path below the output folder for a
// single picture but the frame's name for a frame of a sheet.
struct Picture {
    std::string file;
    int width = 0, height = 0;
    std::string look;
    Colour colour;
    std::string text;
};

// nameKey is "file" for single pictures and "name" for frames of a sheet. Name and size are
// required; look, colour and text have defaults. On a false return the picture may be partly
// filled and must not be used.
bool readPicture(const cJSON* item, const char* nameKey, Picture& picture)
{
    const cJSON* file = cJSON_GetObjectItemCaseSensitive(item, nameKey);
    const cJSON* size = cJSON_GetObjectItemCaseSensitive(item, "size");
    if (!cJSON_IsString(file) || !cJSON_IsArray(size) || cJSON_GetArraySize(size) != 2) return false;
    picture.file = file->valuestring;
    picture.width = cJSON_GetArrayItem(size, 0)->valueint;
    picture.height = cJSON_GetArrayItem(size, 1)->valueint;
    const cJSON* look = cJSON_GetObjectItemCaseSensitive(item, "look");
    picture.look = cJSON_IsString(look) ? look->valuestring : "plate";
    picture.colour = parseColour(cJSON_GetObjectItemCaseSensitive(item, "colour"), Colour{0.55, 0.35, 0.2});
    const cJSON* text = cJSON_GetObjectItemCaseSensitive(item, "text");
    picture.text = cJSON_IsString(text) ? text->valuestring : "";
    // A size entry that is a string has a valueint of 0 and is refused here, as are sides above
    // 4096, before a surface of that size is ever created.
    return picture.width > 0 && picture.height > 0 && picture.width <= 4096 && picture.height <= 4096;
}

// Only builds the path; the caller fills or strokes it. cairo joins the end of one corner arc to
// the start of the next with a straight line, which makes the four sides.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // No corner may be rounder than half the shorter side, or the arcs would overlap. drawBar
    // relies on the height limit for its half round ends.
    r = std::min({r, w / 2, h / 2});
    // Without a fresh sub path the first arc would be joined by a line to any current point left
    // by earlier drawing.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Text centred in the box (x, y, w, h), light with a dark edge so it reads on any fill.
void label(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size)
{
    if (text.empty() || w <= 0 || h <= 0) return;
    const engine::TextBox box{engine::Size(static_cast<float>(w), static_cast<float>(h)), false,
                              engine::TextAlignment::Center, engine::VerticalTextAlignment::Center};
    // The dark edge is the same text painted eight times, once at each neighbouring pixel. The
    // middle position is skipped because the light text goes there, and it has to come last to lie
    // on top.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            cairo_save(cr);
            cairo_translate(cr, x + dx, y + dy);
            engine::paintText(cr, {engine::RichRun{engine::Color4B(40, 20, 10, 255), text}}, static_cast<float>(size), box, 1);
            cairo_restore(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    engine::paintText(cr, {engine::RichRun{engine::Color4B(255, 244, 214, 255), text}}, static_cast<float>(size), box, 1);
    cairo_restore(cr);
}

// Half the height or three tenths of the width, whichever is less, held between 8 and 28. A box of
// 120 by 40 gives min(20, 36) = 20, while one of 10 by 10 would give 3 and is raised to 8.
double textSize(double w, double h)
{
    return std::clamp(std::min(h * 0.5, w * 0.3), 8.0, 28.0);
}

// Lighter at the top and darker at the bottom, with a gold rim. The shape keeps one pixel clear of
// the picture's edge so that the rim has room.
void drawPlate(cairo_t* cr, const Picture& p, bool round)
{
    const double w = p.width, h = p.height;
    if (round) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * kPi);
    } else {
        roundedBox(cr, 1, 1, w - 2, h - 2, std::min(std::min(w, h) * 0.2, 14.0));
    }
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    const Colour top = shade(p.colour, 0.35), bottom = shade(p.colour, -0.35);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    // Preserving the path lets the stroke below follow the same outline; a plain fill would clear
    // it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is set as the source, so this one
    // can be given up while the pattern is still in use.
    cairo_pattern_destroy(fill);
    source(cr, Colour{0.93, 0.78, 0.4});
    cairo_set_line_width(cr, std::clamp(std::min(w, h) / 16, 1.0, 3.0));
    cairo_stroke(cr);
    label(cr, p.text, 3, 2, w - 6, h - 4, textSize(w, h));
}

// Three colour stops instead of two, so the bar's own colour shows undimmed at half height between
// the light top and the dark bottom.
void drawBar(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    roundedBox(cr, 0, 0, w, h, h / 2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    const Colour top = shade(p.colour, 0.45), bottom = shade(p.colour, -0.3);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, p.colour.r, p.colour.g, p.colour.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // Below 12 pixels of height the bar stays bare, as the text would be too small to read.
    if (h >= 12) label(cr, p.text, 2, 0, w - 4, h, h * 0.7);
}

// Every part is placed as a share of the width and of base, which lies two pixels above the bottom
// edge so that the wall's outline is not cut off.
void drawBuilding(cairo_t* cr, const Picture& p)
{
    const double w = p.width, base = p.height - 2;
    // Walls, a door and windows, then a roof with upturned eaves carrying the building's name.
    const Colour wall{0.86, 0.8, 0.68};
    cairo_rectangle(cr, w * 0.16, base * 0.45, w * 0.68, base * 0.55);
    source(cr, wall);
    cairo_fill_preserve(cr);
    source(cr, Colour{0.45, 0.33, 0.22});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, w * 0.43, base * 0.7, w * 0.14, base * 0.3);
    source(cr, Colour{0.45, 0.18, 0.12});
    cairo_fill(cr);
    // The windows span 24 to 34 and 66 to 76 hundredths of the width, so they mirror each other
    // about the middle.
    for (double x : {0.24, 0.66}) {
        cairo_rectangle(cr, w * x, base * 0.55, w * 0.1, base * 0.12);
        source(cr, Colour{0.35, 0.25, 0.18});
        cairo_fill(cr);
    }
    // The roof is one closed shape from the left eave over the ridge to the right eave. Its bottom
    // edge at 0.5 of base lies lower than the wall's top at 0.45, so it has to be drawn after the
    // walls to cover the seam.
    cairo_move_to(cr, w * 0.02, base * 0.5);
    cairo_curve_to(cr, w * 0.2, base * 0.42, w * 0.3, base * 0.22, w * 0.5, base * 0.1);
    cairo_curve_to(cr, w * 0.7, base * 0.22, w * 0.8, base * 0.42, w * 0.98, base * 0.5);
    cairo_close_path(cr);
    source(cr, p.colour);
    cairo_fill_preserve(cr);
    source(cr, shade(p.colour, -0.5));
    // The outline still uses the line width of 2 set for the walls.
    cairo_stroke(cr);
    label(cr, p.text, w * 0.22, base * 0.25, w * 0.56, base * 0.22, std::clamp(base * 0.14, 10.0, 36.0));
}

// A gold rimmed disc, a face and hair, painted from back to front, with the text over the lower
// third.
void drawPortrait(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    const double r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    source(cr, shade(p.colour, -0.2));
    cairo_fill_preserve(cr);
    source(cr, Colour{0.93, 0.78, 0.4});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h * 0.42, r * 0.42, 0, 2 * kPi);
    source(cr, Colour{0.96, 0.82, 0.66});
    cairo_fill(cr);
    // cairo's y axis points down, so the angles from pi to two pi run over the top of the circle.
    // The half disc is slightly larger than the face (0.44 against 0.42 of the radius) and covers
    // its upper half as hair.
    cairo_arc(cr, w / 2, h * 0.42, r * 0.44, kPi, 2 * kPi);
    source(cr, Colour{0.15, 0.1, 0.08});
    cairo_fill(cr);
    label(cr, p.text, 2, h * 0.66, w - 4, h * 0.3, std::clamp(h * 0.22, 8.0, 24.0));
}

// The looks share one vertical gradient. Each branch adds its colour stops and leaves a path
// behind, and the common fill after the branches paints that path.
void drawLandscape(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    if (p.look == "sky") {
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.35, 0.55, 0.85);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.78, 0.88, 0.96);
        cairo_rectangle(cr, 0, 0, w, h);
    } else if (p.look == "clouds") {
        cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(fill, 1, 0.9, 0.92, 0.96, 0.7);
        // Clouds start at 40 and repeat every 230 pixels as long as the whole cloud fits. With a
        // width of 500 and a height of 100, x = 40 and x = 270 pass and x = 500 does not, so two
        // are drawn. A picture too narrow for one stays transparent.
        for (double x = 40; x + h * 1.1 < w; x += 230) {
            // Each circle begins its own sub path; otherwise lines would connect the circles and
            // be filled with them.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, h * 0.55, h * 0.3, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + h * 0.35, h * 0.45, h * 0.38, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + h * 0.75, h * 0.6, h * 0.28, 0, 2 * kPi);
        }
    } else if (p.look == "hills") {
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.42, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.3, 0.42, 0.32);
        cairo_move_to(cr, 0, h);
        // The product of the two waves lies between -1 and 1, so the ridge stays between 0.1 and
        // 0.6 of the height. The lines after the loop carry it to the right edge and close it.
        for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x, h * (0.35 + 0.25 * std::sin(x / 97) * std::cos(x / 41)));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
    } else {  // land and the battle's ground
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.55, 0.62, 0.32);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.42, 0.5, 0.24);
        // The sky and hills are filled at once with their own colours, which leaves no path
        // behind. The field's rectangle is then the only thing the common fill paints.
        if (p.look == "ground") {
            // Sky, far hills, then the field.
            cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.3);
            cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.6, 0.82);
            cairo_pattern_add_color_stop_rgb(sky, 1, 0.8, 0.86, 0.9);
            cairo_rectangle(cr, 0, 0, w, h * 0.3);
            cairo_set_source(cr, sky);
            cairo_fill(cr);
            cairo_pattern_destroy(sky);
            cairo_move_to(cr, 0, h * 0.3);
            // The hill line moves between 0.16 and 0.28 of the height, so it never dips below the
            // horizon at 0.3.
            for (double x = 0; x <= w; x += 16) cairo_line_to(cr, x, h * (0.22 + 0.06 * std::sin(x / 83) * std::cos(x / 37)));
            cairo_line_to(cr, w, h * 0.3);
            cairo_close_path(cr);
            source(cr, Colour{0.38, 0.5, 0.42});
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, p.look == "ground" ? h * 0.3 : 0, w, h);
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    if (p.look == "ground" || p.look == "land") {
        // Tufts and paths, so the ground reads as ground.
        source(cr, Colour{0.36, 0.44, 0.2}, 0.8);
        // A fixed seed puts the tufts in the same places on every run, so an unchanged list gives
        // an unchanged picture.
        unsigned seed = 12345;
        // A small generator that relies on unsigned arithmetic wrapping. It keeps 15 bits of the
        // state and divides by their largest value, 32767, so results run from 0 to 1 with both
        // ends possible.
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 16) & 0x7fff) / 32767.0;
        };
        for (int i = 0; i < 160; ++i) {
            const double x = next() * w;
            // On the battle's ground the tufts begin at 0.32 of the height, just below the
            // horizon, and 0.32 + 0.68 = 1 takes them down to the bottom edge. On plain land they
            // cover the full height.
            const double y = (p.look == "ground" ? h * 0.32 : 0) + next() * h * (p.look == "ground" ? 0.68 : 1);
            cairo_arc(cr, x, y, 2 + i % 3, 0, 2 * kPi);
            cairo_fill(cr);
        }
        source(cr, Colour{0.68, 0.6, 0.42}, 0.7);
        cairo_set_line_width(cr, h * 0.04);
        cairo_move_to(cr, 0, h * 0.8);
        cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.6, h * 0.9, w, h * 0.75);
        cairo_stroke(cr);
    }
    // The text goes into the top 40 pixels, or into the whole height of a lower picture.
    label(cr, p.text, 0, 0, w, std::min(h, 40.0), 18);
}

// A walled city seen from the front: wall with battlements, a gate and a tower roof in the
// owner's colour, its name below.
void drawCity(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    // Only a city with a text and at least 30 pixels of height gives up its lower part for a name
    // plate.
    const bool named = !p.text.empty() && h >= 30;
    // base is the ground line that all the shares below refer to. With a plate and a height of 70
    // it is 49, which leaves 21 pixels for the name; without one it is a pixel above the bottom.
    const double base = named ? h * 0.7 : h - 1;
    const Colour stone{0.72, 0.66, 0.56};
    // Wall and battlements.
    cairo_rectangle(cr, w * 0.08, base * 0.45, w * 0.84, base * 0.55);
    // One merlon for each 12 pixels of width, at least three. A width of 90 gives 7, and 2 * 7 - 1
    // = 13 slots across the wall's 75.6 pixels make a step of about 5.8.
    const int merlons = std::max(3, static_cast<int>(w / 12));
    const double step = w * 0.84 / (2 * merlons - 1);
    // Merlons take the even slots, so one stands at each end of the wall. They reach slightly
    // below the wall's top and belong to the same path, so the fill joins them to it.
    for (int i = 0; i < merlons; ++i) cairo_rectangle(cr, w * 0.08 + 2 * i * step, base * 0.36, step, base * 0.1);
    source(cr, stone);
    cairo_fill_preserve(cr);
    source(cr, shade(stone, -0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The gate.
    cairo_move_to(cr, w * 0.4, base);
    cairo_line_to(cr, w * 0.4, base * 0.75);
    // The arch has its centre at half the width and a radius of a tenth, so it meets the gate's
    // two sides at 0.4 and 0.6 of the width.
    cairo_arc(cr, w * 0.5, base * 0.75, w * 0.1, kPi, 2 * kPi);
    cairo_line_to(cr, w * 0.6, base);
    cairo_close_path(cr);
    source(cr, Colour{0.25, 0.15, 0.1});
    cairo_fill(cr);
    // The tower and its roof in the owner's colour.
    cairo_rectangle(cr, w * 0.32, base * 0.18, w * 0.36, base * 0.2);
    source(cr, shade(stone, 0.2));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.22, base * 0.2);
    cairo_line_to(cr, w * 0.5, 1);
    cairo_line_to(cr, w * 0.78, base * 0.2);
    cairo_close_path(cr);
    source(cr, p.colour);
    cairo_fill_preserve(cr);
    source(cr, shade(p.colour, -0.5));
    cairo_stroke(cr);
    if (named) {
        roundedBox(cr, 1, base + 1, w - 2, h - base - 2, 4);
        source(cr, shade(p.colour, -0.35), 0.9);
        cairo_fill(cr);
        label(cr, p.text, 2, base, w - 4, h - base, std::clamp((h - base) * 0.7, 8.0, 20.0));
    } else if (!p.text.empty()) {
        // A city too low for a plate has its text written across the wall instead.
        label(cr, p.text, 0, base * 0.45, w, base * 0.3, std::clamp(base * 0.25, 8.0, 16.0));
    }
}

// A standard on a pole: an army's marker, its word on the cloth.
void drawFlag(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    source(cr, Colour{0.4, 0.26, 0.14});
    // The pole widens with the flag but is never thinner than 1.5 pixels.
    cairo_set_line_width(cr, std::max(1.5, w * 0.06));
    cairo_move_to(cr, w * 0.15, h);
    cairo_line_to(cr, w * 0.15, 1);
    cairo_stroke(cr);
    // The cloth starts just right of the pole. Its top and bottom edges are curves that bend both
    // ways, which makes it look as if it waves.
    cairo_move_to(cr, w * 0.18, 2);
    cairo_curve_to(cr, w * 0.5, h * 0.02, w * 0.7, h * 0.14, w * 0.98, h * 0.08);
    cairo_line_to(cr, w * 0.98, h * 0.55);
    cairo_curve_to(cr, w * 0.7, h * 0.6, w * 0.5, h * 0.48, w * 0.18, h * 0.52);
    cairo_close_path(cr);
    // This gradient runs sideways, light at the pole and dark at the free end, unlike the top to
    // bottom shading of the plates.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, 0);
    const Colour light = shade(p.colour, 0.25), dark = shade(p.colour, -0.25);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    source(cr, Colour{0.93, 0.78, 0.4});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, p.text, w * 0.18, 2, w * 0.8, h * 0.5, std::clamp(h * 0.3, 7.0, 22.0));
}

// A map: parchment land with a river, mountains and roads, the region's name at the top.
void drawMap(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    // The radius is 0.7 of the longer side. In a square of 100 the corners lie 70.7 from the
    // middle, just beyond the radius of 70, and cairo continues the last colour past the final
    // stop, so they are still painted.
    cairo_pattern_t* fill = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::max(w, h) * 0.7);
    const Colour middle = shade(p.colour, 0.2), edge = shade(p.colour, -0.3);
    cairo_pattern_add_color_stop_rgb(fill, 0, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, edge.r, edge.g, edge.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The seed comes from the size alone: 400 by 300 gives 12400 + 5100 = 17500. Two maps of one
    // size therefore share their woods and mountains whatever their colour or text, and another
    // size gets another arrangement.
    unsigned seed = static_cast<unsigned>(w * 31 + h * 17);
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    // Woods.
    source(cr, Colour{0.3, 0.45, 0.25}, 0.6);
    for (int i = 0; i < 90; ++i) {
        cairo_arc(cr, next() * w, next() * h, 3 + next() * 6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Mountains.
    for (int i = 0; i < 14; ++i) {
        // s is half the mountain's width, from 14 to 40 pixels. The mountains may overlap each
        // other and the woods, later ones on top.
        const double x = next() * w, y = next() * h, s = 14 + next() * 26;
        cairo_move_to(cr, x - s, y + s * 0.6);
        cairo_line_to(cr, x, y - s * 0.6);
        cairo_line_to(cr, x + s, y + s * 0.6);
        cairo_close_path(cr);
        source(cr, Colour{0.5, 0.42, 0.32});
        cairo_fill_preserve(cr);
        source(cr, Colour{0.3, 0.24, 0.18});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The snow cap shares the peak. At 0.3 s from the middle the slope lies at y - 0.24 s, so
        // the cap's lower corners at y - 0.25 s sit practically on it.
        cairo_move_to(cr, x - s * 0.3, y - s * 0.25);
        cairo_line_to(cr, x, y - s * 0.6);
        cairo_line_to(cr, x + s * 0.3, y - s * 0.25);
        cairo_close_path(cr);
        source(cr, Colour{0.9, 0.88, 0.82});
        cairo_fill(cr);
    }
    // A river across and roads in dashes.
    source(cr, Colour{0.3, 0.5, 0.72}, 0.9);
    // The river is 2 % of the height wide, but at least 4 pixels so that it still shows on a small
    // map.
    cairo_set_line_width(cr, std::max(4.0, h * 0.02));
    cairo_move_to(cr, 0, h * 0.35);
    cairo_curve_to(cr, w * 0.3, h * 0.15, w * 0.5, h * 0.7, w, h * 0.55);
    cairo_stroke(cr);
    source(cr, Colour{0.55, 0.36, 0.2}, 0.8);
    cairo_set_line_width(cr, 2.5);
    const double dashes[] = {10, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, w * 0.1, h * 0.9);
    cairo_curve_to(cr, w * 0.35, h * 0.5, w * 0.6, h * 0.95, w * 0.9, h * 0.2);
    // Moving without drawing starts a second road in the same path, and one stroke then draws
    // both.
    cairo_move_to(cr, w * 0.05, h * 0.2);
    cairo_curve_to(cr, w * 0.4, h * 0.3, w * 0.5, h * 0.1, w * 0.95, h * 0.85);
    cairo_stroke(cr);
    // The dash pattern is part of the context's state. Left on, it would break up the worn edge
    // below and the outlines that drawWarGround adds on the same context.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A worn edge.
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    source(cr, Colour{0.35, 0.25, 0.15}, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    label(cr, p.text, 0, 4, w, std::min(h, 44.0), 24);
}

// A war map's ground: the map with walled cities and a pass between two mountains on it.
void drawWarGround(cairo_t* cr, const Picture& p)
{
    // The map fills the whole box, so it has to come first.
    drawMap(cr, p);
    const double w = p.width, h = p.height;
    // The positions are shares of the ground's size and mark each city's middle, while the cities
    // themselves keep a fixed size of 90 by 70 pixels.
    const struct {
        double x, y;
        const char* name;
        Colour roof;
    } cities[] = {{0.14, 0.72, "城池", Colour{0.55, 0.2, 0.15}},
                  {0.46, 0.42, "城池", Colour{0.55, 0.2, 0.15}},
                  {0.82, 0.74, "城池", Colour{0.23, 0.35, 0.6}}};
    for (const auto& city : cities) {
        // Its file and look stay empty: drawCity is called directly and reads only the size,
        // colour and text.
        Picture mark;
        mark.width = 90;
        mark.height = 70;
        mark.colour = city.roof;
        mark.text = city.name;
        // Saving and restoring undoes the move, so each city's offset is counted from the ground's
        // corner and not from the city before it.
        cairo_save(cr);
        cairo_translate(cr, w * city.x - mark.width / 2.0, h * city.y - mark.height / 2.0);
        drawCity(cr, mark);
        cairo_restore(cr);
    }
    // The pass: a gate tower between two peaks.
    const double x = w * 0.7, y = h * 0.3;
    // The sign mirrors one triangle about x. The peaks stand 48 pixels to either side and the
    // inner feet 20, which leaves a gap of 40 for the gate.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * 20, y + 30);
        cairo_line_to(cr, x + side * 48, y - 28);
        cairo_line_to(cr, x + side * 80, y + 30);
        cairo_close_path(cr);
        source(cr, Colour{0.45, 0.38, 0.3});
        cairo_fill_preserve(cr);
        source(cr, Colour{0.28, 0.22, 0.16});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The gate is a city without a text, so it uses its full height. At 44 pixels wide it spans
    // the gap between the feet, and its top at y - 10 puts its lower edge level with them at y +
    // 30.
    Picture gate;
    gate.width = 44;
    gate.height = 40;
    gate.colour = Colour{0.4, 0.3, 0.2};
    cairo_save(cr);
    cairo_translate(cr, x - 22, y - 10);
    drawCity(cr, gate);
    cairo_restore(cr);
    label(cr, "关隘", x - 40, y + 30, 80, 22, 16);
}

// A hollow frame: a selection mark or an empty slot, open in the middle so what lies under
// it shows.
void drawFrame(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    // A twelfth of the shorter side, held between 2 and 6 pixels: a 64 pixel square gets a line of
    // 5.3.
    const double line = std::clamp(std::min(w, h) / 12, 2.0, 6.0);
    // A stroke spreads half its width to each side of the path. Moving the path in by half a line
    // puts the outer edge of the frame exactly on the picture's edge instead of cutting it off.
    roundedBox(cr, line / 2, line / 2, w - line, h - line, std::min(w, h) * 0.15);
    // The middle is not fully clear: a dark tone at 35 % lies over whatever is beneath.
    source(cr, shade(p.colour, -0.6), 0.35);
    cairo_fill_preserve(cr);
    source(cr, p.colour);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The thick line covers the first line width from the edge, so a path at one and a half widths
    // draws a thin second line clear of it.
    roundedBox(cr, line * 1.5, line * 1.5, w - line * 3, h - line * 3, std::min(w, h) * 0.12);
    source(cr, shade(p.colour, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, p.text, 2, 2, w - 4, h - 4, textSize(w, h));
}

// An arrow across its box: "left", "right", "up" or "down" in the text chooses where it
// points (right when the text says none of them); any other text is written on it.
void drawArrow(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    double angle = 0;
    std::string word = p.text;
    // A direction word is an instruction and is cleared so that it is not also written on the
    // arrow. The angles turn clockwise because y points down, which makes -pi/2 point up.
    if (word == "left") angle = kPi, word.clear();
    else if (word == "up") angle = -kPi / 2, word.clear();
    else if (word == "down") angle = kPi / 2, word.clear();
    else if (word == "right") word.clear();
    // The arrow is built once, pointing right about the origin, and turned by the matrix. cairo
    // keeps finished path points in device space, so after the restore the shape stays turned
    // while the gradient, the outline and the label are upright again.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, angle);
    // True for up and down. The sine of pi is not exactly 0 in floating point, so it is compared
    // with a half.
    const bool across = std::fabs(std::sin(angle)) > 0.5;
    // For a vertical arrow the box's height becomes the length: 40 by 100 pointing up gives a
    // length of 100 and a thickness of 40, which fill the box once turned.
    const double length = across ? h : w, thick = across ? w : h;
    cairo_move_to(cr, -length / 2 + 1, -thick * 0.18);
    cairo_line_to(cr, length * 0.05, -thick * 0.18);
    cairo_line_to(cr, length * 0.05, -thick / 2 + 1);
    cairo_line_to(cr, length / 2 - 1, 0);
    cairo_line_to(cr, length * 0.05, thick / 2 - 1);
    cairo_line_to(cr, length * 0.05, thick * 0.18);
    cairo_line_to(cr, -length / 2 + 1, thick * 0.18);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    const Colour top = shade(p.colour, 0.35), bottom = shade(p.colour, -0.3);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    source(cr, shade(p.colour, -0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, word, 0, 0, w, h, textSize(w, h));
}

// A marching route: a dashed line winding across the box with a dot at each end.
void drawRoute(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    // Round caps add half a line width to both ends of each dash. At width 7 the dashes of 14 grow
    // to 21 and the gaps of 8 shrink to 1; at width 4 they become 18 and 4.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass lays a wide, dark, half transparent line and the second a narrower one in the
    // route's colour. Both use the same curve and dashes, so the dark one shows as an edge around
    // the other.
    for (int pass = 0; pass < 2; ++pass) {
        source(cr, pass == 0 ? shade(p.colour, -0.6) : p.colour, pass == 0 ? 0.6 : 1);
        cairo_set_line_width(cr, pass == 0 ? 7 : 4);
        const double dashes[] = {14, 8};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, w * 0.08, h * 0.85);
        cairo_curve_to(cr, w * 0.3, h * 0.2, w * 0.6, h * 0.95, w * 0.92, h * 0.15);
        cairo_stroke(cr);
    }
    // Back to solid lines, or the rims of the end dots would be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    // These are the start and end points of the curve above and have to change with it.
    for (const auto& [x, y] : {std::pair<double, double>{0.08, 0.85}, {0.92, 0.15}}) {
        cairo_arc(cr, w * x, h * y, 7, 0, 2 * kPi);
        source(cr, shade(p.colour, 0.3));
        cairo_fill_preserve(cr);
        source(cr, shade(p.colour, -0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    label(cr, p.text, 0, h * 0.4, w, h * 0.2, textSize(w, h * 0.4));
}

// An item's icon: a framed tile in the kind's colour with the item's word on it.
void drawItem(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    roundedBox(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.15);
    // The inner circle's centre sits a little above the outer one's, which puts the light spot
    // above the middle of the tile.
    cairo_pattern_t* fill = cairo_pattern_create_radial(w / 2, h * 0.4, 0, w / 2, h / 2, std::max(w, h) * 0.7);
    const Colour middle = shade(p.colour, 0.3), edge = shade(p.colour, -0.5);
    cairo_pattern_add_color_stop_rgb(fill, 0, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    source(cr, Colour{0.93, 0.78, 0.4});
    cairo_set_line_width(cr, std::clamp(std::min(w, h) / 20, 1.5, 3.0));
    cairo_stroke(cr);
    // A gem in the upper corner marks it as a thing to take.
    cairo_move_to(cr, w * 0.8, h * 0.1);
    cairo_line_to(cr, w * 0.9, h * 0.2);
    cairo_line_to(cr, w * 0.8, h * 0.3);
    cairo_line_to(cr, w * 0.7, h * 0.2);
    cairo_close_path(cr);
    source(cr, Colour{0.95, 0.85, 0.45});
    cairo_fill(cr);
    // Drawn last, so the word stays readable where it meets the gem.
    label(cr, p.text, 3, 3, w - 6, h - 6, std::clamp(std::min(w, h) * 0.3, 8.0, 26.0));
}

// A veil that dims what lies under it, darker towards its edges, so a panel over it stands out.
void drawVeil(cairo_t* cr, const Picture& p)
{
    const double w = p.width, h = p.height;
    // The radius is half the diagonal, so the darkest value falls exactly on the corners. In a box
    // of 300 by 400 it is 250, and the middle of a long edge, 150 away, gets 0.35 + 0.4 * 0.6 =
    // 0.59.
    cairo_pattern_t* fill = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::hypot(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(fill, 0, p.colour.r, p.colour.g, p.colour.b, 0.35);
    cairo_pattern_add_color_stop_rgba(fill, 1, p.colour.r, p.colour.g, p.colour.b, 0.75);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// Chooses the drawing function by the look. A name it does not know ends in the last branch and is
// drawn as a plate, so a misspelt look gives a picture and no error.
void drawPicture(cairo_t* cr, const Picture& p)
{
    if (p.look == "clear") {
        // Nothing is painted, and a new ARGB surface starts fully transparent, so the file is
        // still written but shows nothing.
        return;
    } else if (p.look == "veil") {
        drawVeil(cr, p);
    } else if (p.look == "city") {
        drawCity(cr, p);
    } else if (p.look == "flag") {
        drawFlag(cr, p);
    } else if (p.look == "map") {
        drawMap(cr, p);
    } else if (p.look == "warground") {
        drawWarGround(cr, p);
    } else if (p.look == "frame") {
        drawFrame(cr, p);
    } else if (p.look == "arrow") {
        drawArrow(cr, p);
    } else if (p.look == "route") {
        drawRoute(cr, p);
    } else if (p.look == "item") {
        drawItem(cr, p);
    } else if (p.look == "round") {
        drawPlate(cr, p, true);
    } else if (p.look == "bar") {
        drawBar(cr, p);
    } else if (p.look == "building") {
        drawBuilding(cr, p);
    } else if (p.look == "portrait") {
        drawPortrait(cr, p);
    } else if (p.look == "sky" || p.look == "clouds" || p.look == "hills" || p.look == "land" || p.look == "ground") {
        drawLandscape(cr, p);
    } else if (p.look == "digits") {
        // An atlas font: "0" to "9" in cells of a tenth of the width each.
        const double cell = p.width / 10.0;
        for (int digit = 0; digit < 10; ++digit) {
            cairo_save(cr);
            const engine::TextBox box{engine::Size(static_cast<float>(cell), static_cast<float>(p.height)), false,
                                      engine::TextAlignment::Center, engine::VerticalTextAlignment::Center};
            cairo_translate(cr, digit * cell, 0);
            const std::string text(1, static_cast<char>('0' + digit));
            // Turns a component of 0 to 1 into 0 to 255, cutting off the fraction: 0.5 becomes
            // 127.
            const auto c = [](double v) { return static_cast<uint8_t>(v * 255); };
            engine::paintText(cr, {engine::RichRun{engine::Color4B(c(p.colour.r), c(p.colour.g), c(p.colour.b), 255), text}},
                              static_cast<float>(p.height * 0.8), box, 1);
            cairo_restore(cr);
        }
    } else if (p.look == "shadow") {
        cairo_save(cr);
        cairo_translate(cr, p.width / 2.0, p.height / 2.0);
        // Under this scale the unit circle becomes an ellipse that touches all four edges of the
        // picture.
        cairo_scale(cr, p.width / 2.0, p.height / 2.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, p.colour, 0.45);
        cairo_fill(cr);
    } else if (p.look == "dot") {
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        source(cr, p.colour);
        cairo_fill(cr);
    } else {
        drawPlate(cr, p, false);
    }
}

// --- Files ---

bool makeFolderFor(const std::string& path)
{
    // A folder that already exists is no error here, and with an error code passed in a failure is
    // returned instead of thrown.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return !error;
}

// Writes the picture as RGB at quality 90. JPEG holds no alpha, so this suits pictures that cover
// their whole box; cairo stores colours multiplied by alpha, and transparent pixels therefore come
// out black.
bool writeJpeg(cairo_surface_t* surface, const std::string& path)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, because creating it
    // can already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(surface));
    info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(surface));
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so it is set before this call. The quality
    // comes after, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Drawing that cairo still holds back has to reach the memory before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(info.image_width * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        // The stride counts bytes, not pixels, and may be more than four times the width, so the
        // offset is added before the cast.
        const auto* in = reinterpret_cast<const uint32_t*>(pixels + info.next_scanline * stride);
        for (JDIMENSION x = 0; x < info.image_width; ++x) {
            // A pixel is one 32-bit number with alpha on top, so shifting works for either byte
            // order. From 0xff4080c0 the row gets 0x40, 0x80 and 0xc0.
            row[3 * x] = static_cast<unsigned char>(in[x] >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(in[x] >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(in[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what stdio still buffers, so an error at that point, such as a full disk,
    // also counts as a failure.
    return std::fclose(out) == 0;
}

bool writeSurface(cairo_surface_t* surface, const std::string& path)
{
    if (!makeFolderFor(path)) return false;
    // Only a lower case ".jpg" ending selects JPEG; any other path is written as PNG.
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    const bool written = jpeg ? writeJpeg(surface, path) : cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!written) std::fprintf(stderr, "picture-make: cannot write %s\n", path.c_str());
    return written;
}

// Replaces an existing file. The stream is tested after the write, which also catches a file that
// could not be opened.
bool writeBytes(const std::vector<uint8_t>& bytes, const std::string& path)
{
    if (!makeFolderFor(path)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "picture-make: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The context is released before the file is written, but the surface has to live until after it,
// since its pixels are what gets written.
bool makePicture(const Picture& p, const std::string& path)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    drawPicture(cr, p);
    cairo_destroy(cr);
    const bool written = writeSurface(surface, path);
    cairo_surface_destroy(surface);
    return written;
}

// A sheet: its frames in rows, each at its own size, and the frame list the engine reads.
bool makeSheet(const cJSON* sheet, const std::string& out)
{
    const cJSON* plist = cJSON_GetObjectItemCaseSensitive(sheet, "plist");
    const cJSON* picture = cJSON_GetObjectItemCaseSensitive(sheet, "picture");
    const cJSON* frames = cJSON_GetObjectItemCaseSensitive(sheet, "frames");
    if (!cJSON_IsString(plist) || !cJSON_IsString(picture) || !cJSON_IsArray(frames)) return false;
    std::vector<Picture> pictures;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, frames)
    {
        Picture p;
        // One unreadable frame refuses the whole sheet, before anything has been drawn or written.
        if (!readPicture(item, "name", p)) {
            std::fprintf(stderr, "picture-make: a frame of %s is not NAME, SIZE\n", plist->valuestring);
            return false;
        }
        pictures.push_back(p);
    }
    constexpr int kSheetWidth = 1024;
    // Holds the top left corner of each frame, in the same order as pictures; the drawing loop
    // uses one index for both.
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, rowHeight = 0;
    for (const Picture& p : pictures) {
        // Frames keep the order of the list and are separated by one pixel. Widths of 600, 400 and
        // 100 go to x = 0 and 601; the third would start at 1002 and end past 1024, so it opens a
        // new row one pixel below the tallest frame of the last.
        if (x + p.width > kSheetWidth) x = 0, y += rowHeight + 1, rowHeight = 0;
        at.emplace_back(x, y);
        x += p.width + 1;
        rowHeight = std::max(rowHeight, p.height);
    }
    // y is the top of the last row, so its height is added here. A sheet without frames still gets
    // a height of 1.
    const int height = std::max(1, y + rowHeight);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
    cairo_t* cr = cairo_create(surface);
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Written by picture-make from the host's picture spec. -->\n"
        "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        cairo_save(cr);
        cairo_translate(cr, at[i].first, at[i].second);
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        // The clip keeps lines and text edges from running into the neighbouring frame. The
        // restore lifts it together with the move, ready for the next one.
        cairo_clip(cr);
        drawPicture(cr, p);
        cairo_restore(cr);
        char rect[160];
        std::snprintf(rect, sizeof rect, "{{%d,%d},{%d,%d}}", at[i].first, at[i].second, p.width, p.height);
        char size[64];
        std::snprintf(size, sizeof size, "{%d,%d}", p.width, p.height);
        char whole[96];
        std::snprintf(whole, sizeof whole, "{{0,0},{%d,%d}}", p.width, p.height);
        // Each entry describes an untrimmed, unrotated frame: no offset, and a source size equal
        // to the frame's own.
        list += "        <key>" + p.file + "</key>\n        <dict>\n            <key>frame</key>\n            <string>" +
                rect + "</string>\n            <key>offset</key>\n            <string>{0,0}</string>\n"
                "            <key>rotated</key>\n            <false/>\n            <key>sourceColorRect</key>\n"
                "            <string>" + whole + "</string>\n            <key>sourceSize</key>\n            <string>" +
                size + "</string>\n        </dict>\n";
    }
    cairo_destroy(cr);
    // The list names the picture without its folder, while the picture is written with it:
    // "ui/icons.png" is listed as "icons.png".
    const std::string pictureName = std::filesystem::path(picture->valuestring).filename().string();
    list += "    </dict>\n    <key>metadata</key>\n    <dict>\n        <key>format</key>\n        <integer>2</integer>\n"
            "        <key>textureFileName</key>\n        <string>" + pictureName + "</string>\n    </dict>\n</dict>\n</plist>\n";
    // If the picture cannot be written the frame list is not written either, so no new list
    // appears for a missing picture.
    const bool written = writeSurface(surface, out + "/" + picture->valuestring) &&
                         writeBytes(std::vector<uint8_t>(list.begin(), list.end()), out + "/" + plist->valuestring);
    cairo_surface_destroy(surface);
    return written;
}

// A sheet whose frame list the assets already hold (the game's own data): every frame drawn in
// its rectangle by the first look whose "match" is part of the frame's name, the picture made
// at the list's texture name beside it. A "#" in a look's text stands for the first number in
// the frame's name.
struct FrameLook {
    // Compared as a plain part of the name, with case. An empty match fits every frame, so a rule
    // meant to catch the rest belongs at the end of the list.
    std::string match;
    // Only its look, colour and text are used; the name and size come from the frame.
    Picture look;
};

// Returns the digits as they are written, leading zeros included: "hero_012_b3.png" gives "012". A
// name without digits gives an empty string.
std::string firstNumber(const std::string& name)
{
    const size_t start = name.find_first_of("0123456789");
    if (start == std::string::npos) return "";
    return name.substr(start, name.find_first_not_of("0123456789", start) - start);
}

// Reads the frame list with regular expressions, gives each frame its look, sizes the sheet to
// hold them and draws. The list itself is only read, so its rectangles decide where everything
// goes.
bool makeListedSheet(const cJSON* sheet, const std::string& out)
{
    const cJSON* plist = cJSON_GetObjectItemCaseSensitive(sheet, "plist");
    const cJSON* looks = cJSON_GetObjectItemCaseSensitive(sheet, "looks");
    if (!cJSON_IsString(plist) || !cJSON_IsArray(looks)) return false;
    const std::string listPath = out + "/" + plist->valuestring;
    std::ifstream in(listPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "picture-make: no frame list %s\n", listPath.c_str());
        return false;
    }
    const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<FrameLook> rules;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, looks)
    {
        FrameLook rule;
        const cJSON* match = cJSON_GetObjectItemCaseSensitive(item, "match");
        rule.match = cJSON_IsString(match) ? match->valuestring : "";
        const cJSON* look = cJSON_GetObjectItemCaseSensitive(item, "look");
        rule.look.look = cJSON_IsString(look) ? look->valuestring : "plate";
        rule.look.colour = parseColour(cJSON_GetObjectItemCaseSensitive(item, "colour"), Colour{0.55, 0.35, 0.2});
        const cJSON* text = cJSON_GetObjectItemCaseSensitive(item, "text");
        rule.look.text = cJSON_IsString(text) ? text->valuestring : "";
        rules.push_back(rule);
    }
    // Where a frame lies on the sheet. The picture's size is the area it covers there, so for a
    // rotated frame width and height are already swapped.
    struct Listed {
        Picture picture;
        int x = 0, y = 0;
        bool rotated = false;
    };
    std::vector<Listed> frames;
    // Matches a key ending in .png and the dictionary after it. The body stops at the first
    // closing tag, so a frame's entry may not hold a dictionary of its own; [\s\S] is used because
    // a dot does not match line ends.
    const std::regex entry(R"(<key>([^<]+\.png)</key>\s*<dict>([\s\S]*?)</dict>)");
    // The rectangle may stand under either of two keys. The four groups are x, y, width and
    // height.
    const std::regex rect(R"(<key>(?:frame|textureRect)</key>\s*<string>\s*\{\{(-?\d+),\s*(-?\d+)\},\s*\{(\d+),\s*(\d+)\}\}\s*</string>)");
    const std::regex rotated(R"(<key>(?:rotated|textureRotated)</key>\s*<true\s*/>)");
    int width = 1, height = 1;
    for (std::sregex_iterator it(list.begin(), list.end(), entry), end; it != end; ++it) {
        const std::string body = (*it)[2];
        std::smatch at;
        if (!std::regex_search(body, at, rect)) continue;
        Listed frame;
        frame.x = std::atoi(at[1].str().c_str());
        frame.y = std::atoi(at[2].str().c_str());
        frame.rotated = std::regex_search(body, rotated);
        const int w = std::atoi(at[3].str().c_str()), h = std::atoi(at[4].str().c_str());
        if (frame.x < 0 || frame.y < 0 || w <= 0 || h <= 0 || frame.x + w > 4096 || frame.y + h > 4096) continue;
        // A rotated frame lies on the sheet turned a quarter, its size swapped.
        frame.picture.width = frame.rotated ? h : w;
        frame.picture.height = frame.rotated ? w : h;
        frame.picture.file = (*it)[1];
        const FrameLook* rule = nullptr;
        // The first rule that fits wins, so narrower matches have to stand before wider ones.
        for (const FrameLook& candidate : rules) {
            if (frame.picture.file.find(candidate.match) != std::string::npos) {
                rule = &candidate;
                break;
            }
        }
        // A frame that no rule fits is not drawn, leaving its place on the sheet transparent, and
        // it does not count towards the sheet's size.
        if (!rule) continue;
        frame.picture.look = rule->look.look;
        frame.picture.colour = rule->look.colour;
        frame.picture.text = rule->look.text;
        const size_t hash = frame.picture.text.find('#');
        // Replaces the first '#' only. The text "Lv#" on "hero_12.png" becomes "Lv12"; on a name
        // without a number the sign just disappears.
        if (hash != std::string::npos) frame.picture.text.replace(hash, 1, firstNumber(frame.picture.file));
        width = std::max(width, frame.x + frame.picture.width);
        height = std::max(height, frame.y + frame.picture.height);
        frames.push_back(frame);
    }
    const cJSON* size = cJSON_GetObjectItemCaseSensitive(sheet, "size");
    if (cJSON_IsArray(size) && cJSON_GetArraySize(size) == 2) {
        // The given size is a minimum. If the frames reach to 700, a width of 512 stays at 700 and
        // one of 2048 becomes 2048; 4096 is the upper limit.
        width = std::clamp(cJSON_GetArrayItem(size, 0)->valueint, width, 4096);
        height = std::clamp(cJSON_GetArrayItem(size, 1)->valueint, height, 4096);
    }
    std::smatch named;
    // The plist's own name with .png is used unless the list names its texture.
    std::string texture = std::filesystem::path(plist->valuestring).stem().string() + ".png";
    if (std::regex_search(list, named, std::regex(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)"))) {
        texture = named[1];
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    for (const Listed& frame : frames) {
        cairo_save(cr);
        cairo_translate(cr, frame.x, frame.y);
        cairo_rectangle(cr, 0, 0, frame.picture.width, frame.picture.height);
        cairo_clip(cr);
        if (frame.rotated) {
            // Drawn upright, then turned as the sheet keeps it.
            cairo_translate(cr, frame.picture.width, 0);
            cairo_rotate(cr, kPi / 2);
            Picture upright = frame.picture;
            // Swaps back to the upright size, because the drawing functions work in the frame's
            // own, unturned box.
            std::swap(upright.width, upright.height);
            drawPicture(cr, upright);
        } else {
            drawPicture(cr, frame.picture);
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // The picture goes into the plist's folder. A plist directly in the output folder has no
    // parent part, and then no extra slash is added.
    const std::string folder = std::filesystem::path(plist->valuestring).parent_path().string();
    const bool written = writeSurface(surface, out + "/" + (folder.empty() ? "" : folder + "/") + texture);
    cairo_surface_destroy(surface);
    return written;
}

// --- Troops ---

constexpr int kPoseWidth = 80;
constexpr int kPoseHeight = 100;

// One soldier facing right in the box (0, 0, kPoseWidth, kPoseHeight), feet at the bottom; a
// thrust carries the spear forward.
void drawSoldier(cairo_t* cr, const Colour& colour, bool thrust)
{
    const double w = kPoseWidth, h = kPoseHeight;
    // In a thrust the body, head and shield move 6 pixels forward together. The rear foot stays
    // where it is and the front foot steps 8 pixels ahead, so the legs spread.
    const double lean = thrust ? 6 : 0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs.
    source(cr, Colour{0.25, 0.18, 0.12});
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, w * 0.42 + lean, h * 0.68);
    cairo_line_to(cr, w * 0.34, h * 0.97);
    cairo_move_to(cr, w * 0.5 + lean, h * 0.68);
    cairo_line_to(cr, w * 0.6 + (thrust ? 8 : 0), h * 0.97);
    cairo_stroke(cr);
    // Body and shield.
    roundedBox(cr, w * 0.32 + lean, h * 0.34, w * 0.28, h * 0.38, 5);
    source(cr, colour);
    cairo_fill_preserve(cr);
    source(cr, shade(colour, -0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.3 + lean, h * 0.52, w * 0.13, 0, 2 * kPi);
    source(cr, shade(colour, -0.3));
    cairo_fill_preserve(cr);
    source(cr, Colour{0.93, 0.78, 0.4});
    cairo_stroke(cr);
    // Head and helmet.
    cairo_arc(cr, w * 0.47 + lean, h * 0.24, w * 0.1, 0, 2 * kPi);
    source(cr, Colour{0.96, 0.82, 0.66});
    cairo_fill(cr);
    cairo_arc(cr, w * 0.47 + lean, h * 0.22, w * 0.11, kPi, 2 * kPi);
    source(cr, shade(colour, -0.4));
    cairo_fill(cr);
    // Spear: upright at rest, levelled forward in a thrust.
    source(cr, Colour{0.45, 0.3, 0.15});
    cairo_set_line_width(cr, 3);
    if (thrust) {
        cairo_move_to(cr, w * 0.2, h * 0.46);
        cairo_line_to(cr, w * 0.92, h * 0.42);
    } else {
        cairo_move_to(cr, w * 0.68, h * 0.95);
        cairo_line_to(cr, w * 0.68, h * 0.05);
    }
    cairo_stroke(cr);
    source(cr, Colour{0.85, 0.85, 0.9});
    // Each branch only lays out the three corners of the spear's tip; closing and filling them is
    // shared below.
    if (thrust) {
        cairo_move_to(cr, w * 0.92, h * 0.38);
        cairo_line_to(cr, w, h * 0.42);
        cairo_line_to(cr, w * 0.92, h * 0.46);
    } else {
        cairo_move_to(cr, w * 0.64, h * 0.08);
        cairo_line_to(cr, w * 0.68, 0);
        cairo_line_to(cr, w * 0.72, h * 0.08);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A troop type: "<id>.png" (a standing and a thrusting pose side by side), "<id>.omf" (their
// rectangles) and the standing ("_daiji"), attacking ("_gongji") and hit ("_shouji") frames,
// each part centred on the soldier's middle as the tests' troop animation is.
bool makeTroop(int id, const Colour& colour, const std::string& folder)
{
    const std::string base = std::to_string(id);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * kPoseWidth, kPoseHeight);
    cairo_t* cr = cairo_create(surface);
    drawSoldier(cr, colour, false);
    // The move stays in force, so the second soldier lands in the right half. The standing pose is
    // thus rectangle 0 and the thrust rectangle 1, the numbers that pose() is given.
    cairo_translate(cr, kPoseWidth, 0);
    drawSoldier(cr, colour, true);
    cairo_destroy(cr);
    bool written = writeSurface(surface, folder + "/" + base + ".png");
    cairo_surface_destroy(surface);

    const std::string texture = base + ".png";
    constexpr int16_t hw = kPoseWidth / 2, hh = kPoseHeight / 2;
    // Builds a frame with one part whose edges lie half a pose from the centre, shifted by dx and
    // dy. pose(1, 14, 0) gives the edges -26, -50, 54 and 50 with the thrusting rectangle.
    auto pose = [&](int16_t rect, int16_t dx, int16_t dy) {
        return support::FrameRecord{{support::PartRecord{static_cast<int16_t>(dx - hw), static_cast<int16_t>(dy - hh),
                                                         static_cast<int16_t>(dx + hw), static_cast<int16_t>(dy + hh), rect,
                                                         texture}}};
    };
    support::FrameRecord hit = pose(0, -6, 0);
    // Only the first hit frame gets this tint; the second is left as pose() makes it.
    hit.parts[0].tint[0] = 255, hit.parts[0].tint[1] = 90, hit.parts[0].tint[2] = 90, hit.parts[0].tint[3] = 255;
    // Every write depends on the ones before, so after a failure none of the remaining files of
    // this troop is written.
    written = written && writeBytes(support::rectangleFileBytes({{{0, 0, kPoseWidth, kPoseHeight}, {kPoseWidth, 0, kPoseWidth, kPoseHeight}}}),
                                    folder + "/" + base + ".omf");
    // The second list plays the frames by index, and repeating one holds it longer: here the
    // soldier stands for three steps, then rises by 3 for three.
    written = written && writeBytes(support::frameFileBytes({{pose(0, 0, 0), pose(0, 0, -3)}, {0, 0, 0, 1, 1, 1}}),
                                    folder + "/" + base + "_daiji.oaf");
    // The attack moves forward by 14 and then 30, holds the farthest frame for three steps and
    // returns through the middle frame to the start.
    written = written && writeBytes(support::frameFileBytes({{pose(0, 0, 0), pose(1, 14, 0), pose(1, 30, -2)}, {0, 1, 1, 2, 2, 2, 1, 0}}),
                                    folder + "/" + base + "_gongji.oaf");
    written = written && writeBytes(support::frameFileBytes({{hit, pose(0, -10, 0)}, {0, 0, 1, 1, 0, 0}}),
                                    folder + "/" + base + "_shouji.oaf");
    return written;
}

// A battle effect: "<name>.png" (a burst at three sizes with its word), "<name>.omf" and
// "<name>.oaf", the burst growing where the battle plays it.
bool makeEffect(const std::string& name, const Colour& colour, const std::string& word, const std::string& folder)
{
    // These sizes also fix the surface, 60 + 90 + 120 wide and as high as the largest, so a change
    // here has to be repeated in the numbers below.
    constexpr int kSizes[] = {60, 90, 120};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60 + 90 + 120, 120);
    cairo_t* cr = cairo_create(surface);
    support::RectangleFile rects;
    int16_t x = 0;
    for (int size : kSizes) {
        const double c = size / 2.0;
        cairo_save(cr);
        cairo_translate(cr, x + c, 60);
        // Twelve narrow triangles 30 degrees apart. Their bases, at 0.3 of the radius, disappear
        // under the glow, which reaches to 0.6.
        for (int ray = 0; ray < 12; ++ray) {
            const double angle = ray * kPi / 6;
            cairo_move_to(cr, c * 0.3 * std::cos(angle + 0.2), c * 0.3 * std::sin(angle + 0.2));
            cairo_line_to(cr, c * 0.98 * std::cos(angle), c * 0.98 * std::sin(angle));
            cairo_line_to(cr, c * 0.3 * std::cos(angle - 0.2), c * 0.3 * std::sin(angle - 0.2));
            cairo_close_path(cr);
        }
        source(cr, colour, 0.85);
        cairo_fill(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, c * 0.6);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0.9);
        cairo_arc(cr, 0, 0, c * 0.6, 0, 2 * kPi);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        // The label below takes sheet coordinates, so the move to the burst's middle has to be
        // undone first.
        cairo_restore(cr);
        label(cr, word, x, 60 - c, size, size, size * 0.4);
        // The rectangles come out as (0, 30, 60, 60), (60, 15, 90, 90) and (150, 0, 120, 120),
        // each centred on the sheet's middle line at 60.
        rects.rects.push_back({x, static_cast<int16_t>(60 - size / 2), static_cast<int16_t>(size), static_cast<int16_t>(size)});
        x += size;
    }
    cairo_destroy(cr);
    bool written = writeSurface(surface, folder + "/" + name + ".png");
    cairo_surface_destroy(surface);
    const std::string texture = name + ".png";
    support::FrameFile frames;
    for (int16_t i = 0; i < 3; ++i) {
        const auto half = static_cast<int16_t>(kSizes[i] / 2);
        // Each part is centred on zero with half its burst's size, so the burst grows evenly
        // around one point. The loop index is also the rectangle's number.
        frames.frames.push_back({{support::PartRecord{static_cast<int16_t>(-half), static_cast<int16_t>(-half), half, half, i, texture}}});
    }
    // Two steps each for the small and the middle burst, then four for the large one, so that the
    // word can be read.
    frames.logicFrames = {0, 0, 1, 1, 2, 2, 2, 2};
    written = written && writeBytes(support::rectangleFileBytes(rects), folder + "/" + name + ".omf");
    written = written && writeBytes(support::frameFileBytes(frames), folder + "/" + name + ".oaf");
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURES.json OUTDIR\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "picture-make: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cJSON* spec = cJSON_Parse(json.c_str());
    if (!spec) {
        std::fprintf(stderr, "picture-make: %s is not JSON\n", argv[1]);
        return 1;
    }
    const std::string out = argv[2];
    bool ok = true;
    const cJSON* item = nullptr;
    // Every group is optional: looking up a missing key gives null, and the loop macro runs zero
    // times over null.
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(spec, "pictures"))
    {
        Picture p;
        if (!readPicture(item, "file", p)) {
            std::fprintf(stderr, "picture-make: a picture is not FILE, SIZE\n");
            ok = false;
            continue;
        }
        // The call stands before "&& ok" so that it still runs after an earlier failure; turned
        // round, the first failure would skip everything that follows.
        ok = makePicture(p, out + "/" + p.file) && ok;
    }
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(spec, "sheets")) ok = makeSheet(item, out) && ok;
    // Comes after the sheets, so a frame list written into the output folder by the step before
    // can already be found here.
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(spec, "listedSheets")) ok = makeListedSheet(item, out) && ok;
    const cJSON* troops = cJSON_GetObjectItemCaseSensitive(spec, "troops");
    const cJSON* folder = cJSON_GetObjectItemCaseSensitive(troops, "folder");
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(troops, "types"))
    {
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(item, "id");
        // The folder belongs to the whole group. If it is missing, each type is marked as failed
        // and skipped.
        if (!cJSON_IsNumber(id) || !cJSON_IsString(folder)) {
            ok = false;
            continue;
        }
        ok = makeTroop(id->valueint, parseColour(cJSON_GetObjectItemCaseSensitive(item, "colour"), Colour{0.6, 0.2, 0.2}),
                       out + "/" + folder->valuestring) && ok;
    }
    const cJSON* effects = cJSON_GetObjectItemCaseSensitive(spec, "effects");
    const cJSON* effectFolder = cJSON_GetObjectItemCaseSensitive(effects, "folder");
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(effects, "types"))
    {
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
        const cJSON* word = cJSON_GetObjectItemCaseSensitive(item, "text");
        if (!cJSON_IsString(name) || !cJSON_IsString(effectFolder)) {
            ok = false;
            continue;
        }
        ok = makeEffect(name->valuestring, parseColour(cJSON_GetObjectItemCaseSensitive(item, "colour"), Colour{1, 0.6, 0.2}),
                        cJSON_IsString(word) ? word->valuestring : "", out + "/" + effectFolder->valuestring) && ok;
    }
    // The folder, name and text pointers used above point into this tree, so it is freed only once
    // the last effect has been made.
    cJSON_Delete(spec);
    return ok ? 0 : 1;
}
