/*
 * Sets a texture's sizes, format and path without keeping pixels; images go through the raw-data
 * initialiser, so both end with an empty path.
 */
#include "engine/scene/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/scene/Image.h"

namespace engine {

bool Texture2D::initWithPictureSize(unsigned width, unsigned height, const std::string& path)
{
    pixelsWide_ = width;
    pixelsHigh_ = height;
    contentSize_ = Size(static_cast<float>(width), static_cast<float>(height));
    format_ = PixelFormat::RGBA8888;
    path_ = path;
    return true;
}

bool Texture2D::initWithData(const void* pixels, PixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                             const Size& contentSize)
{
    (void)pixels;  // nothing is drawn headless, so the pixels themselves are not kept
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    format_ = format;
    // A texture initialised earlier from a file must not go on reporting that file's path.
    path_.clear();
    return true;
}

bool Texture2D::initWithImage(Image* image)
{
    // A null image returns before any field changes, so an already initialised texture keeps its
    // old values.
    if (!image) {
        log("texture: no image to make a texture from");
        return false;
    }
    Size size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    // The null pixels are harmless because initWithData ignores that argument.
    return initWithData(nullptr, PixelFormat::RGBA8888, image->getWidth(), image->getHeight(), size);
}

}  // namespace engine
