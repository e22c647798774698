// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its attack (with a target's place and without) and harassment tags on a view
// filled from the test fixture's full board, with a frame after each. (The board update has the
// target silverBattleView, leaving silverBattleLeave.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"silver_attack,2,3", "silver_attack,x", "silver_molest"});
    return 0;
}
