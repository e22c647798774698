// Feeds bytes, converted as a game reply, to the armoury's equipment screens: its item popup and
// its troop-equipment detail control, shown first with the reply as their data, then with a plain
// slot row, each given the reply under the tags it answers. The blacksmith's furnaces have their
// own target (forgeReplies).
#include "screens/keptScene.h"

#include "items/WKHuanJunxiePanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>

namespace {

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
    armoury(kept, reply.get());
    kept.reset();
    return 0;
}
