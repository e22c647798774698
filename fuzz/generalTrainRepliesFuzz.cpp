// Feeds bytes, converted as a reply, to the generals' training ground with its pane and rebirth,
// the reply indexed and counted as the ground's page data and its action's answer.
#include "screens/convertedReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each screen
    fuzzing::replayPage(input, "generals/trainground", "wujiangxunlian", {"wujiangxunlian_daochang"});
    return 0;
}
