// Feeds bytes to the plist reader.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/plist.h"

#include <cstddef>
#include <cstdint>

// Parses one input as a plist with logging silenced once for the process, then clears the
// autorelease pool before the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    engine::objectFromPlist(reinterpret_cast<const char*>(data), size, "fuzz");
    engine::AutoreleasePool::current()->clear();
    return 0;
}
