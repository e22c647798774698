// The renderer that draws: each node the visit hands it is painted into a picture in memory,
// which can be read pixel by pixel or written as a PNG.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Renderer.h"

#include <string>

// The cairo types, declared as cairo itself does, so that this header needs no cairo include.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class LabelAtlas;
class Scale9Sprite;
class Sprite;
struct PaintQuad;

// World coordinates map one to one onto pixels: the world's origin is the picture's lower-left
// corner, as on the device's screen. Every frame starts from opaque black. A node is drawn with
// its world transform (the one hit tests use), its displayed opacity and its colour, cut by the
// clipping nodes and clipping scroll views above it. Sprites, nine-slices and atlas labels show
// their PNG or JPEG picture; a picture that cannot be decoded shows as a grey box of the node's
// size with the file's name in it.
//
// With missing pictures outlined, that box is a thin outline instead, and a node whose layout
// picture did not load (missingPictureOf) and that shows no picture of its own is drawn as
// the same outline of its size (48 x 48 around its origin when it has no size) with the
// picture's base name in small text, so the structure of a screen shows without its pictures.
class CairoRenderer : public Renderer {
public:
    // Null (logged) for a size outside 1..16384 or when the picture cannot be made.
    static CairoRenderer* create(int width, int height);

    ~CairoRenderer() override;

    // Off when made.
    void setOutlineMissing(bool outline) { outlineMissing_ = outline; }
    bool isOutliningMissing() const { return outlineMissing_; }

    void beginFrame() override;
    void drawNode(const Node* node) override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The colour at pixel (x, y), counted from the top-left corner as in the PNG, not
    // premultiplied; transparent black outside the picture.
    Color4B pixelAt(int x, int y) const;
    // False (logged) when the file cannot be written.
    bool writePng(const std::string& path) const;

private:
    CairoRenderer() = default;
    bool init(int width, int height);

    // The node's world transform as cairo's matrix; false when it squashes the node flat.
    bool useWorldTransform(const Node* node) const;
    // Cuts the drawing to every clipping ancestor; false when nothing of the node can show.
    bool clipToAncestors(const Node* node) const;
    void paintSprite(const Sprite* sprite, const PaintQuad& quad, double opacity);
    void paintNineSlice(const Scale9Sprite* nineSlice, double opacity);
    void paintAtlas(const LabelAtlas* atlas, double opacity);
    void paintPlaceholder(const PaintQuad& quad, const std::string& name, double opacity) const;
    void paintOutline(const PaintQuad& quad, const std::string& name, double opacity) const;
    void paintMissingPicture(const Node* node, double opacity) const;

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool outlineMissing_ = false;
    PictureCache pictures_;
};

}  // namespace engine
