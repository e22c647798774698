#include "engine/render/PictureCache.h"

#include "engine/base/Log.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"

#include <cairo.h>

#include <cstring>

namespace engine {

namespace {

struct ByteReader {
    const unsigned char* bytes;
    unsigned long size;
    unsigned long at;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->size - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// A copy of `source` whose colour channels are multiplied by the tint; premultiplied pixels
// stay premultiplied because only the colour channels shrink.
cairo_surface_t* tintedCopy(cairo_surface_t* source, const Color3B& tint)
{
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_surface_flush(source);
    cairo_surface_flush(copy);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(from + y * fromStride);
        auto* out = reinterpret_cast<uint32_t*>(to + y * toStride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = in[x];
            uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
            uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
            uint32_t b = (p & 0xff) * tint.b / 255;
            out[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

}  // namespace

PictureCache::~PictureCache()
{
    for (auto& entry : decoded_) {
        if (entry.second) cairo_surface_destroy(entry.second);
    }
    for (auto& entry : tinted_) {
        if (entry.second) cairo_surface_destroy(entry.second);
    }
}

cairo_surface_t* PictureCache::decoded(const std::string& path)
{
    auto known = decoded_.find(path);
    if (known != decoded_.end()) return known->second;

    cairo_surface_t* surface = nullptr;
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string full = files->fullPathForFilename(path);
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(full.c_str(), "rb", &size);
    if (bytes) {
        ByteReader reader{bytes, size, 0};
        surface = cairo_image_surface_create_from_png_stream(&readBytes, &reader);
        delete[] bytes;
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    if (!surface) log("render: \"%s\" does not decode as a PNG (drawn as a box)", path.c_str());
    decoded_[path] = surface;
    return surface;
}

cairo_surface_t* PictureCache::pictureFor(const Texture2D* texture, const Color3B& tint)
{
    if (!texture || texture->getPath().empty()) return nullptr;
    cairo_surface_t* picture = decoded(texture->getPath());
    if (!picture || tint == Color3B(255, 255, 255)) return picture;

    const auto key = std::make_pair(texture->getPath(), (uint32_t(tint.r) << 16) | (uint32_t(tint.g) << 8) | tint.b);
    auto known = tinted_.find(key);
    if (known != tinted_.end()) return known->second;
    cairo_surface_t* tinted = tintedCopy(picture, tint);
    tinted_[key] = tinted;
    return tinted;
}

}  // namespace engine
