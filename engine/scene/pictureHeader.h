// Picture sizes read from file headers alone: the PNG IHDR chunk and the JPEG start-of-frame
// segment. Nothing is decoded, so a picture's size is known without its pixels.
#pragma once

#include <cstddef>

namespace engine {

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    unsigned width = 0;
    unsigned height = 0;
};

// Fills `header` and answers true when `bytes` start with a PNG signature and a complete IHDR,
// or with a JPEG start-of-image followed by well-formed segments up to a start-of-frame.
// False (header untouched) for anything else: other formats, truncation, a zero width or height.
bool readPictureHeader(const unsigned char* bytes, size_t length, PictureHeader* header);

}  // namespace engine
