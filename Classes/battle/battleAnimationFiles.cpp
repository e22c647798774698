/*
 * Reads the two binary files of a battle animation: one lists the rectangles of a picture, the
 * other the frames, their parts and the playing order. The load functions read a whole file into
 * memory and pass it to readMFData or readAFData, which check counts and sizes before reading what
 * they cover. A parser logs the first error and returns null, so no half-read object gets out. The
 * loaders replace the caller's object only after a successful parse.
 */
#include "battle/battleAnimationFiles.h"

#include "engine/base/Log.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/TextureCache.h"

#include <cstring>

namespace {

// --- Reading ---------------------------------------------------------------------------------

// Byte by byte: the files are little-endian whatever the machine, and records sit at any offset.
int16_t int16At(const unsigned char* bytes)
{
    // Joins low byte and high byte, then reinterprets the 16 bits as signed: FE FF becomes 0xFFFE,
    // which is -2. Counts and indices can therefore come out negative, and the parsers test for
    // that.
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// A file that cannot be read and one with no bytes both give an empty vector, which the loaders
// report as one case. The buffer from getFileData belongs to the caller, so it is freed here after
// copying.
std::vector<unsigned char> fileBytes(const std::string& path)
{
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    std::vector<unsigned char> bytes;
    if (data) bytes.assign(data, data + size);
    delete[] data;
    return bytes;
}

}  // namespace

// --- Parts -----------------------------------------------------------------------------------

AniPartColour aniPartColour(uint8_t fade, uint8_t tintRed, uint8_t tintGreen, uint8_t tintBlue, uint8_t tintAlpha)
{
    // Four zero tint bytes mean no tint: the part stays white and only fade sets its opacity, so
    // fade 51 gives alpha 0.2.
    bool tinted = tintRed != 0 || tintGreen != 0 || tintBlue != 0 || tintAlpha != 0;
    if (!tinted) return {1, 1, 1, fade / 255.0f};
    // The smaller of fade and tint alpha wins; they are not multiplied. Fade 102 with tint alpha
    // 204 gives 102 / 255 = 0.4, while fade 255 leaves the tint alpha as it is.
    uint8_t alpha = fade < 255 && fade < tintAlpha ? fade : tintAlpha;
    return {tintRed / 255.0f, tintGreen / 255.0f, tintBlue / 255.0f, alpha / 255.0f};
}

// --- Formats ---------------------------------------------------------------------------------

std::unique_ptr<Texture2D> readMFData(const unsigned char* data, size_t size, const std::string& source)
{
    if (!data || size < kRectFileHeaderSize) {
        engine::log("battle animation: rectangle file shorter than its header (%s, %zu bytes)", source.c_str(), size);
        return nullptr;
    }
    int count = int16At(data + 4);
    if (count < 1) {
        engine::log("battle animation: There has not any model! (%s, count %d)", source.c_str(), count);
        return nullptr;
    }
    // This single check covers every record, so the loop below reads without further bounds tests.
    // Bytes beyond the last record are ignored.
    if (size < kRectFileHeaderSize + kRectRecordSize * static_cast<size_t>(count)) {
        engine::log("battle animation: rectangle file shorter than its %d records (%s, %zu bytes)", count,
                    source.c_str(), size);
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>();
    texture->rects.reserve(count);
    for (int i = 0; i < count; ++i) {
        const unsigned char* record = data + kRectFileHeaderSize + kRectRecordSize * i;
        TexRect2D rect;
        rect.x = int16At(record);
        rect.y = int16At(record + 2);
        rect.w = int16At(record + 4);
        rect.h = int16At(record + 6);
        // One bad rectangle rejects the whole file, because parts refer to rectangles by index and
        // skipping one would shift those after it.
        if (rect.w < 0 || rect.h < 0) {
            engine::log("battle animation: rectangle %d has a negative size (%s, %dx%d)", i, source.c_str(), rect.w,
                        rect.h);
            return nullptr;
        }
        texture->rects.push_back(rect);
    }
    return texture;
}

std::unique_ptr<Animation2D> readAFData(const unsigned char* data, size_t size, const std::string& source)
{
    if (!data || size < kFrameFileHeaderSize) {
        engine::log("battle animation: frame file shorter than its header (%s, %zu bytes)", source.c_str(), size);
        return nullptr;
    }
    int frameCount = int16At(data + 20);
    int logicCount = int16At(data + 22);
    if (frameCount < 1 || logicCount < 1) {
        engine::log("battle animation: There has not Frame! (%s, %d frames, %d logic frames)", source.c_str(),
                    frameCount, logicCount);
        return nullptr;
    }
    // Every frame has its header and every logic frame its entry: a file too short for those is
    // refused before anything is allocated for its counts.
    if ((size - kFrameFileHeaderSize) < kFrameHeaderSize * frameCount + 2 * static_cast<size_t>(logicCount)) {
        engine::log("battle animation: frame file shorter than its %d frames and %d logic frames (%s, %zu bytes)",
                    frameCount, logicCount, source.c_str(), size);
        return nullptr;
    }
    auto animation = std::make_unique<Animation2D>();
    animation->frames.resize(frameCount);
    size_t offset = kFrameFileHeaderSize;
    for (int f = 0; f < frameCount; ++f) {
        // The minimum checked above leaves out the parts, so earlier frames may have used up the
        // bytes. Offset never passes size, which keeps this unsigned subtraction from wrapping.
        if (size - offset < kFrameHeaderSize) {
            engine::log("battle animation: frame file ends inside frame %d (%s, %zu bytes)", f, source.c_str(), size);
            return nullptr;
        }
        int partCount = int16At(data + offset);
        offset += kFrameHeaderSize;
        if (partCount < 0) {
            engine::log("battle animation: frame %d has a negative part count (%s, %d)", f, source.c_str(), partCount);
            return nullptr;
        }
        // Counts the whole records that still fit, before resize allocates for them; a record cut
        // short at the end of the file does not count.
        if ((size - offset) / kPartRecordSize < static_cast<size_t>(partCount)) {
            engine::log("battle animation: frame file ends inside the parts of frame %d (%s, %zu bytes)", f,
                        source.c_str(), size);
            return nullptr;
        }
        std::vector<AniPart2D>& parts = animation->frames[f].parts;
        parts.resize(partCount);
        // Offset moves on with each part, so after the loop it stands at the next frame's header
        // or, after the last frame, at the logic frame table.
        for (int p = 0; p < partCount; ++p, offset += kPartRecordSize) {
            const unsigned char* record = data + offset;
            const char* name = reinterpret_cast<const char*>(record + 28);
            // The search stops at the field's end, so a name without a terminator cannot run into
            // the next record. The longest accepted name is one byte shorter than the field.
            size_t nameLength = strnlen(name, kPartTextureNameSize);
            if (nameLength == kPartTextureNameSize) {
                engine::log("battle animation: texture name of frame %d part %d has no end (%s)", f, p, source.c_str());
                return nullptr;
            }
            AniPart2D& part = parts[p];
            part.rectIndex = int16At(record + 24);
            // Only the lower bound can be tested here, as the number of rectangles is in the other
            // file.
            if (part.rectIndex < 0) {
                engine::log("battle animation: frame %d part %d has a negative rectangle index (%s, %d)", f, p,
                            source.c_str(), part.rectIndex);
                return nullptr;
            }
            int x0 = int16At(record);
            int y0 = int16At(record + 2);
            int x1 = int16At(record + 4);
            int y1 = int16At(record + 6);
            // Dividing by 2.0 keeps the half: corners 10 and 25 give 10 + 7.5 = 17.5. Swapped
            // corners give the same centre.
            part.centerX = static_cast<float>(x0 + (x1 - x0) / 2.0);
            part.centerY = static_cast<float>(y0 + (y1 - y0) / 2.0);
            AniPartColour colour = aniPartColour(record[8], record[12], record[13], record[14], record[15]);
            part.red = colour.red;
            part.green = colour.green;
            part.blue = colour.blue;
            part.alpha = colour.alpha;
            part.textureName.assign(name, nameLength);
        }
    }
    // Checked again because the parts have now taken their share of the bytes; each entry of the
    // table is two bytes.
    if ((size - offset) / 2 < static_cast<size_t>(logicCount)) {
        engine::log("battle animation: frame file ends inside its %d logic frames (%s, %zu bytes)", logicCount,
                    source.c_str(), size);
        return nullptr;
    }
    animation->logicFrames.reserve(logicCount);
    for (int i = 0; i < logicCount; ++i) {
        int frame = int16At(data + offset + 2 * i);
        // With 3 frames, entries 0 to 2 are valid, and the same frame may appear more than once.
        // After this test a stored entry can index frames directly.
        if (frame < 0 || frame >= frameCount) {
            engine::log("battle animation: logic frame %d shows frame %d of %d (%s)", i, frame, frameCount,
                        source.c_str());
            return nullptr;
        }
        animation->logicFrames.push_back(frame);
    }
    return animation;
}

// --- Files -----------------------------------------------------------------------------------

std::string getFilePath(const std::string& name, const std::string& ext)
{
    // Name "a" with extension "omf" is looked up as the animation folder followed by "a.omf".
    return engine::FileUtils::sharedFileUtils()->fullPathForFilename(kBattleAnimationFolder + name + "." + ext);
}

bool loadPNGFile(const std::string& name, const std::string& ext, std::unique_ptr<Texture2D>& out)
{
    // The texture cache logs a missing picture itself.
    if (!engine::TextureCache::sharedTextureCache()->addImage(kBattleAnimationFolder + name + "." + ext)) return false;
    // The given extension applies to the picture only; its rectangles come from the file of the
    // same name ending in "omf". If this step fails, the result is false although the picture has
    // already been loaded.
    return loadMFFile(getFilePath(name, "omf"), out);
}

bool loadMFFile(const std::string& path, std::unique_ptr<Texture2D>& out)
{
    std::vector<unsigned char> bytes = fileBytes(path);
    if (bytes.empty()) {
        engine::log("battle animation: rectangle file missing or empty (%s)", path.c_str());
        return false;
    }
    // Parsed into a local first, so on failure out still holds what the caller had. The path
    // serves only the log messages.
    std::unique_ptr<Texture2D> texture = readMFData(bytes.data(), bytes.size(), path);
    if (!texture) return false;
    out = std::move(texture);
    return true;
}

// Takes a full path, as loadMFFile does, and loads no pictures: the texture names stay as text in
// the parts.
bool loadAFFile(const std::string& path, std::unique_ptr<Animation2D>& out)
{
    std::vector<unsigned char> bytes = fileBytes(path);
    if (bytes.empty()) {
        engine::log("battle animation: frame file missing or empty (%s)", path.c_str());
        return false;
    }
    std::unique_ptr<Animation2D> animation = readAFData(bytes.data(), bytes.size(), path);
    if (!animation) return false;
    out = std::move(animation);
    return true;
}
