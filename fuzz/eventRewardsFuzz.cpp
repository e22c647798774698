// Feeds bytes to the reward screens of the events: as the daily machine's reward reply ("gold",
// "token"), as the world goods' opening, info and sale replies ("worldgoods", "worldgoodsnum",
// "copper", "remaintime"), as the banquet's page data (the host, the guests, the parties, the
// wines), and, read as the activity site's JSON, as the returning player's award list.
#include "screens/screenRun.h"

#include "events/WKOldPlayerRewardPanel.h"
#include "events/WKPerDayRewardRound.h"
#include "events/WKPerDayRewardView.h"
#include "events/WKWorldGoodsActivityPanel.h"
#include "events/WKYanhuiPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void dailyMachine(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    if (!run.installLayout("events/shouqi", "shouqi")) return;
    run.main()->showShouqiView();
    engine::Ref<WKPerDayRewardView> machine;
    for (engine::Node* child : run.main()->getTopLayer()->getChildren()) {
        if (auto* found = dynamic_cast<WKPerDayRewardView*>(child)) machine = found;
    }
    if (!machine) return;
    machine->btnTapped(machine->getChildByTag(WKPerDayRewardView::kStartButtonTag));
    machine->requestDidFinish("getPerDayReward", fuzzing::ScreenRun::reply(data, size), nullptr);
    // Both reels to their stop, whatever the amounts.
    for (int step = 0; step < 20 && machine->getEndedReels() < 2; ++step) run.settle(30);
    machine->removeFromParent();
}

void worldGoods(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    if (!run.installLayout("events/suipianshouji", "suipianshouji")) return;
    engine::Ref<WKWorldGoodsActivityPanel> panel(
        WKWorldGoodsActivityPanel::create("ui/suipianshouji", fuzzing::ScreenRun::reply(data, size)));
    if (!panel) return;
    panel->show();
    for (int tag = 0; tag < 4; ++tag) panel->cellBtnAction(panel->getChildByTag(tag));
    panel->requestDidFinish("ComboAndGetInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
    panel->requestDidFinish("sell", fuzzing::ScreenRun::reply(data, size), nullptr);
    panel->requestDidFinish("Combo", fuzzing::ScreenRun::reply(data, size), nullptr);
    panel->cellBtnAction(panel->getChildByTag(0));
    run.settle(35);  // the countdown's ticks
    panel->removeFromParent();
}

void banquet(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.player()->setPlayername(engine::String::create("曹操"));
    for (const char* layout : {"yanhui_all", "yanhui_weizhi"}) run.installLayout("events/yanhui", layout);
    engine::Ref<WKYanhuiPage> page(dynamic_cast<WKYanhuiPage*>(run.openPage("events/yanhui", "yanhui")));
    if (!page) return;
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish("startGoldDinner", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void returningPlayer(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.player()->setPlayername(engine::String::create("曹操"));
    if (!run.installLayout("events/laowanjialibao", "laowanjialibao")) return;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Dictionary* site = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    engine::Ref<WKOldPlayerRewardPanel> panel(WKOldPlayerRewardPanel::create("ui/laowanjialibao", site));
    if (!panel) return;
    panel->show();
    panel->mailText();
    if (panel->postCode()) {
        // Success and failure in turn, to the end of the list.
        for (int reply = 0; reply < 8 && panel->getParent(); ++reply) {
            panel->requestDidFinish("gift", nullptr, reply % 2 ? "兑换失败" : nullptr);
            run.settle(16);
        }
    }
    panel->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dailyMachine(data, size);
    worldGoods(data, size);
    banquet(data, size);
    returningPlayer(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
