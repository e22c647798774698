/*
 * Makes sprite frames, which hold a texture, a rectangle in it and the sheet's trimming values for
 * sprites to read. The short forms fill in defaults and pass on to the full ones, so the one check
 * for a null texture sits in the full `initWithTexture`.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/scene/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    // Neither rotated nor trimmed: a 64 by 32 rectangle gives offset (0, 0) and original size 64
    // by 32.
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                            const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->release();
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame() = default;
SpriteFrame::~SpriteFrame() = default;

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false, Point(), rect.size);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize)
{
    // Checked before any field is written, so a refused init changes nothing.
    if (!texture) {
        log("sprite frame: no texture for the frame (%g, %g, %g, %g)", rect.origin.x, rect.origin.y,
            rect.size.width, rect.size.height);
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace engine
