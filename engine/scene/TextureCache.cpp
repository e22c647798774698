/*
 * Loads picture files into shared textures through two maps: a requested name leads to a full
 * path, and the full path to the texture. Names resolving to the same file therefore share one
 * texture. The name map holds for one search generation only, and keyOf empties it when the
 * generation moves on. Removing a texture leaves its resolved name, so a later request skips the
 * search but reads the file again.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/pictureHeader.h"

#include <iterator>

namespace engine {

namespace {
TextureCache* instance = nullptr;
}  // namespace

TextureCache* TextureCache::sharedTextureCache()
{
    if (!instance) {
        instance = new TextureCache();
        // Registered once per instance: a purge nulls the pointer, so the next request creates and
        // registers a new cache.
        registerSingleton(&TextureCache::purgeSharedTextureCache);
    }
    return instance;
}

void TextureCache::purgeSharedTextureCache()
{
    delete instance;
    instance = nullptr;
}

// The file utilities are asked for at each use, never kept: they can be purged and made anew
// while the cache lives on.
TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

std::string TextureCache::keyOf(const std::string& path) const
{
    FileUtils* files = FileUtils::sharedFileUtils();
    if (resolvedGeneration_ != files->getSearchGeneration()) {
        resolved_.clear();
        resolvedGeneration_ = files->getSearchGeneration();
    }
    // A miss is searched for but not stored here; addImage stores it once a texture exists.
    auto known = resolved_.find(path);
    return known != resolved_.end() ? known->second : files->fullPathForFilename(path);
}

void TextureCache::remember(const std::string& path, const std::string& key)
{
    // A path resolved under an older generation is dropped, since the new search paths may lead
    // elsewhere.
    if (resolvedGeneration_ == FileUtils::sharedFileUtils()->getSearchGeneration()) resolved_[path] = key;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    // A name already resolved under this search generation and still cached needs no copy of
    // its key: the common case of many pictures drawn from one file.
    FileUtils* files = FileUtils::sharedFileUtils();
    if (resolvedGeneration_ == files->getSearchGeneration()) {
        auto resolved = resolved_.find(path);
        if (resolved != resolved_.end()) {
            auto known = textures_.find(resolved->second);
            if (known != textures_.end()) return known->second;
        }
    }

    const std::string key = keyOf(path);
    auto known = textures_.find(key);
    // Reached when another name already loaded this file; the texture keeps the first name as its
    // path.
    if (known != textures_.end()) {
        remember(path, key);
        return known->second;
    }

    unsigned long size = 0;
    unsigned char* bytes = FileUtils::sharedFileUtils()->getFileData(key.c_str(), "rb", &size);
    if (!bytes) {
        log("textures: \"%s\" is missing", path.c_str());
        return nullptr;
    }
    PictureHeader header;
    bool readable = readPictureHeader(bytes, size, &header);
    // Freed before the result is checked, so the failure return does not leak the buffer.
    delete[] bytes;
    if (!readable) {
        log("textures: \"%s\" has no readable PNG/JPEG header", path.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->initWithPictureSize(header.width, header.height, path);
    textures_[key] = texture;
    texture->release();  // the cache's entry holds it now
    remember(path, key);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto found = textures_.find(keyOf(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    textures_.erase(keyOf(key));
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The pointer is only compared, never dereferenced, and erase returns the next valid
        // iterator.
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
}

}  // namespace engine
