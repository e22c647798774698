// Feeds bytes, converted as a reply, to the formation board and the formation list, each as its
// page data and as its action's answer.
#include "screens/convertedReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each screen
    fuzzing::replayPage(input, "generals/formgrid", "buzhen");
    fuzzing::replayPage(input, "generals/formlist", "formlist");
    return 0;
}
