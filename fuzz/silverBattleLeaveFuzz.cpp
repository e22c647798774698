// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router on a view filled from the test fixture's full board: after a failed board update,
// as the reply to leaving ("quit"), with frames after each. (The other tags have the targets
// silverBattleView, silverBattleMove, silverBattleFight, silverBattleInspire, silverBattleScout
// and silverBattleShadow.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::replySilverBattleTags(input, {}, [](WKSilverBattleView* view, fuzzing::ScreenRun& run,
                                                 const fuzzing::ConvertedReply& reply) {
        view->requestDidFinish("silver_update", nullptr, "error");
        run.settle(2);
        // Leaving last: the view removes itself.
        view->requestDidFinish("quit", reply.fresh(), nullptr);
        run.settle(1);
    });
    return 0;
}
