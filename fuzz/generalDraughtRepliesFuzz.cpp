// Feeds bytes, converted as a reply, to the conscription page, as its page data and as its
// action's answer.
#include "screens/convertedReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each screen
    fuzzing::replayPage(input, "generals/draught", "zhengbing");
    return 0;
}
