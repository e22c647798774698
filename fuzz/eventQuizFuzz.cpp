// Feeds bytes, parsed once and converted anew for each handler as a reply, to the gift boxes
// ("gifteventgold" and the claim's "gifteventgolddto") and to the weapon quiz's panel: its lists
// taken through the second rule set as its "getQuestion2" replies are, then as its other replies.
// (The other event games take the same bytes in eventGamesFuzz.cpp and eventTreasureFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKGiftEventGoldControl.h"
#include "events/WKJinBiLiBaoActivityPanel.h"
#include "events/WKMeiriBingqiActivityPanel.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "events/games";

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
        giftBoxes(run, input);
        weaponQuiz(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
