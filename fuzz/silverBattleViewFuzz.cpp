// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router: as every tag the router knows on a view filled from the test fixture's full
// board, with a few frames between so that the marks' actions, the countdowns and a replayed fight
// run too. (The first fill of a fresh view has a target of its own, silverBattleFirstFill.)
#include "screens/convertedReply.h"
#include "screens/silverBattleRun.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kTags[] = {"silver_update", "silver_move", "silver_attack,2,3", "silver_attack,x", "silver_molest",
                             "normalInspire", "goldInspire", "token_repopulation", "mining", "getDetectInfo",
                             "silver_detect", "getShadowInfo", "silver_shadow", "silver_init", "unknown"};

void everyTag(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKSilverBattleView> view = fuzzing::openSilverBattleView(run);
    if (!view) return;
    // The fixture's board, read and converted once for the run.
    static const fuzzing::ConvertedReply* const board = [] {
        const std::string text =
            support::readFile(support::Harness::fixtureRoot() + "resources/silverbattle/replies/refresh.xml");
        return new fuzzing::ConvertedReply(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }();
    engine::Ref<engine::Dictionary> filled(board->fresh());
    view->requestDidFinish("silver_init", filled, nullptr);
    for (const char* tag : kTags) {
        engine::Ref<engine::Dictionary> reply(input.fresh());
        view->requestDidFinish(tag, reply, nullptr);
        run.settle(1);
    }
    view->requestDidFinish("silver_update", nullptr, "error");
    run.settle(2);
    // Leaving last: the view removes itself.
    view->requestDidFinish("quit", input.fresh(), nullptr);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSilverBattlePacks();
    const fuzzing::ConvertedReply input(data, size);
    everyTag(input);
    return 0;
}
