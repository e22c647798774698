#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/base/plist.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <utility>

#include <sys/stat.h>

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// --- Reading sheet values ---

// The numbers of a text such as "{{1,2},{3,4}}" or "{5, 6}", in order; false unless exactly
// `count` numbers are found.
bool readNumbers(const std::string& text, float* numbers, int count)
{
    int found = 0;
    const char* at = text.c_str();
    while (*at) {
        if (*at == '{' || *at == '}' || *at == ',' || *at == ' ' || *at == '\t') {
            ++at;
            continue;
        }
        char* end = nullptr;
        double value = std::strtod(at, &end);
        if (end == at || found == count) return false;
        numbers[found++] = static_cast<float>(value);
        at = end;
    }
    return found == count;
}

std::string textOf(Dictionary* dict, const char* key)
{
    auto* value = dynamic_cast<String*>(dict->objectForKey(key));
    return value ? value->getString() : std::string();
}

bool hasKey(Dictionary* dict, const char* key)
{
    return dict->objectForKey(key) != nullptr;
}

bool readRect(Dictionary* dict, const char* key, Rect* rect)
{
    float n[4];
    if (!readNumbers(textOf(dict, key), n, 4)) return false;
    *rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Optional points and sizes read as zero when absent, but a present unreadable one fails.
bool readPoint(Dictionary* dict, const char* key, Point* point)
{
    if (!hasKey(dict, key)) return true;
    float n[2];
    if (!readNumbers(textOf(dict, key), n, 2)) return false;
    *point = Point(n[0], n[1]);
    return true;
}

bool readSize(Dictionary* dict, const char* key, Size* size)
{
    if (!hasKey(dict, key)) return true;
    float n[2];
    if (!readNumbers(textOf(dict, key), n, 2)) return false;
    *size = Size(n[0], n[1]);
    return true;
}

bool readFlag(Dictionary* dict, const char* key)
{
    auto* value = dynamic_cast<String*>(dict->objectForKey(key));
    return value && value->boolValue();
}

float readFloat(Dictionary* dict, const char* key)
{
    auto* value = dynamic_cast<String*>(dict->objectForKey(key));
    return value ? value->floatValue() : 0;
}

struct FrameValues {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

bool readFrameValues(Dictionary* dict, int format, FrameValues* values)
{
    switch (format) {
    case 0:
        if (!hasKey(dict, "width") || !hasKey(dict, "height")) return false;
        values->rect = Rect(readFloat(dict, "x"), readFloat(dict, "y"), readFloat(dict, "width"),
                            readFloat(dict, "height"));
        values->offset = Point(readFloat(dict, "offsetX"), readFloat(dict, "offsetY"));
        values->originalSize = Size(readFloat(dict, "originalWidth"), readFloat(dict, "originalHeight"));
        break;
    case 1:
    case 2:
        if (!readRect(dict, "frame", &values->rect)) return false;
        values->rotated = format == 2 && readFlag(dict, "rotated");
        values->originalSize = values->rect.size;
        if (!readPoint(dict, "offset", &values->offset) || !readSize(dict, "sourceSize", &values->originalSize)) {
            return false;
        }
        break;
    case 3:
        if (!readRect(dict, "textureRect", &values->rect)) return false;
        values->rotated = readFlag(dict, "textureRotated");
        values->originalSize = values->rect.size;
        if (!readPoint(dict, "spriteOffset", &values->offset) ||
            !readSize(dict, "spriteSourceSize", &values->originalSize)) {
            return false;
        }
        break;
    default:
        return false;
    }
    // Negative original sizes appear in old exports; the size is what matters.
    values->originalSize = Size(std::abs(values->originalSize.width), std::abs(values->originalSize.height));
    return true;
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
    return path.substr(0, dot) + ".png";
}

}  // namespace

// --- The cache ---

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache()
{
    if (!instance) {
        instance = new SpriteFrameCache();
        registerSingleton(&SpriteFrameCache::purgeSharedSpriteFrameCache);
    }
    return instance;
}

void SpriteFrameCache::purgeSharedSpriteFrameCache()
{
    delete instance;
    instance = nullptr;
}

// The file utilities are asked for at each use, never kept: they can be purged and made anew
// while the cache lives on.
SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
           changed == other.changed;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return addSheet(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return addSheet(plist, &textureFile);
}

std::string SpriteFrameCache::textureNextTo(const std::string& sheetPath, const std::string& name) const
{
    std::string beside = folderOf(sheetPath) + name;
    return FileUtils::sharedFileUtils()->isFileExist(beside) ? beside : name;
}

std::string SpriteFrameCache::texturePathOf(const std::string& sheet, const std::string& named,
                                            const std::string* textureFile) const
{
    if (textureFile) return *textureFile;
    return named.empty() ? withPngExtension(sheet) : textureNextTo(sheet, named);
}

// --- Telling an unchanged file ---

bool SpriteFrameCache::stampOf(const std::string& path, FileStamp* stamp)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp->device = static_cast<unsigned long long>(info.st_dev);
    stamp->inode = static_cast<unsigned long long>(info.st_ino);
    stamp->size = static_cast<long long>(info.st_size);
    stamp->modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    stamp->changed = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    return true;
}

