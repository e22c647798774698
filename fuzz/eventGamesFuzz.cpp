// Feeds bytes, parsed once and converted anew for each handler as a reply, to the event games'
// panels of the copper board ("square") and the gift boxes ("gifteventgold" and the claim's
// "gifteventgolddto"). (The gem cards and the archaeology teams take the same bytes in
// eventTreasureFuzz.cpp, the weapon quiz in eventQuizFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKCopperGiftActivityPanel.h"
#include "events/WKGiftEventGoldControl.h"
#include "events/WKJinBiLiBaoActivityPanel.h"
#include "framework/WKInfoPanelPage.h"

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

void giftBoxes(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout(kFolder, "jinbilibao");
    WKJinBiLiBaoActivityPanel* panel =
        WKJinBiLiBaoActivityPanel::create("ui/jinbilibao", input.reply());
    if (!panel) return;
    panel->show();
    for (int tag : {11, 12, 13, 14, 19}) {
        auto* box = dynamic_cast<WKGiftEventGoldControl*>(panel->getContentView()->getChildByTag(tag));
        if (!box) continue;
        box->btnTapped(nullptr, 0);
        box->requestDidFinish("getGoldEventGiftReward", input.reply(), nullptr);
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        copperBoard(run, input);
        giftBoxes(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
