// Feeds bytes, converted as a reply, to the region map of the first world: "lookAreaCity",
// "getAllCity" and both area lists on a built region map, and the owner's reply of a city slot
// ("getPlayerInfo"). (The new world's region map has the target newWorldRegionReplies, the
// region's panels the target regionPanelReplies, its challenges regionChallengeReplies.)
#include "screens/regionMapRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::regionMap(input, 0);
    return 0;
}
