// Feeds bytes as what a player types and what the code site answers: as a purchase amount, as a
// gift code typed on the exchange-code page, and as the code site's JSON answer.
#include "screens/screenRun.h"

#include "shop/WKDuiHuanMaPage.h"
#include "shop/rechargeAmount.h"
#include "framework/WKEditBox.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/EditBox.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        fuzzing::ScreenRun run;
        const int amount = rechargeAmountOf(text);
        // Every amount accepted buys gold that still fits an int.
        if (amount < 0 || amount > kMostRechargeAmount) __builtin_trap();

        auto* page = dynamic_cast<WKDuiHuanMaPage*>(run.openPage("shop", "duihuanma"));
        if (page) {
            page->__requestDidFinish(WKPanelPage::kPageDataTag, engine::Dictionary::create(), nullptr);
            if (auto* field = dynamic_cast<WKEditBox*>(page->getChildByTag(WKDuiHuanMaPage::kCodeFieldTag))) {
                if (field->getEditBox()) field->getEditBox()->setText(text);
            }
            page->btnTapped(page->getChildByTag(WKDuiHuanMaPage::kRedeemButtonTag), 32);
            page->requestDidFinishWithString(WKDuiHuanMaPage::kWebCodeTag, text, nullptr);
            (void)WKDuiHuanMaPage::codeSiteURL(text, 3, text);
            run.settle();
            page->removeFromParent();
        }
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
