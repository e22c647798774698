/*
 * Writes battle animation files and small PNG pictures into a folder that the engine searches. The
 * constructor prepares the folder, and the rectangle, frame and picture writers build their bytes
 * in memory and hand them to writeBytes, which reports whether the write succeeded. Pictures are
 * assembled chunk by chunk, with zlib supplying compression and checksums.
 */
#include "support/BattleAnimationWriter.h"

#include "support/Harness.h"

#include "engine/runtime/FileUtils.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace support {

namespace {

// Highest byte first, as PNG wants its numbers: 258 becomes 0, 0, 1, 2.
void putBigEndian32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers kind and data but not the length.
// kind must have at least four characters.
void pngChunk(std::vector<uint8_t>& png, const char* kind, const std::vector<uint8_t>& data)
{
    putBigEndian32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

BattleAnimationFolder::BattleAnimationFolder(const Harness& harness)
{
    std::string root = harness.writablePath() + "animations/";
    folder_ = root + "battle/singlebattle/ani/";
    // Opening a file for writing does not create directories, so the folder has to exist before
    // the first write.
    std::filesystem::create_directories(folder_);
    engine::FileUtils::sharedFileUtils()->addSearchPath(root);
}

bool BattleAnimationFolder::writeRectangles(const std::string& name, const RectangleFile& file)
{
    return writeBytes(name + ".omf", rectangleFileBytes(file));
}

bool BattleAnimationFolder::writeFrames(const std::string& name, const FrameFile& file)
{
    return writeBytes(name + ".oaf", frameFileBytes(file));
}

bool BattleAnimationFolder::writeBytes(const std::string& fileName, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(folder_ + fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool BattleAnimationFolder::writePicture(const std::string& fileName, int width, int height)
{
    // 1-bit greyscale, every row filter 0 and white.
    std::vector<uint8_t> header;
    putBigEndian32(header, static_cast<uint32_t>(width));
    putBigEndian32(header, static_cast<uint32_t>(height));
    // Bit depth 1 and colour type 0, then the standard compression and filter methods and no
    // interlacing.
    header.insert(header.end(), {1, 0, 0, 0, 0});
    std::vector<uint8_t> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        // Rounds up to whole bytes: a width of 10 needs (10 + 7) / 8 = 2 bytes after the filter
        // byte.
        rows.insert(rows.end(), static_cast<size_t>((width + 7) / 8), 0xff);
    }
    // packedSize goes in as the room available and comes back as the bytes used, so the buffer is
    // cut afterwards to keep its unused tail out of the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    pngChunk(png, "IHDR", header);
    pngChunk(png, "IDAT", packed);
    pngChunk(png, "IEND", {});
    return writeBytes(fileName, png);
}

}  // namespace support
