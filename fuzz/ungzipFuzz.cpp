// Feeds bytes to the reply decompressor, in the reply path's step size and in tiny steps.
#include "core/gzip_decoder.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string output;
    gzip_decoder replySteps(1024);
    replySteps.ungzip(bytes, size, output);
    gzip_decoder tinySteps(7);
    tinySteps.ungzip(bytes, size, output);
    return 0;
}
