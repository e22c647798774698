// Battle animation files as readable C++ tables: rectangle ("omf") and frame ("oaf") files
// written to their little-endian bytes. The tests' animation fixtures and the host's stand-in
// troops (tools/picture-make) are both written through these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct RectRecord {
    int16_t x, y, w, h;
};

struct RectangleFile {
    std::vector<RectRecord> rects;
    std::optional<int16_t> count = std::nullopt;  // written in place of the number of rects, for broken files
};

struct PartRecord {
    int16_t x0, y0, x1, y1;            // the box, y downwards
    int16_t rectIndex;
    std::string textureName;           // 64 characters or more leave no NUL in the field
    uint8_t fade = 255;
    uint8_t tint[4] = {0, 0, 0, 0};    // red, green, blue, alpha
};

struct FrameRecord {
    std::vector<PartRecord> parts;
    std::optional<int16_t> partCount = std::nullopt;  // written in place of the number of parts
};

struct FrameFile {
    std::vector<FrameRecord> frames;
    std::vector<int16_t> logicFrames;
    std::optional<int16_t> frameCount = std::nullopt;
    std::optional<int16_t> logicFrameCount = std::nullopt;
};

std::vector<uint8_t> rectangleFileBytes(const RectangleFile& file);
std::vector<uint8_t> frameFileBytes(const FrameFile& file);

}  // namespace support
