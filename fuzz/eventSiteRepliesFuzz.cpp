// Feeds bytes as the activity site's answer (JSON, or whatever the site sends instead) through
// the HUD's reply handler and the JSON converter to the activity centre list: the list is built,
// scrolled through every row, and each recharge offer opens with the answer as its info.
#include "screens/keptScene.h"

#include "events/WKActivityCell.h"
#include "events/WKActivityPanel.h"
#include "hud/WKMainUIView.h"
#include "hud/hudWebActivities.h"

#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Every flag on, so that the list holds every button it can.
void flagEverything(WKPlayerInfo* player)
{
    player->setPlayerlevel(130);
    player->setGoldgifteventtime(1);
    player->setXinshou(1);
    player->setBingQi(1);
    player->setWuJiang(1);
    player->setInplayeranswer(1);
    player->setGifteventcopper(1);
    player->setGiftevent(1);
    player->setKaoGu(1);
    player->setEventtime(1);
    player->setHasprestigereward(1);
    player->setGifteventbaoshi4(1);
    player->setDumpevent(1);
    player->setYear(184);
}

// Every row built, then each offer opened from its cell.
void browse(WKActivityPanel* list)
{
    engine::TableView* table = list->getTable();
    if (!table) return;
    const unsigned rows = list->numberOfCellsInTableView(table);
    for (unsigned row = 0; row <= rows; ++row) table->setContentOffset(engine::Point(0, -120.0f * row));
    table->setContentOffset(engine::Point(0, 320 - 120.0f * rows));
    engine::TableViewCell* first = table->cellAtIndex(0);
    for (int place = 0; first && place < 2; ++place) {
        auto* cell = dynamic_cast<WKActivityCell*>(first->getChildByTag(place));
        if (!cell) continue;
        const int type = cell->getActivityType();
        if (type == 25 || type == 26) cell->touchAction(cell, 32);
    }
}

// The HUD whose handler gets the answer, built at the first input and kept for the run: building
// it costs more than the rest of an input. It is the same at every input's start, since the
// handler's branch for this tag only converts the answer and hands it to the list (on the panel
// layer, which each reset empties), and the HUD is never put on the scene, so no frame, touch or
// notice reaches it. Never destroyed, as the kept scene is not: it stays reachable, and no
// singleton it would touch has gone before it.
WKMainUIView* keptHud()
{
    static const engine::Ref<WKMainUIView>* hud = new engine::Ref<WKMainUIView>(WKMainUIView::create());
    return hud->get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    for (const char* layout : {"huodongliebiao", "chongzhihd_shouchong", "chongzhihd_shuangbei"}) {
        if (!kept.installLayout("events/activity", layout)) return 0;
    }
    flagEverything(kept.player());
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The HUD's way: its handler converts the body and shows the list.
    if (WKMainUIView* hud = keptHud()) hud->requestDidFinishWithString(kRechargeActivityTag, text, nullptr);
    kept.settle(1);
    kept.reset();
    flagEverything(kept.player());

    // The list itself, browsed with the converted answer.
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    engine::Ref<WKActivityPanel> list(WKActivityPanel::create("ui/huodongliebiao", answer));
    if (list) {
        list->show();
        browse(list.get());
        kept.settle(1);
    }
    kept.reset();
    return 0;
}
