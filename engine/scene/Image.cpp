/*
 * Records a width and a height and allocates no pixels.
 */
#include "engine/scene/Image.h"

namespace engine {

bool Image::initWithSize(unsigned width, unsigned height)
{
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace engine
