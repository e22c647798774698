#include "support/BattleAnimationWriter.h"

#include "support/Harness.h"

#include "engine/runtime/FileUtils.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace support {

namespace {

void putInt16(std::vector<uint8_t>& bytes, size_t offset, int16_t value)
{
    auto raw = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<uint8_t>(raw & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>(raw >> 8);
}

void putBigEndian32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void pngChunk(std::vector<uint8_t>& png, const char* kind, const std::vector<uint8_t>& data)
{
    putBigEndian32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

std::vector<uint8_t> rectangleFileBytes(const RectangleFile& file)
{
    std::vector<uint8_t> bytes(72 + 16 * file.rects.size(), 0);
    putInt16(bytes, 4, file.count.value_or(static_cast<int16_t>(file.rects.size())));
    for (size_t i = 0; i < file.rects.size(); ++i) {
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
            at = bytes.size();
            bytes.resize(at + 92, 0);
            putInt16(bytes, at, part.x0);
            putInt16(bytes, at + 2, part.y0);
            putInt16(bytes, at + 4, part.x1);
            putInt16(bytes, at + 6, part.y1);
            bytes[at + 8] = part.fade;
            for (int i = 0; i < 4; ++i) bytes[at + 12 + i] = part.tint[i];
            putInt16(bytes, at + 24, part.rectIndex);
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

BattleAnimationFolder::BattleAnimationFolder(const Harness& harness)
{
    std::string root = harness.writablePath() + "animations/";
    folder_ = root + "battle/singlebattle/ani/";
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
    header.insert(header.end(), {1, 0, 0, 0, 0});
    std::vector<uint8_t> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), static_cast<size_t>((width + 7) / 8), 0xff);
    }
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
