/*
 * Paints scene nodes, one per call, into an ARGB32 cairo image that can then be read by pixel or
 * saved as PNG. For each node drawNode saves the cairo state, clips to the ancestors that cut
 * their content, sets the node's world matrix, paints by the node's type and restores the state.
 * It does not walk the children, so the caller decides which nodes are drawn and in what order.
 * Nodes measure y upwards and cairo downwards: toCairoMatrix makes that flip, and the picture and
 * text painters turn their own box back. The pictures_ member supplies the surface for a texture
 * and colour, and a placeholder stands in when it has none.
 */
#include "engine/render/CairoRenderer.h"

#include "engine/base/Log.h"
#include "engine/layout/LayerGradient.h"
#include "engine/layout/missingPictures.h"
#include "engine/render/paintText.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ScrollView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A rectangle in node space, by its lower-left corner.
struct PaintQuad {
    double x, y, width, height;
};

namespace {

// Largest side that init accepts. At four bytes a pixel, a full square of this size takes 1 GiB.
constexpr int kMaxSide = 16384;
// A missing picture's outline and name: light, to show on the dark and the bright parts of a screen.
const Color3B kOutlineColour(255, 214, 96);
// An upper limit in pixels of the picture, not in node units; a lower box gets a smaller size.
constexpr double kOutlineFontSize = 10;
constexpr double kPi = 3.14159265358979323846;

// The turn of a node's orbit camera, in the node's own space: the view swung about the node's
// anchor by z degrees narrows the axis it swings across (x, turned by the camera's x angle) by
// cos z, so that past a quarter turn the node shows mirrored, as its back. Drawing alone takes
// it; touches go by the node's transform.
AffineTransform cameraTurn(const Node* node)
{
    const NodeCamera& camera = node->getCamera();
    if (camera.angleZ == 0) return AffineTransform::identity();
    constexpr float kRadiansPerDegree = static_cast<float>(kPi / 180);
    const float across = camera.angleX * kRadiansPerDegree;
    const Point anchor = node->getAnchorPointInPoints();
    // The translations hold the anchor still, and the rotations line the narrowed axis up with x
    // and back. With an x angle of 0, a z angle of 60 halves the node's width, and 180 gives a
    // factor of -1, a mirror image of full size.
    return AffineTransform::identity()
        .translate(anchor.x, anchor.y)
        .rotate(-across)
        .scale(std::cos(camera.angleZ * kRadiansPerDegree), 1)
        .rotate(across)
        .translate(-anchor.x, -anchor.y);
}

// A node's own space to the picture's world: its transform up the tree, each node's camera
// turn taken before its place in its parent.
AffineTransform drawnToWorldTransform(const Node* node)
{
    // In concat the left transform acts first, so the product grows from the node outwards to the
    // root.
    AffineTransform transform = cameraTurn(node).concat(node->nodeToParentTransform());
    for (const Node* up = node->getParent(); up; up = up->getParent())
        transform = transform.concat(cameraTurn(up).concat(up->nodeToParentTransform()));
    return transform;
}

// Node space (y upwards) to picture space (y downwards); false for a transform that squashes
// the node flat or is not a number, which cairo would refuse for good.
bool toCairoMatrix(const AffineTransform& t, int pictureHeight, cairo_matrix_t* matrix)
{
    // Computed in double, since the difference of two float products could lose the small values
    // being tested for. A matrix that cannot be inverted would put the cairo context into an error
    // state that sticks, and later drawing would be ignored.
    const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-9 || !std::isfinite(t.tx) || !std::isfinite(t.ty)) return false;
    // The y row is negated and offset by the picture's height. With an identity transform and a
    // height of 600, the node point (10, 20) lands on the pixel position (10, 580).
    cairo_matrix_init(matrix, t.a, -t.b, t.c, -t.d, t.tx, pictureHeight - t.ty);
    return true;
}

