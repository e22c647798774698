// The site screens on a running main scene for tests: the layouts, data files and replies of
// tests/fixtures/resources/sites, a player of id 500, records written in one line, and the
// popups and fights the screens open.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/nodeTaps.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "app/loaderRegistration.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sitestest {

// A record of text values, e.g. record({{"playername", "甲"}, {"playerid", "7"}}).
inline engine::Dictionary* record(const std::vector<std::pair<const char*, const char*>>& values)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& value : values) dictionary->setObject(engine::String::create(value.second), value.first);
    return dictionary;
}

inline std::string text(engine::Dictionary* dictionary, const char* key)
{
    auto* value = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return value ? value->getString() : std::string();
}

class SitesTest : public coretest::MainScenePageTest {
protected:
    static constexpr int kPlayerId = 500;

    SitesTest() : MainScenePageTest("resources/sites/")
    {
        enterMainScene();
        registerLayoutLoaders();
        for (const char* layout : {"diqu_yinkuang", "diqu_yushikuang", "diqu_nongtian"})
            EXPECT_TRUE(installLayout(layout)) << layout;
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(kPlayerId);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    }

    template <typename Panel>
    Panel* topPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        return panels && panels->count() ? dynamic_cast<Panel*>(panels->lastObject()) : nullptr;
    }

    bool isOpen(engine::Object* panel) const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        return panels && panels->containsObject(panel);
    }

    // A fight played on the top layer.
    WKSingleBattleView* fightShown() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        }
        return nullptr;
    }

    std::string battleType() const
    {
        return text(WKPlayerDataManager::sharedInstance()->getTempInfo(), "battleType");
    }

    // Presses the accept ("1") or cancel ("0") button of the newest alert.
    void answerAlert(const char* which)
    {
        WKAlertPanel* alert = lastAlert();
        ASSERT_NE(alert, nullptr);
        auto* control = dynamic_cast<engine::Control*>(alert->getChildByName(which, 0));
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        harness_.stepFrame();
    }

    // The queries sent from the `from`-th on, once `count` of them have arrived.
    std::vector<std::string> queriesFrom(size_t from, size_t count)
    {
        const std::vector<std::string> all = queriesAfter(from + count);
        return std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
    }

    size_t answered_ = 0;
};

// One site information panel on the main scene, opened on a record of its own.
template <typename Panel>
class SitePanelTest : public SitesTest {
protected:
    // Shows the panel of `layout` on `record`; the queries sent before it count as `opened_`.
    Panel* openOn(const char* layout, engine::Dictionary* record)
    {
        record_ = record;
        panel_ = Panel::create(layout, record_);
        if (panel_) panel_->show();
        harness_.stepFrames(8);
        opened_ = queries().size();
        return panel_.get();
    }

    void press(const char* name)
    {
        engine::Node* control = panel_->getChildByName(name, -1);
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(support::tapNode(harness_, control)) << name;
    }

    engine::Ref<engine::Dictionary> record_;
    engine::Ref<Panel> panel_;
    size_t opened_ = 0;
};

}  // namespace sitestest
