// Feeds bytes, converted as a reply, to the merchant commission's page (as its page data and its
// trade reply) and to the weaving workshop's weaver panel (as its data and replies). (The trade
// page takes the same bytes in shopTradeFuzz.cpp, the workshop's page in shopWorkshopFuzz.cpp.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "shop/WKMakerInfoPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "shop/trade";

void commission(const fuzzing::ConvertedReply& input)
{
    fuzzing::replayPage(input, kFolder, "weipai");
    fuzzing::ScreenRun run;
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "weipai"));
    if (!page) return;
    page->requestDidFinish("trade", input.fresh(), nullptr);
    run.settle();
}

void weaverPanel(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    if (!run.installLayout(kFolder, "fangzhi_fangzhiniang")) return;
    engine::Ref<WKMakerInfoPanel> panel(WKMakerInfoPanel::create("ui/fangzhi_fangzhiniang", nullptr));
    if (panel) {
        panel->__requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
        panel->__requestDidFinish("refreshWeaverAttribute", input.fresh(), nullptr);
        panel->__requestDidFinish("other", input.fresh(), nullptr);
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    commission(input);
    weaverPanel(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
