// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its detection tags, a second "silver_init" and a tag it does not know, on a
// view filled from the test fixture's full board, with a frame after each. (The shadow tags have
// the target silverBattleShadow, the board update silverBattleView.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"getDetectInfo", "silver_detect", "silver_init", "unknown"});
    return 0;
}
