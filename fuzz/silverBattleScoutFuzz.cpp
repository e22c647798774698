// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its detection and shadow tags, a second "silver_init" and a tag it does not
// know, on a view filled from the test fixture's full board, with a frame after each. (The board
// update and the move have the target silverBattleView, leaving silverBattleLeave.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"getDetectInfo", "silver_detect", "getShadowInfo", "silver_shadow",
                                           "silver_init", "unknown"});
    return 0;
}