// Turns the node's user space (origin at the lower-left corner, y upwards) into a box space
// with its origin at the top-left corner of a `height` tall box and y downwards.
void flipToBoxSpace(cairo_t* cr, double height)
{
    // The shift has to come before the mirroring. Together they take the box point (x, y) to (x,
    // height - y), so the box's top edge is y = 0.
    cairo_translate(cr, 0, height);
    cairo_scale(cr, 1, -1);
}

std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // Turns ui/icons/star.png into star.png and leaves a name without a slash whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Paints `rect` of the picture (pixels from its top-left corner; `rotated`: stored a quarter
// turn clockwise, the rectangle keeping the upright size) over the quad.
void paintPicture(cairo_t* cr, cairo_surface_t* picture, const Rect& rect, bool rotated, const PaintQuad& quad, bool flipX,
                  bool flipY, double opacity)
{
    const double rw = rect.size.width;
    const double rh = rect.size.height;
    // An empty side would divide by zero or give a scale that cairo cannot invert.
    if (rw <= 0 || rh <= 0 || quad.width <= 0 || quad.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, quad.x, quad.y);
    flipToBoxSpace(cr, quad.height);
    // Mirrors inside the quad, taking x to width - x, so the picture stays in place. Scaling by -1
    // without the shift would move it outside.
    if (flipX) {
        cairo_translate(cr, quad.width, 0);
        cairo_scale(cr, -1, 1);
    }
    if (flipY) {
        cairo_translate(cr, 0, quad.height);
        cairo_scale(cr, 1, -1);
    }
    // From here a unit is one pixel of the picture's rectangle, whatever size the quad has.
    cairo_scale(cr, quad.width / rw, quad.height / rh);

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
    // A pattern matrix maps from user space to the picture, so it moves to the rectangle's origin
    // instead of back from it.
    cairo_matrix_t toPicture;
    // For an upright size of 30 by 20 stored at (100, 50), the upright corner (0, 0) is read from
    // (120, 50) and (30, 20) from (100, 80): a stored area 20 wide and 30 high.
    if (rotated) {
        // The upright point (u, v) is stored at (x + h - v, y + u).
        cairo_matrix_init(&toPicture, 0, 1, -1, 0, rect.origin.x + rh, rect.origin.y);
    } else {
        cairo_matrix_init_translate(&toPicture, rect.origin.x, rect.origin.y);
    }
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_rectangle(cr, 0, 0, rw, rh);
    // The paint below fills the whole clip, so without this the rest of the sheet would be drawn
    // too. Painting rather than filling is what allows the opacity to be applied to a picture.
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, opacity);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void addPolygon(cairo_t* cr, const DrawnPolygon& polygon)
{
    // An empty polygon has no first point to start from. The function leaves the current path in
    // place, so that several polygons can be gathered into one clip.
    if (polygon.points.empty()) return;
    cairo_move_to(cr, polygon.points[0].x, polygon.points[0].y);
    for (size_t i = 1; i < polygon.points.size(); ++i) cairo_line_to(cr, polygon.points[i].x, polygon.points[i].y);
    cairo_close_path(cr);
}

// The shapes a stencil leaves, in picture coordinates: draw nodes' polygons and the boxes of
// the nodes that paint their whole box, for the stencil and its visible descendants.
void addStencilShapes(cairo_t* cr, const Node* shape, const AffineTransform& world, int pictureHeight)
{
    // A hidden shape drops its whole subtree from the stencil.
    if (!shape->isVisible()) return;
    cairo_matrix_t matrix;
    if (toCairoMatrix(world, pictureHeight, &matrix)) {
        // Cairo converts points to device space as they are added, so shapes laid under different
        // matrices can share one path.
        cairo_set_matrix(cr, &matrix);
        if (const auto* draw = dynamic_cast<const DrawNode*>(shape)) {
            for (const DrawnPolygon& polygon : draw->getPolygons()) addPolygon(cr, polygon);
        } else if (dynamic_cast<const Sprite*>(shape) || dynamic_cast<const Scale9Sprite*>(shape) ||
                   dynamic_cast<const LayerColor*>(shape)) {
            const Size& size = shape->getContentSize();
            cairo_rectangle(cr, 0, 0, size.width, size.height);
        }
    }
    // Children are visited even when the shape itself adds nothing, so a plain node can serve as a
    // group of shapes.
    for (const Node* child : shape->getChildren()) {
        addStencilShapes(cr, child, child->nodeToParentTransform().concat(world), pictureHeight);
    }
}

