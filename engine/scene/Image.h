// A picture read back from a render texture: headless only its size is kept.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Image : public Object {
public:
    Image() = default;

    bool initWithSize(unsigned width, unsigned height);

    unsigned getWidth() const { return width_; }
    unsigned getHeight() const { return height_; }

private:
    unsigned width_ = 0;
    unsigned height_ = 0;
};

}  // namespace engine
