#include "engine/scene/pictureHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length and type, then the 13 bytes of IHDR data.
constexpr size_t kPngHeaderLength = 8 + 8 + 13;
// PNG keeps dimensions below 2^31 so that they fit a signed 32-bit integer.
constexpr uint32_t kPngMaxDimension = 0x7fffffffu;

uint32_t readBigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

unsigned readBigEndian16(const unsigned char* p)
{
    return (unsigned(p[0]) << 8) | unsigned(p[1]);
}

bool readPng(const unsigned char* bytes, size_t length, PictureHeader* header)
{
    if (length < kPngHeaderLength || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0) return false;
    if (readBigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    uint32_t width = readBigEndian32(bytes + 16);
    uint32_t height = readBigEndian32(bytes + 20);
    if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension) return false;
    header->format = PictureFormat::Png;
    header->width = width;
    header->height = height;
    return true;
}

// Start-of-frame markers carry the size: C0..CF except C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic conditioning).
bool isStartOfFrame(unsigned char marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool isStandalone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

bool readJpeg(const unsigned char* bytes, size_t length, PictureHeader* header)
{
    if (length < 2 || bytes[0] != 0xff || bytes[1] != 0xd8) return false;
    size_t at = 2;
    while (at < length) {
        if (bytes[at] != 0xff) return false;
        // Any number of 0xFF fill bytes may precede a marker.
        while (at < length && bytes[at] == 0xff) ++at;
        if (at >= length) return false;
        unsigned char marker = bytes[at++];
        if (isStandalone(marker)) continue;
        // Image data (SOS), the end of the image, or a second SOI before any frame: no size.
        if (marker == 0x00 || marker == 0xd8 || marker == 0xd9 || marker == 0xda) return false;
        if (length - at < 2) return false;
        unsigned segment = readBigEndian16(bytes + at);
        if (segment < 2 || length - at < segment) return false;
        if (isStartOfFrame(marker)) {
            // Precision, height, width, component count.
            if (segment < 8) return false;
            unsigned height = readBigEndian16(bytes + at + 3);
            unsigned width = readBigEndian16(bytes + at + 5);
            // A zero height defers the size to a later DNL segment; we do not read that far.
            if (width == 0 || height == 0) return false;
            header->format = PictureFormat::Jpeg;
            header->width = width;
            header->height = height;
            return true;
        }
        at += segment;
    }
    return false;
}

}  // namespace

bool readPictureHeader(const unsigned char* bytes, size_t length, PictureHeader* header)
{
    if (!bytes || !header) return false;
    return readPng(bytes, length, header) || readJpeg(bytes, length, header);
}

}  // namespace engine
