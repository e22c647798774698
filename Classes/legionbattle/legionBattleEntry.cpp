/*
 * The children of the main scene's top layer are the record of which views are open. Opening first
 * searches them for a war view of the same mode, so a repeated call gets the existing view back
 * instead of stacking a second one.
 */
#include "legionbattle/legionBattleEntry.h"

#include "core/TarvoMainScene.h"

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"

WKLegioBattleView* openLegioBattleView(LegioBattleType mode)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) {
        engine::log("legion battle: no top layer to open the view on (mode %d)", static_cast<int>(mode));
        return nullptr;
    }
    if (WKLegioBattleView* open = findOpenWarView(mode)) return open;
    WKLegioBattleView* view =
        WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), mode);
    if (view) top->addChild(view);
    return view;
}

WKLegioBattleView* findOpenWarView(LegioBattleType mode)
{
    if (mode == LegioBattleTypeReplay || mode == LegioBattleTypeReplayAlt) return nullptr;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) return nullptr;
    for (engine::Node* child : top->getChildren()) {
        // The layer can hold nodes of other types; the cast gives null for those and the loop
        // moves on.
        auto* open = dynamic_cast<WKLegioBattleView*>(child);
        if (open && open->getLegioType() == mode) return open;
    }
    return nullptr;
}
