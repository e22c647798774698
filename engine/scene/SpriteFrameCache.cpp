#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdlib>
#include <iterator>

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

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile)
{
    const std::string sheet = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    Dictionary* root = Dictionary::createWithContentsOfFile(sheet);
    if (!root) return false;  // the plist reader said why
    auto* frames = dynamic_cast<Dictionary*>(root->objectForKey("frames"));
    if (!frames) {
        log("sprite frames: \"%s\" has no \"frames\" dictionary", plist.c_str());
        return false;
    }
    auto* metadata = dynamic_cast<Dictionary*>(root->objectForKey("metadata"));
    int format = 0;
    std::string texturePath;
    if (metadata) {
        format = textIntValue(textOf(metadata, "format").c_str());
        std::string named = textOf(metadata, "textureFileName");
        if (named.empty()) named = textOf(metadata, "realTextureFileName");
        if (!named.empty()) texturePath = textureNextTo(sheet, named);
    }
    if (textureFile) {
        texturePath = *textureFile;
    } else if (texturePath.empty()) {
        texturePath = withPngExtension(sheet);
    }
    if (format < 0 || format > 3) {
        log("sprite frames: \"%s\" has an unknown format (%d)", plist.c_str(), format);
        return false;
    }
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(texturePath);
    if (!texture) return false;  // the texture cache said why

    NamedFrames read;
    if (!readFrames(frames, format, texture, plist, &read)) return false;

    // Only now that the whole sheet has been read do its earlier frames go.
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second.sheet == sheet ? frames_.erase(it) : std::next(it);
    }
    for (auto& named : read) frames_[named.first] = Entry{named.second, sheet};
    return true;
}

bool SpriteFrameCache::readFrames(Dictionary* frames, int format, Texture2D* texture, const std::string& plist,
                                  NamedFrames* read) const
{
    for (const DictElement& element : *frames) {
        const std::string& name = element.getStrKey();
        auto* dict = dynamic_cast<Dictionary*>(element.getObject());
        FrameValues values;
        if (!dict || !readFrameValues(dict, format, &values)) {
            log("sprite frames: frame \"%s\" of \"%s\" cannot be read", name.c_str(), plist.c_str());
            return false;
        }
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, values.rect, values.rotated, values.offset, values.originalSize);
        frame->setName(name);
        read->emplace_back(name, frame);
        if (format != 3) continue;
        if (auto* aliases = dynamic_cast<Array*>(dict->objectForKey("aliases"))) {
            for (Object* alias : *aliases) {
                if (auto* aliasName = dynamic_cast<String*>(alias)) read->emplace_back(aliasName->getString(), frame);
            }
        }
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string sheet = FileUtils::sharedFileUtils()->fullPathForFilename(plist);
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second.sheet == sheet ? frames_.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

}  // namespace engine