void setSource(cairo_t* cr, const Color3B& color, double alpha)
{
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, alpha);
}

void paintGradient(cairo_t* cr, const LayerGradient* layer, double opacity)
{
    const Size& size = layer->getContentSize();
    double ux = layer->getVector().x;
    double uy = layer->getVector().y;
    const double length = std::hypot(ux, uy);
    // Written as a negation so that a length that is not a number also takes the fallback, which
    // runs from top to bottom.
    if (!(length > 0)) {
        ux = 0, uy = -1;
    } else {
        ux /= length, uy /= length;
    }
    // The gradient runs along the vector across the whole box: the start colour at the corner
    // the vector points away from, the end colour at the one it points to.
    const double corners[4] = {0, size.width * ux, size.height * uy, size.width * ux + size.height * uy};
    // The corners projected on the direction give the span to cover. For a 100 by 50 box and the
    // vector (0, -1) they are 0, 0, -50 and -50, so low is -50, high is 0 and the centre is -25.
    // The line then starts at y = 50, the top edge, and ends at y = 0.
    const double low = *std::min_element(corners, corners + 4);
    const double high = *std::max_element(corners, corners + 4);
    const double cx = size.width / 2;
    const double cy = size.height / 2;
    const double centre = cx * ux + cy * uy;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(cx + ux * (low - centre), cy + uy * (low - centre),
                                                           cx + ux * (high - centre), cy + uy * (high - centre));
    const Color3B& start = layer->getStartColor();
    const Color3B& end = layer->getEndColor();
    cairo_pattern_add_color_stop_rgba(pattern, 0, start.r / 255.0, start.g / 255.0, start.b / 255.0,
                                      layer->getStartOpacity() / 255.0 * opacity);
    cairo_pattern_add_color_stop_rgba(pattern, 1, end.r / 255.0, end.g / 255.0, end.b / 255.0,
                                      layer->getEndOpacity() / 255.0 * opacity);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void paintDrawNode(cairo_t* cr, const DrawNode* node, double opacity)
{
    for (const DrawnPolygon& polygon : node->getPolygons()) {
        // The path is not part of what cairo_save keeps, so remains of an earlier one must be
        // dropped before adding points.
        cairo_new_path(cr);
        addPolygon(cr, polygon);
        const Color4F& fill = polygon.fillColor;
        cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a * opacity);
        if (polygon.borderWidth > 0) {
            // The fill keeps the path for the stroke that follows. The border straddles the edge,
            // half of its width lying over the fill, and its width is in node units, so it scales
            // with the node.
            cairo_fill_preserve(cr);
            const Color4F& border = polygon.borderColor;
            cairo_set_source_rgba(cr, border.r, border.g, border.b, border.a * opacity);
            cairo_set_line_width(cr, polygon.borderWidth);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
}

// The part of a progress timer's box that shows at its percentage.
void clipToProgress(cairo_t* cr, const ProgressTimer* timer)
{
    // Works in the node's space with y upwards, so the world matrix must already be set. The clip
    // lasts until drawNode restores the state.
    const Size& size = timer->getContentSize();
    const double done = timer->getPercentage() / 100.0;
    const Point& midpoint = timer->getMidpoint();
    cairo_new_path(cr);
    if (timer->getType() == ProgressTimerType::Bar) {
        // Along an axis that changes, the bar covers `done` of it, growing out from the midpoint.
        const double rateX = std::clamp(static_cast<double>(timer->getBarChangeRate().x), 0.0, 1.0);
        const double rateY = std::clamp(static_cast<double>(timer->getBarChangeRate().y), 0.0, 1.0);
        // A rate of 0 keeps the axis at full length and 1 makes it follow the percentage. At 25
        // percent, a width of 200 with rate 1 shows 50; it starts at x = 0 for a midpoint of 0 and
        // at x = 75 for a midpoint of 0.5.
        const double shownX = size.width * (1 - rateX * (1 - done));
        const double shownY = size.height * (1 - rateY * (1 - done));
        const double mx = std::clamp(static_cast<double>(midpoint.x), 0.0, 1.0);
        const double my = std::clamp(static_cast<double>(midpoint.y), 0.0, 1.0);
        cairo_rectangle(cr, mx * (size.width - shownX), my * (size.height - shownY), shownX, shownY);
    } else if (done < 1) {
        // Radial: a wedge from twelve o'clock, clockwise, around the midpoint.
        const double cx = midpoint.x * size.width;
        const double cy = midpoint.y * size.height;
        // Longer than the box's diagonal, so for a midpoint inside the box the arc runs outside
        // the corners and only the two straight sides of the wedge cut.
        const double radius = 2 * std::hypot(size.width, size.height) + 1;
        cairo_move_to(cr, cx, cy);
        // With y upwards, falling angles run clockwise. A quarter goes from straight up to angle
        // 0, at three o'clock. At zero percent the arc is left out, and the lone point encloses no
        // area, so the clip hides everything.
        if (done > 0) cairo_arc_negative(cr, cx, cy, radius, kPi / 2, kPi / 2 - 2 * kPi * done);
        cairo_close_path(cr);
    } else {
        // A full circle needs no wedge, so the plain box is used.
        cairo_rectangle(cr, 0, 0, size.width, size.height);
    }
    cairo_clip(cr);
}

}  // namespace

// --- Picture ---

CairoRenderer* CairoRenderer::create(int width, int height)
{
    // A renderer whose init fails is released here and null is returned. On success it is
    // autoreleased, so a caller that keeps it has to retain it.
    auto* renderer = new CairoRenderer();
    if (!renderer->init(width, height)) {
        renderer->release();
        return nullptr;
    }
    renderer->autorelease();
    return renderer;
}

bool CairoRenderer::init(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        log("render: picture size out of range (%d x %d)", width, height);
        return false;
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // Cairo reports failure through objects in an error state, not through null. A failed surface
    // passes its error on to the context made from it, so one check covers both.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        log("render: cannot make a picture (%s)", cairo_status_to_string(cairo_status(cr_)));
        return false;
    }
    // The size is stored only once the picture exists.
    width_ = width;
    height_ = height;
    return true;
}

