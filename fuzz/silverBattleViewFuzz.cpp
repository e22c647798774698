// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its board update and move tags on a view filled from the test fixture's full
// board, with a frame after each so that the marks' actions, the countdowns and a replayed fight
// run too. (The fight tags have the target silverBattleFight, the inspiration and token tags
// silverBattleInspire, the scouting tags silverBattleScout, a failed update and leaving
// silverBattleLeave, the first fill of a fresh view silverBattleFirstFill.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"silver_update", "silver_move"});
    return 0;
}
