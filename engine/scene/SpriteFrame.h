// A rectangle of a texture, as a sprite shows it: optionally rotated in the sheet, with the
// offset and the untrimmed size of the original picture.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
public:
    // A frame of `rect` in pixels; the whole picture is (0, 0, w, h). Null (logged) without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A frame of a sheet; `rect` is the frame as stored (rotated frames keep their unrotated size).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize);

    SpriteFrame();
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    const Rect& getRect() const { return rect_; }
    Texture2D* getTexture() const { return texture_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    // The name a sprite sheet registered the frame under; "" for frames made in code.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
