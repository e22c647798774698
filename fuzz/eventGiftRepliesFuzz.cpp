// Feeds bytes to the gift sale and gift card panels: parsed once by the data core's parser and
// converted anew for each handler as a reply, as the sale's goods ("goodlist.good"), the gold gift
// cards' opening and draw ("goldgiftinfo", "giftlist") and the festival gift's claim. (The newbie
// tasks and the text replies take the same bytes in eventRepliesFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKFestivalGiftActivityPanel.h"
#include "events/WKGoldGiftEventPanel.h"
#include "events/WKYushiQingxiaoActivity.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

void sale(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout("events/yushi", "yushiqingcang");
    engine::Ref<WKYushiQingxiaoActivity> panel(WKYushiQingxiaoActivity::create("ui/yushiqingcang", nullptr));
    if (!panel) return;
    panel->show();
    panel->requestDidFinish(WKYushiQingxiaoActivity::kDetailTag, input.reply(), nullptr);
    panel->requestDidFinish(WKYushiQingxiaoActivity::kBuyTag, input.reply(), nullptr);
    run.settle(1);
}

void goldGift(fuzzing::ScreenRun& run, fuzzing::ParsedInput& input)
{
    run.installLayout("events/goldgift", "bafanggongbao");
    engine::Ref<WKGoldGiftEventPanel> panel(
        WKGoldGiftEventPanel::create("ui/bafanggongbao", input.reply()));
    if (!panel) return;
    panel->show(nullptr);
    panel->setUnOpendGift(1);  // a hand to draw on, whatever the opening said
    panel->loadCards();
    panel->setCardState(CardState::Dealt);
    panel->requestDidFinish(WKGoldGiftEventPanel::kDrawTag, input.reply(), nullptr);
    run.settle(60);  // every card turns and the chosen one is announced
}

void festival(fuzzing::ScreenRun& run, engine::Dictionary* reply)
{
    run.installLayout("events/festival", "zhengshouhuodong");
    engine::Ref<WKFestivalGiftActivityPanel> panel(WKFestivalGiftActivityPanel::create("ui/zhengshouhuodong", reply));
    if (!panel) return;
    panel->show();
    panel->requestDidFinish(WKFestivalGiftActivityPanel::kClaimTag, reply, nullptr);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        sale(run, input);
        goldGift(run, input);
        festival(run, input.reply());
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
