/*
 * Makes sprites and keeps the state that says what they show: texture, rectangle, rotation, offset
 * and the frame these came from. The factories run an init on a new sprite, and an init that
 * succeeds goes through `show`, which resets the look. Later changes of the picture go through
 * `setTexture`, `setTextureRect` and `setDisplayFrame`. A new texture or rectangle clears
 * `frame_`, so code that installs a frame stores it last.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>

namespace engine {

namespace {

// Gives every `create` the same ending: a refused init releases the new sprite and yields null, a
// successful one returns it autoreleased.
template <class Init>
Sprite* made(Init init)
{
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Reads the texture, so callers rule out null first. A content size of 64 by 32 gives (0, 0, 64,
// 32).
Rect wholeOf(const Texture2D* texture)
{
    return Rect(Point(), texture->getContentSize());
}

}  // namespace

// --- Creation ---

Sprite* Sprite::create()
{
    return made([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file)
{
    return made([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return made([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return made([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return made([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return made([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

bool Sprite::init()
{
    // On a sprite already in use this also drops the texture and frame it had.
    show(nullptr, Rect(), false, Size());
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;  // the cache said why
    return initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // Null has to branch off here, before `wholeOf` would read it.
    if (!texture) return initWithTexture(texture, Rect(), false);  // logs the refusal
    return initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture) {
        log("sprite: no texture to show (%g, %g, %g, %g)", rect.origin.x, rect.origin.y, rect.size.width,
            rect.size.height);
        return false;
    }
    show(texture, rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("sprite: no sprite frame to show");
        return false;
    }
    // The content size is the untrimmed one: a 30 by 40 frame cut from a 50 by 60 picture makes a
    // 50 by 60 sprite.
    show(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // These two follow `show`, which clears both.
    offset_ = frame->getOffset();
    frame_ = frame;
    return true;
}

// The common ground of every init: a fresh look at the given picture.
void Sprite::show(Texture2D* texture, const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    texture_ = texture;
    frame_ = nullptr;
    rect_ = rect;
    rotated_ = rotated;
    // Set again rather than left to the member defaults, since an init may run on a sprite already
    // in use.
    offset_ = Point();
    flipX_ = false;
    flipY_ = false;
    blendFunc_ = BlendFunc();
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(untrimmedSize);
}

// --- Dump ---

const char* Sprite::getClassName() const
{
    return "Sprite";
}

std::string Sprite::describeForDump() const
{
    std::string out;
    // A frame without a name falls through to the texture's path and rectangle.
    if (frame_ && !frame_->getName().empty() && isFrameDisplayed(frame_)) {
        out = "frame=\"" + frame_->getName() + "\"";
    } else if (texture_) {
        // Room to spare: four `%g` numbers of at most 13 characters, plus 12 for the label,
        // punctuation and terminator, come to 64.
        char rect[96];
        std::snprintf(rect, sizeof rect, " rect=(%g,%g,%g,%g)", rect_.origin.x, rect_.origin.y, rect_.size.width,
                      rect_.size.height);
        out = "texture=\"" + texture_->getPath() + "\"" + rect;
    } else {
        out = "texture=none";
    }
    if (flipX_) out += " flipX=1";
    if (flipY_) out += " flipY=1";
    return out;
}

// --- Texture and rectangle ---

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == texture_) return;
    // Read before `texture_` is overwritten; the test below needs the old state.
    bool hadTexture = texture_ != nullptr;
    texture_ = texture;
    frame_ = nullptr;
    // Setting null keeps the old rectangle, but the next texture then counts as a first one and
    // replaces it.
    if (!hadTexture && texture) setTextureRect(wholeOf(texture));
}

Texture2D* Sprite::getTexture() const
{
    return texture_;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    frame_ = nullptr;
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
}

// --- Frames ---

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("sprite: no sprite frame to display");
        return;
    }
    // Assigned directly: `setTexture` could first size the sprite to the whole texture.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    offset_ = frame->getOffset();
    // Last, because `setTextureRect` clears `frame_`.
    frame_ = frame;
}

SpriteFrame* Sprite::displayFrame() const
{
    if (frame_ && isFrameDisplayed(frame_)) return frame_;
    if (!texture_) return nullptr;
    // The new frame is not kept in `frame_`, so each such call returns another object, with no
    // name.
    return SpriteFrame::createWithTexture(texture_, rect_, rotated_, offset_, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares what is shown, not the frame object: another frame with the same texture and an
    // equal rectangle also counts.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

}  // namespace engine
