/*
 * Cuts a picture into a three by three grid of sprites and stretches the middle row and column to
 * fill the content size. The init methods and setters only store the texture, source rectangle,
 * insets and size, and mark the slices stale. The first getSlice after that calls placeSlices,
 * which works out the whole layout from the stored state. The insets are kept as a centre
 * rectangle, and the four margins are derived from it whenever they are needed.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Shared tail of the create functions: runs the given init on a new object, drops the object if
// that fails and autoreleases it otherwise.
template <class Init>
Scale9Sprite* made(Init init)
{
    auto* sprite = new Scale9Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

std::string rectText(const Rect& r)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g,%g,%g,%g)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

}  // namespace

// --- Creation ---

Scale9Sprite* Scale9Sprite::create()
{
    return made([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    return made([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect)
{
    return made([&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    return made([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name)
{
    // Looked up here so that an unknown name is logged with the name itself; initWithSpriteFrame
    // would only see a null frame.
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) {
        log("scale9: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;

// Clears the picture as well as the sizes, so a nine-slice that is initialised again drops its old
// slices at the next getSlice.
bool Scale9Sprite::init()
{
    texture_ = nullptr;
    sourceRect_ = Rect();
    rotated_ = false;
    frameName_.clear();
    originalSize_ = Size();
    capInsets_ = Rect();
    preferredSize_ = Size();
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size());
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;  // the cache said why
    // Both sides must be zero to select the whole picture, and the origin of such a rectangle is
    // then ignored. A rectangle of width 0 and height 5 is used as given.
    Rect source = rect.size.width == 0 && rect.size.height == 0 ? Rect(Point(), texture->getContentSize()) : rect;
    // Has to come before startAtPictureSize, which reads the originalSize_ stored here.
    showPicture(texture, source, false, std::string());
    startAtPictureSize(capInsets);
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame) {
        log("scale9: no sprite frame to show");
        return false;
    }
    showPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getName());
    startAtPictureSize(capInsets);
    return true;
}

// Only stores the picture and does not mark the slices stale; each caller does so afterwards,
// through setContentSize or layoutSlices.
bool Scale9Sprite::showPicture(Texture2D* texture, const Rect& rect, bool rotated, const std::string& frameName)
{
    texture_ = texture;
    sourceRect_ = rect;
    rotated_ = rotated;
    frameName_ = frameName;
    originalSize_ = rect.size;
    return texture != nullptr;
}

void Scale9Sprite::startAtPictureSize(const Rect& capInsets)
{
    capInsets_ = capInsets;
    preferredSize_ = Size();
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(originalSize_);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("scale9: no sprite frame to show");
        return;
    }
    // Read before showPicture, which replaces texture_.
    bool wasEmpty = !texture_;
    showPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getName());
    if (wasEmpty) {
        setContentSize(originalSize_);
    } else {
        // The content size stays, but the slices still need the new texture and source rectangles.
        layoutSlices();
    }
}

// --- Dump ---

const char* Scale9Sprite::getClassName() const
{
    return "Scale9Sprite";
}

std::string Scale9Sprite::describeForDump() const
{
    if (!texture_) return "texture=none";
    // A picture loaded from a file has an empty frame name, so the dump identifies it by path and
    // rectangle.
    std::string out = frameName_.empty() ? "texture=\"" + texture_->getPath() + "\" rect=" + rectText(sourceRect_)
                                         : "frame=\"" + frameName_ + "\"";
    return out + " insets=" + rectText(capInsets_);
}

// --- Insets and sizes ---

Scale9Sprite::Margins Scale9Sprite::margins() const
{
    const float w = originalSize_.width;
    const float h = originalSize_.height;
    // For a 100 by 60 picture with insets (10, 20, 70, 30), the margins are left 10, top 20, right
    // 100 - 80 = 20 and bottom 60 - 50 = 10. Insets that were not given make all four margins 0.
    Rect centre = capInsets_ == Rect() ? Rect(0, 0, w, h) : capInsets_;
    return Margins{centre.origin.x, centre.origin.y, w - centre.getMaxX(), h - centre.getMaxY()};
}

// The inverse of margins(): in a 100 by 60 picture, margins of left 10, top 20, right 30 and
// bottom 10 are stored as the rectangle (10, 20, 60, 30).
void Scale9Sprite::setMargins(const Margins& m)
{
    capInsets_ = Rect(m.left, m.top, originalSize_.width - m.left - m.right, originalSize_.height - m.top - m.bottom);
    layoutSlices();
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    capInsets_ = capInsets;
    layoutSlices();
}

void Scale9Sprite::setInsetLeft(float inset)
{
    // All four margins are read and written back because only the rectangle is stored: moving its
    // left edge alone would shift the right margin too.
    Margins m = margins();
    m.left = inset;
    setMargins(m);
}

void Scale9Sprite::setInsetTop(float inset)
{
    Margins m = margins();
    m.top = inset;
    setMargins(m);
}

void Scale9Sprite::setInsetRight(float inset)
{
    Margins m = margins();
    m.right = inset;
    setMargins(m);
}

void Scale9Sprite::setInsetBottom(float inset)
{
    Margins m = margins();
    m.bottom = inset;
    setMargins(m);
}

float Scale9Sprite::getInsetLeft() const
{
    return margins().left;
}

float Scale9Sprite::getInsetTop() const
{
    return margins().top;
}

float Scale9Sprite::getInsetRight() const
{
    return margins().right;
}

float Scale9Sprite::getInsetBottom() const
{
    return margins().bottom;
}

void Scale9Sprite::setPreferredSize(const Size& size)
{
    preferredSize_ = size;
    // Goes through the override below, which also marks the slices stale.
    setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size)
{
    // The base stores the size that placeSlices later reads back through getContentSize.
    Node::setContentSize(size);
    layoutSlices();
}

Texture2D* Scale9Sprite::getTexture() const
{
    return texture_;
}

// --- Opacity and colour ---

void Scale9Sprite::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (const Ref<Sprite>& slice : slices_) {
        // Slices are null until they are first laid out; placeSlices hands them the node's opacity
        // and colour then, so nothing is lost by skipping them.
        if (slice) slice->setOpacity(opacity);
    }
}

void Scale9Sprite::setColor(const Color3B& color)
{
    Node::setColor(color);
    for (const Ref<Sprite>& slice : slices_) {
        if (slice) slice->setColor(color);
    }
}

// --- Slices ---

Sprite* Scale9Sprite::getSlice(unsigned index) const
{
    if (index >= kSliceCount) return nullptr;
    // A slice obtained earlier keeps its old placement until some getSlice call comes through here
    // after a change.
    if (slicesStale_) placeSlices();
    return slices_[index].get();
}

// Const because getSlice is; the slices and the stale flag are mutable, as they are a cache of the
// other members.
void Scale9Sprite::placeSlices() const
{
    slicesStale_ = false;
    if (!texture_) {
        // Releases slices left from an earlier picture, so getSlice answers null.
        for (Ref<Sprite>& slice : slices_) slice = nullptr;
        return;
    }
    const float w = originalSize_.width;
    const float h = originalSize_.height;
    // Margins past the picture (insets wider than the source) are cut back to it.
    Margins m = margins();
    // Left and top win over right and bottom: in a picture 100 wide, margins of 70 and 50 become
    // 70 and 30, with a centre of 0. The inner max keeps the upper bound from falling below 0,
    // which std::clamp requires and a negative source size would break.
    m.left = std::clamp(m.left, 0.0f, std::max(w, 0.0f));
    m.right = std::clamp(m.right, 0.0f, std::max(w - m.left, 0.0f));
    m.top = std::clamp(m.top, 0.0f, std::max(h, 0.0f));
    m.bottom = std::clamp(m.bottom, 0.0f, std::max(h - m.top, 0.0f));
    const float centreW = std::max(w - m.left - m.right, 0.0f);
    const float centreH = std::max(h - m.top - m.bottom, 0.0f);

    // A content size smaller than the two margins shrinks the corners instead of the centre.
    const Size& target = getContentSize();
    const float sideX = m.left + m.right;
    const float sideY = m.top + m.bottom;
    // With margins of 20 and 30 and a target 25 wide, the scale is 25 / 50 = 0.5, so the corners
    // take 10 and 15 and the centre gets 0. The sideX > 0 test also avoids dividing by zero when
    // there are no margins.
    const float cornerScaleX = sideX > 0 && target.width < sideX ? std::max(target.width, 0.0f) / sideX : 1;
    const float cornerScaleY = sideY > 0 && target.height < sideY ? std::max(target.height, 0.0f) / sideY : 1;
    const float stretchW = std::max(target.width - sideX, 0.0f);
    const float stretchH = std::max(target.height - sideY, 0.0f);

    // Columns and rows of the source (top-left origin), and where they land (lower-left origin).
    const float srcX[3] = {0, m.left, m.left + centreW};
    const float srcW[3] = {m.left, centreW, m.right};
    const float srcY[3] = {0, m.top, m.top + centreH};
    const float srcH[3] = {m.top, centreH, m.bottom};
    // A source 100 wide with margins 20 and 30, shown 200 wide, has a centre of 50 stretched to
    // 150. The columns land at 0, 20 and 170, and the last one ends at 200.
    const float dstX[3] = {0, m.left * cornerScaleX, m.left * cornerScaleX + stretchW};
    // Row 0 is the top row of the source, so it gets the highest y, and the bottom row sits at 0.
    const float dstY[3] = {target.height - m.top * cornerScaleY, m.bottom * cornerScaleY, 0};
    // In the example above the centre scale is 150 / 50 = 3. A centre with no width keeps scale 1,
    // avoiding a division by zero.
    const float scaleX[3] = {cornerScaleX, centreW > 0 ? stretchW / centreW : 1, cornerScaleX};
    const float scaleY[3] = {cornerScaleY, centreH > 0 ? stretchH / centreH : 1, cornerScaleY};

    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 3; ++column) {
            Rect piece;
            // The size of the piece stays that of the upright picture in both cases; the flag
            // given to setTextureRect carries the turn. With h = 60, a top row 10 high starts 60 -
            // 0 - 10 = 50 into the stored rectangle.
            if (rotated_) {
                // The sheet stores the picture turned a quarter clockwise: a point (u, v) of the
                // picture sits at (h - v, u) of the stored rectangle.
                piece = Rect(sourceRect_.origin.x + h - srcY[row] - srcH[row], sourceRect_.origin.y + srcX[column],
                             srcW[column], srcH[row]);
            } else {
                piece = Rect(sourceRect_.origin.x + srcX[column], sourceRect_.origin.y + srcY[row], srcW[column],
                             srcH[row]);
            }
            Ref<Sprite>& slice = slices_[row * 3 + column];
            // Existing slices are reused, so a layout for a new size or picture updates the same
            // sprites. Everything that can have changed is therefore set again below.
            if (!slice) slice = Sprite::createWithTexture(texture_, piece);
            slice->setTexture(texture_);
            slice->setTextureRect(piece, rotated_, piece.size);
            // The target positions are lower-left corners, and scaling from that corner keeps
            // neighbouring slices touching.
            slice->setAnchorPoint(Point(0, 0));
            slice->setPosition(dstX[column], dstY[row]);
            slice->setScaleX(scaleX[column]);
            slice->setScaleY(scaleY[row]);
            // Slices may be created long after the node's opacity and colour were set, so they
            // pick them up here.
            slice->setOpacity(getOpacity());
            slice->setColor(getColor());
        }
    }
}

}  // namespace engine
