// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router as the first fill of a fresh view ("silver_init", then "silver_update"), with a few
// frames after each. (Every other tag, on a view filled from the test fixture's full board, has
// the targets silverBattleView, silverBattleMove, silverBattleFight, silverBattleInspire,
// silverBattleScout, silverBattleShadow and silverBattleLeave.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

void firstFill(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKSilverBattleView> view = fuzzing::openSilverBattleView(run);
    if (!view) return;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    view->requestDidFinish("silver_init", reply, nullptr);
    run.settle(2);
    view->requestDidFinish("silver_update", reply, nullptr);
    run.settle(2);
    view->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    firstFill(input);
    return 0;
}
