// The two binary files of a battle frame animation and their readers: the rectangle file
// ("omf": the pieces packed in one texture) and the frame file ("oaf": the frames of one
// animation and the logic-frame table that orders them). Both little-endian, signed 16-bit fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The folder of every battle animation file.
constexpr const char* kBattleAnimationFolder = "battle/singlebattle/ani/";

// One piece of a texture, in pixels; y runs downwards from the texture's top edge.
struct TexRect2D {
    float x = 0;
    float y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// The rectangle table of one texture, in file order.
struct Texture2D {
    std::vector<TexRect2D> rects;
};

// One part of a frame, ready to draw: its box centre in animation space (y downwards), its
// colour from 0 to 1, the rectangle it shows and the file name of that rectangle's texture.
struct AniPart2D {
    float centerX = 0;
    float centerY = 0;
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
    int32_t rectIndex = 0;
    std::string textureName;
};

// The parts of one frame in drawing order; none for a blank frame.
struct AniFrame2D {
    std::vector<AniPart2D> parts;
};

// The frames of one animation and the logic-frame table: the frame index shown at each step,
// every entry within the frames.
struct Animation2D {
    std::vector<AniFrame2D> frames;
    std::vector<int32_t> logicFrames;
};

// The colour of a part from its fade byte and its tint bytes (red, green, blue, alpha).
struct AniPartColour {
    float red;
    float green;
    float blue;
    float alpha;
};
AniPartColour aniPartColour(uint8_t fade, uint8_t tintRed, uint8_t tintGreen, uint8_t tintBlue, uint8_t tintAlpha);

// Byte sizes of the formats.
constexpr size_t kRectFileHeaderSize = 72;
constexpr size_t kRectRecordSize = 16;
constexpr size_t kFrameFileHeaderSize = 24;
constexpr size_t kFrameHeaderSize = 20;
constexpr size_t kPartRecordSize = 92;
constexpr size_t kPartTextureNameSize = 64;

// The table of a rectangle file's bytes; null, with one log line naming `source`, for a count
// below 1, a file shorter than its count announces or a rectangle of negative size.
std::unique_ptr<Texture2D> readMFData(const unsigned char* data, size_t size, const std::string& source);
// The animation of a frame file's bytes; null, with one log line naming `source`, for a frame or
// logic-frame count below 1, a negative part count, a file shorter than its counts announce, a
// negative rectangle index, a texture name with no NUL in its 64 bytes, or a logic-frame entry
// outside the frames.
std::unique_ptr<Animation2D> readAFData(const unsigned char* data, size_t size, const std::string& source);

// The full path of kBattleAnimationFolder + name + "." + ext, as the file utilities resolve it.
std::string getFilePath(const std::string& name, const std::string& ext);
// Puts the picture kBattleAnimationFolder + name + "." + ext into the engine's texture cache,
// then reads the rectangle file `getFilePath(name, "omf")` into `out`. False when either fails.
bool loadPNGFile(const std::string& name, const std::string& ext, std::unique_ptr<Texture2D>& out);
// Reads a whole file; on success `out` holds the new structure. False (logged) when the file is
// missing or refused; `out` is then left as it was.
bool loadMFFile(const std::string& path, std::unique_ptr<Texture2D>& out);
bool loadAFFile(const std::string& path, std::unique_ptr<Animation2D>& out);
