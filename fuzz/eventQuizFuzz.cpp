// Feeds bytes, parsed once and converted anew for each handler as a reply, to the weapon quiz's
// panel: its lists taken through the second rule set as its "getQuestion2" replies are, then as
// its other replies. (The other event games take the same bytes in eventGamesFuzz.cpp and
// eventTreasureFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKMeiriBingqiActivityPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "events/games";

void weaponQuiz(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout(kFolder, "meiribignqi");
    WKMeiriBingqiActivityPanel* panel = WKMeiriBingqiActivityPanel::create("ui/meiribignqi", input.replyNew());
    if (!panel) return;
    panel->show();
    panel->requestDidFinish("getQuestion2", input.replyNew(), nullptr);
    panel->requestDidFinish("answer2", input.reply(), nullptr);
    for (int quality = 2; quality <= 6; ++quality) {
        panel->makeRewardDict(quality);
        for (int type = 1; type <= 7; ++type) panel->selectRewardType(type);
    }
    panel->requestDidFinish("receiveFinalReward2", input.reply(), nullptr);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        weaponQuiz(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
