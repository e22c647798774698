// Feeds bytes, converted as a reply, to the trade page with its board of cards (page data and
// trade replies). (The merchant commission takes the same bytes in shopCommissionFuzz.cpp, the
// weaving workshop in shopWorkshopFuzz.cpp.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "shop/WKShangduiControl.h"
#include "shop/WKTongshangPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "shop/trade";

void tradePage(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "tongshang"));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle(12);  // the flips
    page->requestDidFinish("trade", input.fresh(), nullptr);
    page->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
    if (auto* board = dynamic_cast<WKShangduiControl*>(page->getChildByTag(10))) {
        board->getChildByIndex(0);
        board->requestDidFinish("board", input.fresh(), nullptr);
    }
    page->requestDidFinish("refreshTrader", input.fresh(), nullptr);
    run.settle(70);  // the combo's two seconds
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    tradePage(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
