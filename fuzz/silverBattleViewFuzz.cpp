// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its board update ("silver_update") on a view filled from the test fixture's
// full board, with a frame after it so that the marks' actions, the countdowns and a replayed
// fight run too. (The move has the target silverBattleMove, the fight tags silverBattleFight, the
// inspiration and token tags silverBattleInspire, the detection tags silverBattleScout, the shadow
// tags silverBattleShadow, a failed update and leaving silverBattleLeave, the first fill of a
// fresh view silverBattleFirstFill.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"silver_update"});
    return 0;
}
