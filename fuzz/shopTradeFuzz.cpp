// Feeds bytes, converted as a reply, to the trade screens: the merchant commission's page, the
// trade page with its board of cards (page data and trade replies), the weaving workshop's page
// and control (page data and each of its replies), the cloth picture and the weaver panel.
#include "screens/screenRun.h"

#include "shop/WKMakeEffectControl.h"
#include "shop/WKMakePicControl.h"
#include "shop/WKMakerInfoPanel.h"
#include "shop/WKShangduiControl.h"
#include "shop/WKTongshangPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "shop/trade";

void commission(const uint8_t* data, size_t size)
{
    fuzzing::replayPage(data, size, kFolder, "weipai");
    fuzzing::ScreenRun run;
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "weipai"));
    if (!page) return;
    page->requestDidFinish("trade", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void tradePage(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "tongshang"));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(fuzzing::ScreenRun::reply(data, size));
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle(12);  // the flips
    page->requestDidFinish("trade", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    if (auto* board = dynamic_cast<WKShangduiControl*>(page->getChildByTag(10))) {
        board->getChildByIndex(0);
        board->requestDidFinish("board", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    page->requestDidFinish("refreshTrader", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(70);  // the combo's two seconds
}

void workshop(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* further : {"fangzhi_buliao", "fangzhi_jiaqiang", "fangzhi_fangzhiniang", "fangzhi_danhang",
                                "fangzhi_danhang_end"}) {
        run.installLayout(kFolder, further);
    }
    engine::Ref<WKPanelPage> page(run.openPage(kFolder, "fangzhi"));
    if (!page) return;
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    if (auto* control = dynamic_cast<WKMakeEffectControl*>(page->getChildByTag(20))) {
        for (const char* tag : {"get", "getWeaverAssInfo", "make", "getWeaverAssInfo2"}) {
            control->requestDidFinish(tag, fuzzing::ScreenRun::reply(data, size), nullptr);
        }
        control->makeTapped(page->getChildByTag(WKMakeEffectControl::kWeaveButtonTag), 0);
        control->fuzhuTapped(page->getChildByTag(WKMakeEffectControl::kSecondAssistantPickTag), 0);
        control->requestDidFinish("fangzhi", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    if (auto* cloth = dynamic_cast<WKMakePicControl*>(page->getChildByTag(WKMakeEffectControl::kClothPictureTag))) {
        cloth->reloadData(fuzzing::ScreenRun::reply(data, size));
        cloth->setScheme(1);
        cloth->reloadData(fuzzing::ScreenRun::reply(data, size));
    }
    engine::Ref<WKMakerInfoPanel> panel(WKMakerInfoPanel::create("ui/fangzhi_fangzhiniang", nullptr));
    if (panel) {
        panel->__requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
        panel->__requestDidFinish("refreshWeaverAttribute", fuzzing::ScreenRun::reply(data, size), nullptr);
        panel->__requestDidFinish("other", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    commission(data, size);
    tradePage(data, size);
    workshop(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