// The system stamps a change with its coarse clock, whose ticks may hold several rewrites: only
// a change time some seconds old guarantees that any later rewrite shows as a newer one. This is
// the file system's time, so the system clock, not the engine's replaceable one.
bool SpriteFrameCache::settledAt(const FileStamp& stamp)
{
    constexpr long long kSettled = 2000000000LL;  // nanoseconds
    struct timespec now;
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const long long current = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return current - stamp.changed >= kSettled;
}

void SpriteFrameCache::unload(KnownSheet& known)
{
    known.frames.clear();
    known.texture = nullptr;
}

bool SpriteFrameCache::readWhole(const std::string& sheet, std::string* bytes) const
{
    unsigned long size = 0;
    unsigned char* data = FileUtils::sharedFileUtils()->getFileData(sheet.c_str(), "rb", &size);
    if (!data) {
        log("plist: cannot read \"%s\"", sheet.c_str());
        return false;
    }
    bytes->assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return true;
}

// --- Adding ---

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile)
{
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string sheet = files->fullPathForFilename(plist);
    // Taken before the file is read: a change made after it shows in the next stamp.
    FileStamp stamp;
    const bool stamped = stampOf(sheet, &stamp);
    auto known = sheets_.find(sheet);
    const bool sameStamp = stamped && known != sheets_.end() && known->second.stamp == stamp;

    std::string bytes;
    bool unchanged = sameStamp && known->second.settled;
    if (!unchanged) {
        if (!readWhole(sheet, &bytes)) return false;
        unchanged = sameStamp && known->second.bytes == bytes;
        if (unchanged && settledAt(stamp)) {
            known->second.settled = true;
            known->second.bytes.clear();
        }
    }
    if (unchanged) {
        switch (restoreSheet(sheet, known->second, textureFile)) {
        case Restore::Restored:
            return true;
        case Restore::Failed:
            return false;
        case Restore::ReadAgain:
            break;
        }
        if (bytes.empty() && !readWhole(sheet, &bytes)) return false;
    }
    return readSheet(plist, sheet, std::move(bytes), stamped ? &stamp : nullptr, textureFile);
}

bool SpriteFrameCache::readSheet(const std::string& plist, const std::string& sheet, std::string bytes,
                                 const FileStamp* stamp, const std::string* textureFile)
{
    Object* parsed = objectFromPlist(bytes.data(), bytes.size(), sheet);
    auto* root = dynamic_cast<Dictionary*>(parsed);
    if (!root) {
        if (parsed) log("plist: \"%s\" has no dictionary at its root", sheet.c_str());
        return false;  // otherwise the plist reader said why
    }
    auto* frames = dynamic_cast<Dictionary*>(root->objectForKey("frames"));
    if (!frames) {
        log("sprite frames: \"%s\" has no \"frames\" dictionary", plist.c_str());
        return false;
    }
    auto* metadata = dynamic_cast<Dictionary*>(root->objectForKey("metadata"));
    int format = 0;
    KnownSheet read;
    if (metadata) {
        format = textIntValue(textOf(metadata, "format").c_str());
        read.named = textOf(metadata, "textureFileName");
        if (read.named.empty()) read.named = textOf(metadata, "realTextureFileName");
    }
    read.texturePath = texturePathOf(sheet, read.named, textureFile);
    if (format < 0 || format > 3) {
        log("sprite frames: \"%s\" has an unknown format (%d)", plist.c_str(), format);
        return false;
    }
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(read.texturePath);
    if (!texture) return false;  // the texture cache said why
    if (!readFrames(frames, format, plist, &read.records)) return false;

    read.textureGiven = textureFile != nullptr;
    if (!stamp) {
        // Without a stamp nothing tells a later add that the file is unchanged: read again then.
        install(sheet, read, texture);
        sheets_.erase(sheet);
        return true;
    }
    read.stamp = *stamp;
    read.settled = settledAt(*stamp);
    if (!read.settled) read.bytes = std::move(bytes);
    KnownSheet& known = sheets_[sheet];
    known = std::move(read);
    install(sheet, known, texture);
    return true;
}

