// The site histories, list pages, quarry panel and gathering page on the running main scene:
// layouts and replies of tests/fixtures/resources/sites, the game's layout loaders registered.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "app/loaderRegistration.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "widgets/WKListCell.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace sitestest {

class SiteListTest : public coretest::MainScenePageTest {
protected:
    SiteListTest() : MainScenePageTest("resources/sites/")
    {
        enterMainScene();
        registerLayoutLoaders();
        // The player of the lists' own sites (tests/fixtures/player/login.xml's).
        player_ = WKPlayerInfo::create();
        player_->setPlayerid(10086);
        player_->setPlayername(engine::String::create("曹孟德"));
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    // Taps the grid cell of item `index` (two cells a row) through the window.
    void select(WKListControl* grid, int index)
    {
        ASSERT_NE(grid, nullptr);
        engine::TableViewCell* row = grid->getTableView()->cellAtIndex(static_cast<unsigned>(index / 2));
        auto* cell = row ? dynamic_cast<WKListCell*>(row->getChildByTag(index % 2)) : nullptr;
        ASSERT_NE(cell, nullptr) << "no cell for item " << index;
        tap(cell->getCellButton());
    }

    // Taps the newest alert's accept button through the window.
    void accept()
    {
        WKAlertPanel* alert = lastAlert();
        ASSERT_NE(alert, nullptr);
        harness_.stepFrames(10);
        tap(alert->getChildByName("1", -1));
    }

    // "name/endcd/newcd" of each row of the list ("-" for a key the row lacks).
    static std::string rowSummary(engine::Dictionary* data, const char* listKey)
    {
        std::string summary;
        auto* rows = data ? dynamic_cast<engine::Array*>(data->objectForKey(listKey)) : nullptr;
        if (!rows) return "<no list>";
        for (engine::Object* object : *rows) {
            auto* row = static_cast<engine::Dictionary*>(object);
            std::string line;
            for (const char* key : {"name", "endcd", "newcd"}) {
                auto* value = dynamic_cast<engine::String*>(row->objectForKey(key));
                line += (line.empty() ? "" : "/") + (value ? value->getString() : std::string("-"));
            }
            summary += (summary.empty() ? "" : " ") + line;
        }
        return summary;
    }

    engine::Ref<WKPlayerInfo> player_;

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
