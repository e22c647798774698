// Feeds bytes, converted as a reply, to the city's technology page with its list, as its page data
// and as its action's answer.
#include "screens/convertedReply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replayPage(input, "city/tech", "kejimokuai", {"kejimokuai_tanchu1", "kejimokuai_tanchu2"});
    return 0;
}
