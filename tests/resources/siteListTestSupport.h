// The site histories, list pages, quarry panel and gathering page on the running main scene:
// layouts and replies of tests/fixtures/resources/sites, the game's layout loaders registered.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "core/app/loaderRegistration.h"
#include "framework/WKSubView.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace sitestest {

class SitePanelTest : public coretest::MainScenePageTest {
protected:
    SitePanelTest() : MainScenePageTest("resources/sites/")
    {
        enterMainScene();
        registerLayoutLoaders();
    }

    // The battle player on the main scene's top layer, or null.
    WKSingleBattleView* battlePlayer() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        return nullptr;
    }

    static std::string tempValue(const char* key)
    {
        engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
        auto* value = temp ? dynamic_cast<engine::String*>(temp->objectForKey(key)) : nullptr;
        return value ? value->getString() : "<none>";
    }

    // The control `name` in row `row` of the list container, or null.
    static engine::Node* rowControl(WKListContainer* list, int row, const char* name)
    {
        auto* cell = list ? dynamic_cast<WKSubView*>(list->getChildByIndex(row)) : nullptr;
        return cell ? dynamic_cast<engine::Node*>(cell->getControls()->objectForKey(name)) : nullptr;
    }

    bool isOnPanelLayer(engine::Node* panel) const { return panel && panel->getParent() == main_->getPanelLayer(); }
};

}  // namespace sitestest
