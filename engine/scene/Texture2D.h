// A picture known by its size: from a PNG/JPEG header, raw pixels or a read-back image.
// Headless, no pixels are kept; the sizes are what layouts and labels depend on.
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {

class Image;

class Texture2D : public Object {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, RGBA4444 };

    Texture2D() = default;

    // The texture of a picture file whose header gave `width` × `height`; `path` names it in dumps.
    bool initWithPictureSize(unsigned width, unsigned height, const std::string& path);
    // Raw pixels (not kept headless); a zero size gives an empty texture, as an unrenderable text does.
    bool initWithData(const void* pixels, PixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                      const Size& contentSize);
    // The image's size; false for a null image.
    bool initWithImage(Image* image);

    unsigned getPixelsWide() const { return pixelsWide_; }
    unsigned getPixelsHigh() const { return pixelsHigh_; }
    const Size& getContentSize() const { return contentSize_; }
    PixelFormat getPixelFormat() const { return format_; }
    // The picture file it came from; "" for textures made from data or images.
    const std::string& getPath() const { return path_; }

private:
    unsigned pixelsWide_ = 0;
    unsigned pixelsHigh_ = 0;
    Size contentSize_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::string path_;
};

}  // namespace engine
