// Textures loaded from picture files, once per file. A texture is found both by the path the
// game gave and by that path's resolved full path.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();

    // The file's texture, loaded on first use, its size from the PNG/JPEG header. Null, with one
    // log line, when the file is missing or its header cannot be read. The cache owns the texture.
    Texture2D* addImage(const std::string& path);
    // The loaded texture, or null; never loads.
    Texture2D* textureForKey(const std::string& key) const;
    // Forgets the texture (sprites that hold it keep it).
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();

    // After the GL context is recreated: nothing to do headless, so only counted.
    void reloadAllTextures() { ++reloadCount_; }
    unsigned getReloadCount() const { return reloadCount_; }

    unsigned getTextureCount() const { return static_cast<unsigned>(textures_.size()); }

private:
    TextureCache();
    ~TextureCache();
    std::string keyOf(const std::string& path) const;
    // Remembers where a name that gave a texture was found, until the search paths change.
    void remember(const std::string& path, const std::string& key);

    std::unordered_map<std::string, Ref<Texture2D>> textures_;  // by full path
    // The names the game gave, resolved to their full paths under one search generation: a
    // texture asked for again is not looked for through the folders (a file system call each).
    // Only names that gave a texture are kept, so a picture added later is still found.
    mutable std::unordered_map<std::string, std::string> resolved_;
    mutable unsigned resolvedGeneration_ = 0;
    unsigned reloadCount_ = 0;
};

}  // namespace engine
