// Feeds bytes to both battle animation readers: the rectangle file and the frame file.
#include "battle/battleAnimationFiles.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    readMFData(data, size, "fuzz.omf");
    readAFData(data, size, "fuzz.oaf");
    return 0;
}