CairoRenderer::~CairoRenderer()
{
    // Also runs after a failed init, which may have stopped before making either object.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void CairoRenderer::beginFrame()
{
    Renderer::beginFrame();
    cairo_save(cr_);
    // With the matrix and clip reset, the paint reaches the whole picture whatever state was left
    // behind. The source operator replaces old pixels, alpha included, and the restore brings the
    // usual blending back.
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

Color4B CairoRenderer::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B();
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface_);
    // The stride is in bytes and may exceed four times the width, so the row is found in bytes
    // before the cast to pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    // ARGB32 is a 32-bit number in the machine's own byte order, so the shifts hold on either kind
    // of machine.
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    const unsigned alpha = pixel >> 24;
    // Also keeps the division below from dividing by zero.
    if (alpha == 0) return Color4B();
    auto straight = [alpha](unsigned premultiplied) {
        // Cairo stores colours multiplied by alpha. Half of alpha is added to round to nearest: a
        // stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
    };
    return Color4B(straight((pixel >> 16) & 0xff), straight((pixel >> 8) & 0xff), straight(pixel & 0xff),
                   static_cast<uint8_t>(alpha));
}

bool CairoRenderer::writePng(const std::string& path) const
{
    cairo_surface_flush(surface_);
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        log("render: cannot write \"%s\" (%s)", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

// --- Placement and clipping ---

bool CairoRenderer::useWorldTransform(const Node* node) const
{
    cairo_matrix_t matrix;
    // Setting the matrix replaces the current one, so the result does not depend on what was drawn
    // or clipped before. False means the node cannot be drawn, and the matrix is left as it was.
    if (!toCairoMatrix(drawnToWorldTransform(node), height_, &matrix)) return false;
    cairo_set_matrix(cr_, &matrix);
    return true;
}

bool CairoRenderer::clipToAncestors(const Node* node) const
{
    // Each clip narrows the one before it, so the walk from the parent upwards gives the same
    // result as one from the root down. The caller must have saved the state, since clips can only
    // be undone by restoring it.
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        Rect rect;
        bool clipsToRect = false;
        if (const auto* clipping = dynamic_cast<const ClippingRectNode*>(up)) {
            rect = clipping->getClippingRect();
            clipsToRect = true;
        } else if (const auto* scroll = dynamic_cast<const ScrollView*>(up)) {
            rect = Rect(Point(), scroll->getViewSize());
            // A scroll view that does not clip leaves the flag false and is passed over below.
            clipsToRect = scroll->isClippingToBounds();
        } else if (const auto* clipping = dynamic_cast<const ClippingNode*>(up)) {
            // Without a stencil a clipping node cuts nothing.
            const Node* stencil = clipping->getStencil();
            if (!stencil) continue;
            cairo_new_path(cr_);
            // The whole picture becomes an outer shape. Under the even-odd rule a point inside one
            // stencil shape is then enclosed twice and counts as outside, which leaves the area
            // around the shape.
            if (clipping->isInverted()) {
                cairo_identity_matrix(cr_);
                cairo_rectangle(cr_, 0, 0, width_, height_);
            }
            addStencilShapes(cr_, stencil, stencil->nodeToParentTransform().concat(drawnToWorldTransform(up)),
                             height_);
            cairo_identity_matrix(cr_);
            cairo_set_fill_rule(cr_, clipping->isInverted() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_clip(cr_);
            // Put back because the node is painted under this same state, and its polygons are to
            // be filled by the winding rule.
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        }
        if (!clipsToRect) continue;
        cairo_matrix_t matrix;
        // An ancestor squashed flat shows no content, so the node is dropped instead of being
        // drawn unclipped.
        if (!toCairoMatrix(drawnToWorldTransform(up), height_, &matrix)) return false;
        cairo_set_matrix(cr_, &matrix);
        cairo_new_path(cr_);
        cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        cairo_identity_matrix(cr_);
        cairo_clip(cr_);
    }
    return true;
}

// --- Painting ---

void CairoRenderer::drawNode(const Node* node)
{
    if (!node) return;
    const double opacity = node->getDisplayedOpacity() / 255.0;
    if (opacity <= 0) return;

    cairo_save(cr_);
    // Both steps may change the clip or matrix before failing, so the early exit has to restore as
    // well. The clip comes first because it leaves a different matrix behind.
    if (!clipToAncestors(node) || !useWorldTransform(node)) {
        cairo_restore(cr_);
        return;
    }
    const Size& size = node->getContentSize();
    // The first matching type wins, so a derived type has to be tested before its base, or it
    // would be painted as the base.
    if (const auto* gradient = dynamic_cast<const LayerGradient*>(node)) {
        paintGradient(cr_, gradient, opacity);
    } else if (const auto* layer = dynamic_cast<const LayerColor*>(node)) {
        // The fill's own alpha, faded with the layer: a transparent view paints nothing.
        if (const double fill = layer->getFillAlpha() / 255.0 * opacity; fill > 0) {
            cairo_rectangle(cr_, 0, 0, size.width, size.height);
            setSource(cr_, layer->getColor(), fill);
            cairo_fill(cr_);
        }
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // The rectangle may be smaller than the node, as for a picture with its empty margins
        // trimmed. It is centred and then shifted: a 60 by 40 rectangle in a 100 by 80 node with
        // offset (5, -10) is placed at (25, 10).
        const Rect& rect = sprite->getTextureRect();
        const Point& offset = sprite->getOffsetPosition();
        paintSprite(sprite,
                    PaintQuad{(size.width - rect.size.width) / 2 + offset.x, (size.height - rect.size.height) / 2 + offset.y,
                         rect.size.width, rect.size.height},
                    opacity);
    } else if (const auto* nineSlice = dynamic_cast<const Scale9Sprite*>(node)) {
        paintNineSlice(nineSlice, opacity);
    } else if (const auto* label = dynamic_cast<const LabelTTF*>(node)) {
        const Color3B& color = label->getColor();
        TextBox box{size, label->getDimensions().width > 0, label->getHorizontalAlignment(),
                    label->getVerticalAlignment()};
        // Text is laid out downwards from the top of its box, so the space is flipped first;
        // otherwise the letters would stand on their heads.
        flipToBoxSpace(cr_, size.height);
        paintText(cr_, {RichRun{Color4B(color.r, color.g, color.b, 255), label->getString()}}, label->getFontSize(),
                  box, opacity);
    } else if (const auto* rich = dynamic_cast<const RichLabel*>(node)) {
        TextBox box{size, rich->getDimensions().width > 0, rich->getHorizontalAlignment(), rich->getVerticalAlignment()};
        flipToBoxSpace(cr_, size.height);
        paintText(cr_, rich->getRuns(), rich->getFontSize(), box, opacity);
    } else if (const auto* atlas = dynamic_cast<const LabelAtlas*>(node)) {
        paintAtlas(atlas, opacity);
    } else if (const auto* timer = dynamic_cast<const ProgressTimer*>(node)) {
        clipToProgress(cr_, timer);
        // The sprite is stretched over the timer's whole box and shows only through the progress
        // clip. The timer's opacity is used, not the sprite's.
        if (const Sprite* bar = timer->getSprite()) paintSprite(bar, PaintQuad{0, 0, size.width, size.height}, opacity);
    } else if (const auto* draw = dynamic_cast<const DrawNode*>(node)) {
        paintDrawNode(cr_, draw, opacity);
    }
    // Comes after the normal painting, so the outline lies on top, and before the restore, so the
    // ancestors' clips cut it too.
    if (outlineMissing_) paintMissingPicture(node, opacity);
    cairo_restore(cr_);
}

void CairoRenderer::paintMissingPicture(const Node* node, double opacity) const
{
    const std::string missing = missingPictureOf(node);
    if (missing.empty()) return;
    // A sprite or nine-slice the game gave a picture of its own since shows that one.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        if (sprite->getTexture()) return;
    } else if (const auto* nineSlice = dynamic_cast<const Scale9Sprite*>(node)) {
        if (nineSlice->getTexture()) return;
    }
    constexpr double kUnsized = 48;
    const Size& size = node->getContentSize();
    // A node without a size still gets a visible mark: a 48 by 48 box centred on its origin.
    const PaintQuad box = size.width > 0 && size.height > 0
                              ? PaintQuad{0, 0, size.width, size.height}
                              : PaintQuad{-kUnsized / 2, -kUnsized / 2, kUnsized, kUnsized};
    paintOutline(box, baseName(missing), opacity);
}

void CairoRenderer::paintSprite(const Sprite* sprite, const PaintQuad& quad, double opacity)
{
    const Texture2D* texture = sprite->getTexture();
    if (!texture) return;  // an empty sprite shows nothing
    // The picture depends on the texture and on the sprite's colour, so tinting happens in the
    // lookup, not in the painting.
    if (cairo_surface_t* picture = pictures_.pictureFor(texture, sprite->getColor())) {
        paintPicture(cr_, picture, sprite->getTextureRect(), sprite->isTextureRectRotated(), quad, sprite->isFlipX(),
                     sprite->isFlipY(), opacity);
    } else {
        // A texture without a path has no file name to show, so the sprite's class name is used.
        paintPlaceholder(quad, texture->getPath().empty() ? sprite->getClassName() : baseName(texture->getPath()),
                         opacity);
    }
}

void CairoRenderer::paintNineSlice(const Scale9Sprite* nineSlice, double opacity)
{
    const Texture2D* texture = nineSlice->getTexture();
    if (!texture) return;  // the empty nine-slice of an invisible background
    const Size& size = nineSlice->getContentSize();
    // Asked once before the slices, so that a missing picture gives one placeholder over the whole
    // box, not one for each slice.
    if (!pictures_.pictureFor(texture, nineSlice->getColor())) {
        paintPlaceholder(PaintQuad{0, 0, size.width, size.height}, baseName(texture->getPath()), opacity);
        return;
    }
    // Computed once for all slices. It has to reach up to the world, since setting a slice's
    // matrix replaces the one drawNode set.
    const AffineTransform world = drawnToWorldTransform(nineSlice);
    for (unsigned i = 0; i < Scale9Sprite::kSliceCount; ++i) {
        const Sprite* slice = nineSlice->getSlice(i);
        cairo_matrix_t matrix;
        if (!slice || !toCairoMatrix(slice->nodeToParentTransform().concat(world), height_, &matrix)) continue;
        cairo_save(cr_);
        cairo_set_matrix(cr_, &matrix);
        const Size& piece = slice->getTextureRect().size;
        // The quad has the piece's own size in the texture, because the stretching is part of the
        // slice's transform. Using the stretched size here would scale it twice.
        paintSprite(slice, PaintQuad{0, 0, piece.width, piece.height}, opacity);
        cairo_restore(cr_);
    }
}

void CairoRenderer::paintAtlas(const LabelAtlas* atlas, double opacity)
{
    const Texture2D* texture = atlas->getTexture();
    const unsigned itemWidth = atlas->getItemWidth();
    const unsigned itemHeight = atlas->getItemHeight();
    // The item sizes are divisors below, so zero must be ruled out.
    if (!texture || itemWidth == 0 || itemHeight == 0) return;
    cairo_surface_t* picture = pictures_.pictureFor(texture, atlas->getColor());
    if (!picture) {
        const Size& size = atlas->getContentSize();
        paintPlaceholder(PaintQuad{0, 0, size.width, size.height}, atlas->getString(), opacity);
        return;
    }
    // At least one column, since a texture narrower than an item would otherwise lead to a
    // remainder by zero. A texture 160 wide with items 16 by 20 has 10 columns, so glyph 23 is in
    // column 3 of row 2, at (48, 40).
    const unsigned columns = std::max(1u, texture->getPixelsWide() / itemWidth);
    const std::string& text = atlas->getString();
    for (unsigned i = 0; i < text.size(); ++i) {
        const int glyph = atlas->getGlyphIndex(i);
        // A character without a glyph leaves a gap, because the position follows the character's
        // index and not the number of glyphs drawn.
        if (glyph < 0) continue;
        const unsigned column = static_cast<unsigned>(glyph) % columns;
        const unsigned row = static_cast<unsigned>(glyph) / columns;
        paintPicture(cr_, picture,
                     Rect(static_cast<float>(column * itemWidth), static_cast<float>(row * itemHeight),
                          static_cast<float>(itemWidth), static_cast<float>(itemHeight)),
                     false, PaintQuad{static_cast<double>(i) * itemWidth, 0, double(itemWidth), double(itemHeight)}, false,
                     false, opacity);
    }
}

void CairoRenderer::paintOutline(const PaintQuad& quad, const std::string& name, double opacity) const
{
    if (quad.width <= 0 || quad.height <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, quad.x, quad.y);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, quad.width, quad.height);
    // This inner state confines the clip and the identity matrix to the line; the name below needs
    // the node's matrix again.
    cairo_save(cr_);
    // A one-pixel line just inside the box, at any scale.
    cairo_clip_preserve(cr_);
    // The rectangle is already held in device space, so the identity matrix changes only the pen,
    // whose width now counts in pixels. The clip removes the outer half of the two-pixel stroke.
    cairo_identity_matrix(cr_);
    cairo_set_line_width(cr_, 2);
    setSource(cr_, kOutlineColour, opacity);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    cairo_new_path(cr_);
    flipToBoxSpace(cr_, quad.height);
    // The name along the top edge, small on the picture whatever the node's scale, on one line
    // squeezed to the box's width: from here on a unit is a pixel of the picture.
    double unitX = 1, unitY = 0, upX = 0, upY = 1;
    // Measures how long one unit along each axis is on the picture. On a node scaled by 2 both
    // lengths are 2, the space is then scaled by a half, and a box 100 wide is 200 pixels wide for
    // the text.
    cairo_user_to_device_distance(cr_, &unitX, &unitY);
    cairo_user_to_device_distance(cr_, &upX, &upY);
    const double scaleX = std::hypot(unitX, unitY);
    const double scaleY = std::hypot(upX, upY);
    // A length of zero would make the scale below infinite.
    if (scaleX <= 0 || scaleY <= 0) {
        cairo_restore(cr_);
        return;
    }
    cairo_scale(cr_, 1 / scaleX, 1 / scaleY);
    const double width = quad.width * scaleX;
    const double fontSize = std::min(kOutlineFontSize, quad.height * scaleY);
    // The width is 4 less than the box, matching the shift by 2 below, which leaves 2 pixels at
    // each side. The lower limit keeps the width positive for a tiny box.
    const TextBox box{Size(static_cast<float>(std::max(1.0, width - 4)), static_cast<float>(fontSize * 1.4)),
                      false, TextAlignment::Center, VerticalTextAlignment::Top};
    cairo_translate(cr_, 2, 1);
    paintText(cr_, {RichRun{Color4B(kOutlineColour.r, kOutlineColour.g, kOutlineColour.b, 255), name}},
              static_cast<float>(fontSize), box, opacity);
    cairo_restore(cr_);
}

