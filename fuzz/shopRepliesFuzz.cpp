// Feeds bytes, converted as a reply, to the shop pages' reloads that read, index or count what
// the server sends: the recharge page ("currentvip", "finalvip"), the food market ("price",
// "maxtrade", "crutrade"), the raw-jade strip's offers and page data, and the privileges
// ("achievement").
#include "screens/screenRun.h"

#include "shop/WKJadeList.h"
#include "shop/WKJadeTradePage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <cstddef>
#include <cstdint>

namespace {

void reloadPage(fuzzing::ScreenRun& run, const char* layout, const uint8_t* data, size_t size)
{
    WKPanelPage* page = run.openPage("shop", layout);
    if (!page) return;
    page->__requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    page->removeFromParent();
}

void jadeOffers(fuzzing::ScreenRun& run, const uint8_t* data, size_t size)
{
    run.installLayout("shop", "yushi_puyu");
    auto* page = dynamic_cast<WKJadeTradePage*>(run.openPage("shop", "yushi"));
    if (!page) return;
    page->__requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    if (auto* strip = dynamic_cast<WKJadeList*>(page->controlByName("jades", -1))) {
        strip->requestDidFinish(WKJadeList::kOffersTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    page->__requestDidFinish(WKJadeTradePage::kBuyTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    page->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        run.installLayout("shop", "chongzhi_vip");
        run.installLayout("shop", "tequan_row");
        for (const char* layout : {"chongzhi", "liangcao", "jishi", "tequan"}) reloadPage(run, layout, data, size);
        jadeOffers(run, data, size);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
