/*
 * Adds to the battle screens' table a handler that makes the open challenge pages reload their
 * opponents. The handler runs long after registration, so it looks up the main scene and its
 * panels on each call. It answers false without them, and true otherwise, even when no challenge
 * page is open.
 */
#include "region/regionScreenParts.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "battle/battleScreenCalls.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKTabPanel.h"
#include "region/WKRecommandBattleCell.h"

#include <string>
#include <vector>

void registerRegionScreenParts()
{
    battleScreenCalls().add(battleScreens::kRegionRefreshChallenges, [](const std::string&) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
        if (!panels) return false;
        // Newest first; each open challenge page asks for a fresh list of opponents.
        std::vector<engine::Ref<engine::Object>> open(panels->begin(), panels->end());
        // The walk goes over a copy that holds references, so a refresh that opens or closes
        // panels can neither upset the iteration nor free a panel still to come.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            auto* tabs = dynamic_cast<WKTabPanel*>(it->get());
            if (auto* page = tabs ? dynamic_cast<WKRecommandBattlePage*>(tabs->getContentView()) : nullptr)
                page->requestList();
        }
        return true;
    });
}