void CairoRenderer::paintPlaceholder(const PaintQuad& quad, const std::string& name, double opacity) const
{
    // With outlining on, a missing picture is shown by its frame and name alone, so what lies
    // behind stays visible; otherwise a grey box covers the place.
    if (outlineMissing_) {
        paintOutline(quad, name, opacity);
        return;
    }
    if (quad.width <= 0 || quad.height <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, quad.x, quad.y);
    cairo_rectangle(cr_, 0, 0, quad.width, quad.height);
    cairo_set_source_rgba(cr_, 128 / 255.0, 128 / 255.0, 128 / 255.0, opacity);
    // Keeps the rectangle for the outline, which uses it both as clip and as line.
    cairo_fill_preserve(cr_);
    cairo_save(cr_);
    // A one-pixel outline just inside the box, at any scale: half of a two-pixel line.
    cairo_clip_preserve(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_line_width(cr_, 2);
    cairo_set_source_rgba(cr_, 64 / 255.0, 64 / 255.0, 64 / 255.0, opacity);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    flipToBoxSpace(cr_, quad.height);
    // One line, squeezed into the box when it is longer.
    const TextBox box{Size(static_cast<float>(quad.width), static_cast<float>(quad.height)), false,
                      TextAlignment::Center, VerticalTextAlignment::Center};
    // The size is in node units here, so this name grows and shrinks with the node, unlike the one
    // paintOutline writes. It is held to the quad's height so that a low box does not get letters
    // taller than itself.
    paintText(cr_, {RichRun{Color4B(255, 255, 255, 255), name}}, static_cast<float>(std::min(12.0, quad.height)), box,
              opacity);
    cairo_restore(cr_);
}

}  // namespace engine
