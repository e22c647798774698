// Feeds bytes to the reward screens of the events: as the daily machine's reward reply ("gold",
// "token") and as the banquet's page data (the host, the guests, the parties, the wines). The
// world goods and the returning player's awards have a target of their own (eventGoodsRewards).
#include "screens/screenRun.h"

#include "events/WKPerDayRewardRound.h"
#include "events/WKPerDayRewardView.h"
#include "events/WKYanhuiPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dailyMachine(data, size);
    banquet(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
