// Battle animation files for tests: rectangle ("omf") and frame ("oaf") files described as
// readable C++ tables and written to their little-endian bytes, so fixtures stay source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

class Harness;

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

// A folder of the test's writable path added to the search paths, holding
// "battle/singlebattle/ani/" with the files a test writes.
class BattleAnimationFolder {
public:
    explicit BattleAnimationFolder(const Harness& harness);

    // <name>.omf, <name>.oaf, or any bytes under a full file name.
    bool writeRectangles(const std::string& name, const RectangleFile& file);
    bool writeFrames(const std::string& name, const FrameFile& file);
    bool writeBytes(const std::string& fileName, const std::vector<uint8_t>& bytes);
    // A tiny valid PNG of that size, so the engine's texture cache accepts it.
    bool writePicture(const std::string& fileName, int width, int height);

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;  // ends in "battle/singlebattle/ani/"
};

}  // namespace support
