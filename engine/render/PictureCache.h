// The decoded pixels behind textures, for drawing: each PNG or JPEG file read once, and once
// more per tint it is drawn with.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The cairo type, declared as cairo itself does, so that this header needs no cairo include.
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Texture2D;

class PictureCache {
public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture's picture multiplied by `tint` (white leaves it as it is), or null when the
    // texture was not made from a file (no pixels are kept for those) or its file does not decode
    // to its end as a PNG or a JPEG (logged once per file). The cache owns what it answers.
    cairo_surface_t* pictureFor(const Texture2D* texture, const Color3B& tint);

private:
    cairo_surface_t* decoded(const std::string& path);

    std::map<std::string, cairo_surface_t*> decoded_;  // by the game's path; null: did not decode
    std::map<std::pair<std::string, uint32_t>, cairo_surface_t*> tinted_;
};

}  // namespace engine
