// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its shadow tags ("getShadowInfo", "silver_shadow") on a view filled from the
// test fixture's full board, with a frame after each. (The detection tags have the target
// silverBattleScout, the board update silverBattleView.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"getShadowInfo", "silver_shadow"});
    return 0;
}
