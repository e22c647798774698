// Feeds bytes, parsed once and converted anew for each handler as a reply, to the event games'
// panels: the copper board ("square"), the gift boxes ("gifteventgold" and the claim's
// "gifteventgolddto"), the gem cards ("gemcardinfo", its "gemcardliststring" rolled and claimed),
// the archaeology teams ("alltinfo", "selfteam", "playerarchinfo" and the dig rewards) and the
// weapon quiz's lists (taken through the second rule set as its "getQuestion2" replies are, then
// as its other replies).
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKCopperGiftActivityPanel.h"
#include "events/WKGiftEventGoldControl.h"
#include "events/WKGupaiBaoshiActivity.h"
#include "events/WKJinBiLiBaoActivityPanel.h"
#include "events/WKKaoGuActivity.h"
#include "events/WKMeiriBingqiActivityPanel.h"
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
        copperBoard(run, input);
        giftBoxes(run, input);
        gemCards(run, input);
        archaeology(run, input);
        weaponQuiz(run, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
