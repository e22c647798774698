// Feeds bytes, parsed once and converted anew for each handler as a reply, to the event games of
// gem cards ("gemcardinfo", its "gemcardliststring" rolled and claimed) and the archaeology teams
// ("alltinfo", "selfteam", "playerarchinfo" and the dig rewards). (The other event games take the
// same bytes in eventGamesFuzz.cpp and eventQuizFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKGupaiBaoshiActivity.h"
#include "events/WKKaoGuActivity.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "events/games";

void gemCards(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout(kFolder, "gupaibaoshile");
    WKGupaiBaoshiActivity* panel =
        WKGupaiBaoshiActivity::create("ui/gupaibaoshile", input.reply());
    if (!panel) return;
    panel->show();
    panel->requestDidFinish("getGemCardInfo", input.reply(), nullptr);
    panel->running();
    // The rolls' first 1.3 s, in frames shorter than their shortest move (0.2 s): each move ends
    // and starts the next as it would at the display's rate.
    run.harness().stepFrames(8, 1.0f / 6);
    run.settle(0);
    panel->callBack(panel->getInfo());
    panel->requestDidFinish("receiveGem", input.reply(), nullptr);
    run.settle();
}

void archaeology(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout(kFolder, "kaogu");
    WKKaoGuActivity* panel = WKKaoGuActivity::create("ui/kaogu", input.reply());
    if (!panel) return;
    panel->show();
    for (const char* tag : {"updateInfo", "LevelUp", "Sell", "join"})
        panel->requestDidFinish(tag, input.reply(), nullptr);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        gemCards(run, input);
        archaeology(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
