// Textures loaded from picture files, once per file. A texture is found both by the path the
// game gave and by that path's resolved full path.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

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

    std::map<std::string, Ref<Texture2D>> textures_;  // by full path
    unsigned reloadCount_ = 0;
};

}  // namespace engine
