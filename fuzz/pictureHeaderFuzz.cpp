// Feeds bytes to the picture-header reader.
#include "engine/scene/pictureHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::PictureHeader header;
    engine::readPictureHeader(data, size, &header);
    return 0;
}
