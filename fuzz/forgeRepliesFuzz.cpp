// Feeds bytes, converted as a game reply, to the blacksmith's furnaces: the blacksmith built as
// the player opens it, at its enchanting furnace and at its polishing one, each furnace given the
// reply under the tags it answers. The armoury's equipment screens have their own target
// (armouryReplies).
#include "screens/keptScene.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKPanelPage.h"
#include "items/WKTiejiangpuPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

void forge(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    for (const char* further : {"tiejiangpu_mohua", "tiejiangpu_ronghua", "tiejiangpu_lianhua", "tiejiangpu_item"}) {
        kept.installLayout("items/forge", further);
    }
    if (!kept.installLayout("items/forge", "tiejiangpu")) return;
    for (bool polishing : {false, true}) {
        WKPlayerDataManager::sharedInstance()->setGotoLianhua(polishing);
        engine::Ref<WKTiejiangpuPage> shown(dynamic_cast<WKTiejiangpuPage*>(WKPanelPage::create("ui/tiejiangpu")));
        if (!shown) break;
        kept.main()->getPanelLayer()->addChild(shown.get());
        shown->loadPageData();  // the furnaces and the chosen one's view
        shown->requestDidFinish("page data", reply, nullptr);
        kept.settle(1);
        WKPanelPage* furnace = shown->getPanel();
        fuzzing::tellEach(dynamic_cast<WKMohuaView*>(furnace), {"page data", "enchant", "fuzz"}, reply);
        fuzzing::tellEach(dynamic_cast<WKLianhuaView*>(furnace), {"page data", "polish", "qiling", "buyPolishNum", "fuzz"},
                          reply);
        kept.settle(1);
        shown->removeFromParent();
    }
    WKPlayerDataManager::sharedInstance()->setGotoLianhua(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    forge(kept, reply.get());
    kept.reset();
    return 0;
}
