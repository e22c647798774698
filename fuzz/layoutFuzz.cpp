// Feeds bytes to the layout decoder and to the reader with the engine's standard loaders.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/math/Geometry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    engine::LayoutDocument document;
    engine::LayoutDecoder decoder;
    // The result is not looked at: the reader below gets the same bytes whether or not this
    // decoding succeeded.
    decoder.decode(data, size, "fuzz", &document);
    {
        // The inner block ends the reader's life before the pool is cleared, so it is destroyed
        // while the autoreleased objects of its run still exist.
        engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        reader.readNodeGraphFromData(data, size, nullptr, engine::Size(960, 640), "fuzz");
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
