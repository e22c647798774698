// Feeds bytes, converted as a reply, to the event games' panels: the copper board ("square"), the
// gift boxes ("gifteventgold" and the claim's "gifteventgolddto"), the gem cards ("gemcardinfo",
// its "gemcardliststring" rolled and claimed), the archaeology teams ("alltinfo", "selfteam",
// "playerarchinfo" and the dig rewards) and the weapon quiz's lists (taken through the second
// rule set as its "getQuestion2" replies are, then as its other replies).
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

engine::Dictionary* quizReply(const uint8_t* data, size_t size)
{
    XmlParser parser;
    if (!data || !parser.parse(reinterpret_cast<const char*>(data), size)) return engine::Dictionary::create();
    engine::Dictionary* converted = parser.getDictionaryNew();
    return converted ? converted : engine::Dictionary::create();
}

void copperBoard(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout(kFolder, "yinbifanfanle");
    WKCopperGiftActivityPanel* panel =
        WKCopperGiftActivityPanel::create("ui/yinbifanfanle", fuzzing::ScreenRun::reply(data, size));
    if (!panel) return;
    panel->show();
    for (int move : {1, 6, 12}) {
        if (panel->freshGiftSetup(move)) panel->performSetup(move, true);
    }
    panel->requestDidFinish("buyCopperEventNum", fuzzing::ScreenRun::reply(data, size), nullptr);
    panel->requestDidFinish("getCopperEventReward", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void giftBoxes(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout(kFolder, "jinbilibao");
    WKJinBiLiBaoActivityPanel* panel =
        WKJinBiLiBaoActivityPanel::create("ui/jinbilibao", fuzzing::ScreenRun::reply(data, size));
    if (!panel) return;
    panel->show();
    for (int tag : {11, 12, 13, 14, 19}) {
        auto* box = dynamic_cast<WKGiftEventGoldControl*>(panel->getContentView()->getChildByTag(tag));
        if (!box) continue;
        box->btnTapped(nullptr, 0);
        box->requestDidFinish("getGoldEventGiftReward", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    run.settle();
}

void gemCards(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout(kFolder, "gupaibaoshile");
    WKGupaiBaoshiActivity* panel =
        WKGupaiBaoshiActivity::create("ui/gupaibaoshile", fuzzing::ScreenRun::reply(data, size));
    if (!panel) return;
    panel->show();
    panel->requestDidFinish("getGemCardInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
    panel->running();
    run.settle(40);
    panel->callBack(panel->getInfo());
    panel->requestDidFinish("receiveGem", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void archaeology(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout(kFolder, "kaogu");
    WKKaoGuActivity* panel = WKKaoGuActivity::create("ui/kaogu", fuzzing::ScreenRun::reply(data, size));
    if (!panel) return;
    panel->show();
    for (const char* tag : {"updateInfo", "LevelUp", "Sell", "join"})
        panel->requestDidFinish(tag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void weaponQuiz(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout(kFolder, "meiribignqi");
    WKMeiriBingqiActivityPanel* panel = WKMeiriBingqiActivityPanel::create("ui/meiribignqi", quizReply(data, size));
    if (!panel) return;
    panel->show();
    panel->requestDidFinish("getQuestion2", quizReply(data, size), nullptr);
    panel->requestDidFinish("answer2", fuzzing::ScreenRun::reply(data, size), nullptr);
    for (int quality = 2; quality <= 6; ++quality) {
        panel->makeRewardDict(quality);
        for (int type = 1; type <= 7; ++type) panel->selectRewardType(type);
    }
    panel->requestDidFinish("receiveFinalReward2", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        copperBoard(run, data, size);
        giftBoxes(run, data, size);
        gemCards(run, data, size);
        archaeology(run, data, size);
        weaponQuiz(run, data, size);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
