// Feeds bytes, converted as a reply, to the shop pages' reloads that read, index or count what
// the server sends: the recharge page ("currentvip", "finalvip"), the food market ("price",
// "maxtrade", "crutrade") and the privileges ("achievement"). (The goods market and the raw-jade
// strip have the target shopMarketReplies.)
#include "screens/screenRun.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        run.installLayout("shop", "chongzhi_vip");
        run.installLayout("shop", "tequan_row");
        for (const char* layout : {"chongzhi", "liangcao", "tequan"}) {
            WKPanelPage* page = run.openPage("shop", layout);
            if (!page) continue;
            page->__requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
            run.settle();
            page->removeFromParent();
        }
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
