// Feeds bytes, converted as a game reply, to the blacksmith's furnaces and the armoury's
// equipment screens: the blacksmith built as the player opens it, at its enchanting furnace and
// at its polishing one, each furnace given the reply under the tags it answers; then the
// armoury's item popup and its troop-equipment detail control, shown first with the reply as
// their data, then with a plain slot row.
#include "screens/keptScene.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKPanelPage.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKTiejiangpuPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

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

// The slot row the armoury hands its screens: piece 301 of type 2.
engine::Dictionary* slotRow()
{
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("301"), "storeid");
    row->setObject(engine::String::create("2"), "equiptype");
    row->setObject(engine::String::create("皮甲"), "equipname");
    return row;
}

void armoury(fuzzing::KeptScene& kept, engine::Dictionary* reply)
{
    for (const char* further : {"junxieku_item", "junxieku_shuxing", "junxieku_huanbingqi"}) {
        kept.installLayout("items/armoury", further);
    }
    if (!kept.installLayout("items/armoury", "junxieku_tankuang")) return;
    engine::Ref<engine::Dictionary> row(slotRow());  // held: each settle empties the autorelease pool
    for (engine::Dictionary* data : {reply, row.get()}) {
        engine::Ref<WKHuanJunxiePanel> popup(WKHuanJunxiePanel::create(WKJunxieItemView::kPopupLayout, data));
        if (popup) {
            kept.main()->getPanelLayer()->addChild(popup.get());
            fuzzing::tellEach(popup.get(), {"page data", "fuzz"}, reply);
            kept.settle(1);
            popup->removeFromParent();
        }
        engine::Ref<WKJunxieDetailControl> control(WKJunxieDetailControl::create());
        if (!control) continue;
        kept.main()->getPanelLayer()->addChild(control.get());
        control->reloadData(data);
        fuzzing::tellEach(control.get(), {"getAvailableEquipByType", "takeTroopEquip", "unTakeTroopEquip", "fuzz"}, reply);
        kept.settle(1);
        control->removeFromParent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    forge(kept, reply.get());
    armoury(kept, reply.get());
    kept.reset();
    return 0;
}
