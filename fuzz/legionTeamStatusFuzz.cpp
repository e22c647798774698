// Feeds bytes, converted as a reply by the data core's parser, to the legion-battle view's
// team-status replies: as the first reply of a fresh war view of each mode, then as its polls and
// its end query. The polls of a view with a waiting room have a target of their own
// (legionWaitingRoom).
#include "screens/convertedReply.h"
#include "screens/legionBattleRun.h"

#include <cstddef>
#include <cstdint>

namespace {

void firstThenPolls(const fuzzing::ConvertedReply& input, LegioBattleType mode)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKLegioBattleView> view = fuzzing::openLegionBattleView(run, mode);
    if (!view) return;
    view->requestDidFinish("getTeamsInfo_init", input.fresh(), nullptr);
    run.settle(2);
    view->requestDidFinish("getTeamsInfo", input.fresh(), nullptr);
    run.settle(2);
    view->requestDidFinish("getTeamsInfo_end", input.fresh(), nullptr);
    run.settle(2);
    view->close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    firstThenPolls(input, LegioBattleTypeResWar);
    firstThenPolls(input, LegioBattleTypeAreaWar);
    return 0;
}
