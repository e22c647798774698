// The general equipment page read from its layout on the running main scene, for a player of
// level 30 with VIP 3, its replies scripted by URL part through the reply pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKGeneralHuanZhuangPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <string>

namespace itemstest {

class EquipFixture : public coretest::MainScenePageTest {
protected:
    EquipFixture() : MainScenePageTest("items/equip/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(40);
        player_->setVip(3);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        for (const char* layout : {"wujiangzhuangbei_tankuang", "wujiangzhuangbei_tankuang_baowu",
                                   "wujianghuanzhuangbei", "wujiangzhuangbeishuxing"}) {
            installLayout(layout);
        }
        if (installLayout("wujiangzhuangbei")) {
            page_ = dynamic_cast<WKGeneralEquipPage*>(WKPanelPage::create("ui/wujiangzhuangbei"));
        }
        if (page_) main_->addChild(page_);
    }

    ~EquipFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    // The page asks for its data and the reply arrives; `replies` counts the screens' replies.
    void loadPage(size_t replies = 1)
    {
        answer("getGeneralEquip", "page.xml");
        page_->loadPageData();
        deliver(replies);
    }

    WKGeneralEquipPanel* slots() const
    {
        return dynamic_cast<WKGeneralEquipPanel*>(page_->controlByName("slots", -1));
    }
    WKGeneralEquipPosition* slot(int kind) const
    {
        return static_cast<WKGeneralEquipPosition*>(slots()->getPosArray()->objectAtIndex(kind - 1));
    }
    // The first general row of the page data, as the general list hands it to the slots.
    engine::Dictionary* firstGeneral() const
    {
        auto* rows = dynamic_cast<engine::Array*>(page_->getRootDict()->objectForKey("general"));
        return rows ? static_cast<engine::Dictionary*>(rows->objectAtIndex(0)) : nullptr;
    }
    void chooseFirstGeneral()
    {
        if (auto* list = dynamic_cast<WKButton*>(page_->controlByName("generallist", -1))) {
            list->setStringValue(engine::String::create("11"));
        }
        slots()->reloadData(firstGeneral());
    }
    // The change-equipment panel on the panel layer, or null.
    WKGeneralHuanZhuangPanel* openPanel() const
    {
        WKGeneralHuanZhuangPanel* found = nullptr;
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return nullptr;
        for (engine::Object* entry : *panels) {
            if (auto* panel = dynamic_cast<WKGeneralHuanZhuangPanel*>(entry)) found = panel;
        }
        return found;
    }
    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : std::string("<none>");
    }

    WKPlayerInfo* player_ = nullptr;
    engine::Ref<WKGeneralEquipPage> page_;
};

}  // namespace itemstest
