// Feeds bytes, parsed once and converted anew for each handler as a reply, to the event game
// panel of the copper board ("square"): as its opening, its purchase and its reward. (The gem
// cards and the archaeology teams take the same bytes in eventTreasureFuzz.cpp, the weapon quiz
// and the gift boxes in eventQuizFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKCopperGiftActivityPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "events/games";

void copperBoard(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout(kFolder, "yinbifanfanle");
    WKCopperGiftActivityPanel* panel =
        WKCopperGiftActivityPanel::create("ui/yinbifanfanle", input.reply());
    if (!panel) return;
    panel->show();
    for (int move : {1, 6, 12}) {
        if (panel->freshGiftSetup(move)) panel->performSetup(move, true);
    }
    panel->requestDidFinish("buyCopperEventNum", input.reply(), nullptr);
    panel->requestDidFinish("getCopperEventReward", input.reply(), nullptr);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        copperBoard(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
