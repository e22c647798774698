/*
 * Serializes the table structs into vectors of little-endian bytes. A rectangle file is sized
 * once, as a 72-byte header plus 16 bytes per rectangle; a frame file grows as its records are
 * walked, each frame followed directly by its parts and the logic frames last. Header counts come
 * from the tables unless an override is set, so a file can claim more or fewer records than it
 * holds.
 */
#include "support/battleAnimationBytes.h"

namespace support {

namespace {

// Writes the low byte first: -2 becomes 0xfffe and is stored as fe ff. The indexing is unchecked,
// so the vector must already reach offset + 2.
void putInt16(std::vector<uint8_t>& bytes, size_t offset, int16_t value)
{
    auto raw = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<uint8_t>(raw & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>(raw >> 8);
}

}  // namespace

std::vector<uint8_t> rectangleFileBytes(const RectangleFile& file)
{
    std::vector<uint8_t> bytes(72 + 16 * file.rects.size(), 0);
    putInt16(bytes, 4, file.count.value_or(static_cast<int16_t>(file.rects.size())));
    for (size_t i = 0; i < file.rects.size(); ++i) {
        // Rectangle 2 starts at 72 + 32 = 104, its four values fill 104 to 111, and the record's
        // other 8 bytes stay zero.
        size_t at = 72 + 16 * i;
        putInt16(bytes, at, file.rects[i].x);
        putInt16(bytes, at + 2, file.rects[i].y);
        putInt16(bytes, at + 4, file.rects[i].w);
        putInt16(bytes, at + 6, file.rects[i].h);
    }
    return bytes;
}

std::vector<uint8_t> frameFileBytes(const FrameFile& file)
{
    std::vector<uint8_t> bytes(24, 0);
    putInt16(bytes, 20, file.frameCount.value_or(static_cast<int16_t>(file.frames.size())));
    putInt16(bytes, 22, file.logicFrameCount.value_or(static_cast<int16_t>(file.logicFrames.size())));
    for (const FrameRecord& frame : file.frames) {
        size_t at = bytes.size();
        bytes.resize(at + 20, 0);
        putInt16(bytes, at, frame.partCount.value_or(static_cast<int16_t>(frame.parts.size())));
        for (const PartRecord& part : frame.parts) {
            // `at` can be reused because the frame's own part count is already written.
            at = bytes.size();
            bytes.resize(at + 92, 0);
            putInt16(bytes, at, part.x0);
            putInt16(bytes, at + 2, part.y0);
            putInt16(bytes, at + 4, part.x1);
            putInt16(bytes, at + 6, part.y1);
            bytes[at + 8] = part.fade;
            for (int i = 0; i < 4; ++i) bytes[at + 12 + i] = part.tint[i];
            putInt16(bytes, at + 24, part.rectIndex);
            // The name field runs from 28 to the record's end at 92. Shorter names keep the zeros
            // of the resize behind them, longer ones are cut at 64 bytes.
            for (size_t i = 0; i < part.textureName.size() && i < 64; ++i) {
                bytes[at + 28 + i] = static_cast<uint8_t>(part.textureName[i]);
            }
        }
    }
    for (int16_t entry : file.logicFrames) {
        size_t at = bytes.size();
        bytes.resize(at + 2);
        putInt16(bytes, at, entry);
    }
    return bytes;
}

}  // namespace support
