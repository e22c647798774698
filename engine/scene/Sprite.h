// A textured node: the picture, the part of it shown (possibly a sheet frame), flips and blending.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // Empty: no texture, texture rectangle (0, 0, 0, 0).
    static Sprite* create();
    // Null for a missing or unreadable picture (the texture cache logs why).
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null for a null texture or frame.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Sprite();
    ~Sprite() override;

    // Every init shows its picture with anchor (0.5, 0.5), no flips and the default blending;
    // position, opacity and colour stay. A failed init (false) leaves the sprite as it was.
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Keeps the texture rectangle, except on a sprite that had no texture: there the rectangle
    // becomes the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;

    // The content size follows: the rectangle's size, or `untrimmedSize` in the second form.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // The frame's offset from the centre of its untrimmed picture; (0, 0) outside sheets.
    const Point& getOffsetPosition() const { return offset_; }

    // Shows the frame's texture and rectangle; the anchor stays. A null frame is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // The frame shown: the one given to `setDisplayFrame`/`initWithSpriteFrame` while it is
    // still shown, else a new frame of the current texture and rectangle; null without a texture.
    SpriteFrame* displayFrame() const;
    // Whether the frame's texture and rectangle are the ones shown.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

private:
    void show(Texture2D* texture, const Rect& rect, bool rotated, const Size& untrimmedSize);

    Ref<Texture2D> texture_;
    Ref<SpriteFrame> frame_;  // the frame last shown; cleared when the texture or rectangle changes
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blendFunc_;
};

}  // namespace engine
