// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as its board update and move tags on a view filled from the test fixture's full
// board, with a frame after each so that the marks' actions, the countdowns and a replayed fight
// run too, then a failed board update and leaving ("quit"). (The fight tags have the target
// silverBattleFight, the inspiration and token tags silverBattleInspire, the scouting tags
// silverBattleScout, the first fill of a fresh view silverBattleFirstFill.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {"silver_update", "silver_move"},
                                   [](WKSilverBattleView* view, fuzzing::ScreenRun& run, const fuzzing::ConvertedReply& input) {
                                       view->requestDidFinish("silver_update", nullptr, "error");
                                       run.settle(2);
                                       // Leaving last: the view removes itself.
                                       view->requestDidFinish("quit", input.fresh(), nullptr);
                                       run.settle(1);
                                   });
    return 0;
}