SpriteFrameCache::Restore SpriteFrameCache::restoreSheet(const std::string& sheet, KnownSheet& known,
                                                         const std::string* textureFile)
{
    if (known.textureGiven != (textureFile != nullptr)) return Restore::ReadAgain;
    // The same bytes name the same texture, but where it is found may have changed since.
    if (texturePathOf(sheet, known.named, textureFile) != known.texturePath) return Restore::ReadAgain;
    TextureCache* textures = TextureCache::sharedTextureCache();
    if (!known.frames.empty() || known.texture) {
        // Loaded: the frames it brought go back while the texture cache still holds their texture.
        if (textures->textureForKey(known.texturePath) == known.texture.get()) {
            install(sheet, known, nullptr);
            return Restore::Restored;
        }
    }
    Texture2D* texture = textures->addImage(known.texturePath);
    if (!texture) return Restore::Failed;  // the texture cache said why
    install(sheet, known, texture);
    return Restore::Restored;
}

// A new texture makes the sheet's frames anew from their values; without one the frames it
// brought go back. Only once the whole sheet has been read do its earlier frames go.
void SpriteFrameCache::install(const std::string& sheet, KnownSheet& known, Texture2D* texture)
{
    if (texture) {
        known.texture = texture;
        known.frames.clear();
        for (const FrameRecord& record : known.records) {
            SpriteFrame* frame =
                SpriteFrame::createWithTexture(texture, record.rect, record.rotated, record.offset, record.originalSize);
            frame->setName(record.name);
            known.frames.emplace_back(record.name, frame);
            for (const std::string& alias : record.aliases) known.frames.emplace_back(alias, frame);
        }
    }
    if (!texture && isInPlace(known)) return;
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second.sheet == sheet ? frames_.erase(it) : std::next(it);
    }
    for (const auto& named : known.frames) frames_[named.first] = Entry{named.second, sheet};
}

// Every frame the sheet brought still under its name: then the sheet has no other frame in the
// cache either (an install puts in exactly its frames, and nothing else adds any), so putting
// them back, which walks the frames of every sheet, would change nothing. (A sheet's frames are
// made for it alone, so the very frame under a name is the sheet's own.)
bool SpriteFrameCache::isInPlace(const KnownSheet& known) const
{
    for (const auto& named : known.frames) {
        auto found = frames_.find(named.first);
        if (found == frames_.end() || found->second.frame.get() != named.second.get()) return false;
    }
    return true;
}

bool SpriteFrameCache::readFrames(Dictionary* frames, int format, const std::string& plist,
                                  std::vector<FrameRecord>* read) const
{
    for (const DictElement& element : *frames) {
        const std::string& name = element.getStrKey();
        auto* dict = dynamic_cast<Dictionary*>(element.getObject());
        FrameValues values;
        if (!dict || !readFrameValues(dict, format, &values)) {
            log("sprite frames: frame \"%s\" of \"%s\" cannot be read", name.c_str(), plist.c_str());
            return false;
        }
        FrameRecord record;
        record.name = name;
        record.rect = values.rect;
        record.rotated = values.rotated;
        record.offset = values.offset;
        record.originalSize = values.originalSize;
        if (format == 3) {
            if (auto* aliases = dynamic_cast<Array*>(dict->objectForKey("aliases"))) {
                for (Object* alias : *aliases) {
                    if (auto* aliasName = dynamic_cast<String*>(alias)) record.aliases.push_back(aliasName->getString());
                }
            }
        }
        read->push_back(std::move(record));
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string sheet = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second.sheet == sheet ? frames_.erase(it) : std::next(it);
    }
    auto known = sheets_.find(sheet);
    if (known != sheets_.end()) unload(known->second);
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
    for (auto& known : sheets_) unload(known.second);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

}  // namespace engine
