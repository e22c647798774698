// Feeds bytes, converted as a reply, to the weaving workshop: its page and control (page data and
// each of its replies) and the cloth picture. (The trade page takes the same bytes in
// shopTradeFuzz.cpp, the merchant commission and the weaver panel in shopCommissionFuzz.cpp.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "shop/WKMakeEffectControl.h"
#include "shop/WKMakePicControl.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "shop/trade";

void workshop(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* further : {"fangzhi_buliao", "fangzhi_jiaqiang", "fangzhi_fangzhiniang", "fangzhi_danhang",
                                "fangzhi_danhang_end"}) {
        run.installLayout(kFolder, further);
    }
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "fangzhi"));
    if (!page) return;
    page->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
    run.settle();
    if (auto* control = dynamic_cast<WKMakeEffectControl*>(page->getChildByTag(20))) {
        for (const char* tag : {"get", "getWeaverAssInfo", "make", "getWeaverAssInfo2"}) {
            control->requestDidFinish(tag, input.fresh(), nullptr);
        }
        control->makeTapped(page->getChildByTag(WKMakeEffectControl::kWeaveButtonTag), 0);
        control->fuzhuTapped(page->getChildByTag(WKMakeEffectControl::kSecondAssistantPickTag), 0);
        control->requestDidFinish("fangzhi", input.fresh(), nullptr);
    }
    if (auto* cloth = dynamic_cast<WKMakePicControl*>(page->getChildByTag(WKMakeEffectControl::kClothPictureTag))) {
        cloth->reloadData(input.fresh());
        cloth->setScheme(1);
        cloth->reloadData(input.fresh());
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    workshop(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
