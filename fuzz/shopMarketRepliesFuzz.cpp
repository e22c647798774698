// Feeds bytes, converted as a reply, to the shop's trading pages' reloads that read, index or
// count what the server sends: the goods market, and the raw-jade strip's offers and page data.
// (The recharge page, the food market and the privileges have the target shopReplies.)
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
        reloadPage(run, "jishi", data, size);
        jadeOffers(run, data, size);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
