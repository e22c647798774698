// Feeds bytes to the reward screens of the events that hand out goods: as the world goods'
// opening, info and sale replies ("worldgoods", "worldgoodsnum", "copper", "remaintime"), and,
// read as the activity site's JSON, as the returning player's award list. The daily machine and
// the banquet have theirs in eventRewards.
#include "screens/screenRun.h"

#include "events/WKOldPlayerRewardPanel.h"
#include "events/WKWorldGoodsActivityPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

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
    worldGoods(data, size);
    returningPlayer(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
