/*
 * Turns a texture's path and a tint into pixels cairo can paint, and remembers each result,
 * failures included. A request first goes through `decoded`, which reads the file, chooses a
 * decoder from its leading bytes and stores the surface under the path. White gets that surface
 * itself; another tint gets a recoloured copy made from it and stored under path and colour. Both
 * decoders answer null on failure, so the maps hold either a usable surface or null until the
 * destructor releases them.
 */
#include "engine/render/PictureCache.h"

#include "engine/base/Log.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"

#include <cairo.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

// A read position in bytes owned elsewhere. `at` never passes `size`, so `size - at` cannot wrap
// round.
struct ByteReader {
    const unsigned char* bytes;
    unsigned long size;
    unsigned long at;
};

// Hands cairo the next `length` bytes, all or none: with 100 bytes and `at` at 96, a request for 8
// fails and leaves `at` where it was.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->size - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Longest JPEG side accepted. At this limit an RGB row takes 49152 bytes and a full picture 1 GiB
// at four bytes a pixel, so `y * stride` still fits in 32 bits.
constexpr unsigned kMaxSide = 16384;

// libjpeg reports a fault through this manager; the decoder jumps back out of it. A warning
// (corrupt or cut data, which libjpeg would paper over with grey) counts as a fault too.
struct JpegFaults {
    // Must stay the first member: the callbacks get only a pointer to the manager and cast it to
    // the whole struct to reach `back`.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// libjpeg requires that error_exit does not return. `decodeJpeg` also calls this for its own
// checks, so every failure takes the same cleanup path.
void jpegFault(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegFaults*>(info->err)->back, 1);
}

// Negative levels are warnings; zero and above are trace messages, which are dropped.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0) std::longjmp(reinterpret_cast<JpegFaults*>(info->err)->back, 1);
}

// The size test comes first so that a shorter file is not read past its end. Whatever fails here
// is tried as a PNG.
bool isJpeg(const unsigned char* bytes, unsigned long size)
{
    return size >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// The pixels of a baseline or progressive JPEG (greyscale or colour; libjpeg does not turn CMYK
// into colour, so those do not decode) as an opaque picture; null when it does not decode to its end.
cairo_surface_t* decodeJpeg(const unsigned char* bytes, unsigned long size)
{
    jpeg_decompress_struct info;
    JpegFaults faults;
    info.err = jpeg_std_error(&faults.manager);
    faults.manager.error_exit = &jpegFault;
    faults.manager.emit_message = &jpegMessage;
    // Set before the jump point, so they hold their values when a fault jumps back.
    cairo_surface_t* volatile surface = nullptr;
    // Volatile because both pointers change after setjmp; otherwise their values would be
    // indeterminate after the jump and the cleanup could free the wrong thing.
    unsigned char* volatile row = nullptr;
    // Zero on the first pass; a fault returns here with 1 and whatever exists by then is released.
    if (setjmp(faults.back)) {
        jpeg_destroy_decompress(&info);
        delete[] row;
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Has to be set between reading the header and starting, and makes greyscale arrive as three
    // components too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const unsigned width = info.output_width;
    const unsigned height = info.output_height;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || info.output_components != 3) {
        jpegFault(reinterpret_cast<j_common_ptr>(&info));
    }
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    // On failure cairo gives an error surface rather than null, which the jump's cleanup destroys.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) jpegFault(reinterpret_cast<j_common_ptr>(&info));
    row = new unsigned char[width * 3];
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const unsigned y = info.output_scanline;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) jpegFault(reinterpret_cast<j_common_ptr>(&info));
        auto* out = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (unsigned x = 0; x < width; ++x) {
            // Bytes 12, 34, 56 (hex) become 0xff123456; the full top byte lets `tintedCopy` treat
            // the pixel as opaque ARGB.
            out[x] = 0xff000000u | (uint32_t(row[3 * x]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x + 2];
        }
    }
    // May still meet a fault while looking for the end of the data, so the row and the surface are
    // kept as they are until it returns.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] row;
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Cairo reports failure through the surface's status, so an error surface is destroyed here and
// turned into null.
cairo_surface_t* decodePng(const unsigned char* bytes, unsigned long size)
{
    ByteReader reader{bytes, size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&readBytes, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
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
            // Integer division rounds down: 200 under a tint of 128 gives 25600 / 255 = 100, and
            // under 255 stays 200. A channel can therefore not rise above its alpha.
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
    // A stored null is a hit too, so a file that failed is neither read nor logged again.
    if (known != decoded_.end()) return known->second;

    cairo_surface_t* surface = nullptr;
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string full = files->fullPathForFilename(path);
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(full.c_str(), "rb", &size);
    if (bytes) {
        surface = isJpeg(bytes, size) ? decodeJpeg(bytes, size) : decodePng(bytes, size);
        // The decoders have copied the pixels out by now, so the surface does not depend on these
        // bytes.
        delete[] bytes;
    }
    if (!surface) log("render: \"%s\" does not decode as a PNG or JPEG picture (drawn in its place)", path.c_str());
    decoded_[path] = surface;
    return surface;
}

cairo_surface_t* PictureCache::pictureFor(const Texture2D* texture, const Color3B& tint)
{
    if (!texture || texture->getPath().empty()) return nullptr;
    cairo_surface_t* picture = decoded(texture->getPath());
    if (!picture || tint == Color3B(255, 255, 255)) return picture;

    // The tint is packed into one number, so (255, 128, 0) becomes 0xff8000 and equal tints share
    // a copy.
    const auto key = std::make_pair(texture->getPath(), (uint32_t(tint.r) << 16) | (uint32_t(tint.g) << 8) | tint.b);
    auto known = tinted_.find(key);
    if (known != tinted_.end()) return known->second;
    cairo_surface_t* tinted = tintedCopy(picture, tint);
    // Stored even when the copy failed, so that null is answered from then on.
    tinted_[key] = tinted;
    return tinted;
}

}  // namespace engine
