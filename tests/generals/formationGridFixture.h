// The formation board on a page read from its layout, on the running main scene, with its
// pictures found and replies that travel the scripted transport and the pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "framework/WKPanelPage.h"
#include "generals/WKFormationControl.h"
#include "generals/WKFormationControlCell.h"
#include "generals/WKGroupItem.h"
#include "generals/WKGroupItemList.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace formgridtest {

class FormationGridFixture : public coretest::MainScenePageTest {
protected:
    // The replies lie beside the layout.
    FormationGridFixture() : MainScenePageTest("generals/formgrid/", "")
    {
        enterMainScene();
        if (installLayout("buzhen")) page_ = WKPanelPage::create("ui/buzhen");
        if (page_) main_->addChild(page_);  // running, so the frames animate
    }

    ~FormationGridFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    WKFormationControl* board() const
    {
        return page_ ? dynamic_cast<WKFormationControl*>(page_->controlByName("detail", -1)) : nullptr;
    }

    WKFormationControlCell* cell(int position) const { return board()->cellAt(position); }

    // The general strip beside the board.
    WKGroupItemList* strip() const
    {
        return dynamic_cast<WKGroupItemList*>(page_->getChildByTag(WKFormationControl::kGeneralListTag));
    }

    // A formation fixture as the page hands it over, with the portrait table beside it.
    engine::Dictionary* formationData(const std::string& name,
                                      const std::vector<std::pair<const char*, const char*>>& pictures) const
    {
        engine::Dictionary* data = reply(name);
        if (!data) return nullptr;
        engine::Dictionary* table = engine::Dictionary::create();
        for (const auto& [general, picture] : pictures) table->setObject(engine::String::create(picture), general);
        data->setObject(table, "genpics");
        return data;
    }

    // Generals 1024 on 7, 2048 on 3 and 4096 on 5, formation 3.
    void loadFormation()
    {
        board()->reloadData(formationData("formation.xml", {{"1024", "zhaoyun"}, {"2048", "guanyu"}, {"4096", "zhangfei"}}));
    }

    static engine::Dictionary* selection(const char* general, const char* allow)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(general), "generalid");
        if (allow) data->setObject(engine::String::create(allow), "allowformation");
        return data;
    }

    static void tap(WKFormationControlCell* target) { target->sendActionsForControlEvents(engine::kControlEventTouchDown); }

    // Positions whose cells show the placement mark, and those showing the picked mark.
    std::vector<int> highlighted() const
    {
        std::vector<int> found;
        for (int position = 1; position <= 9; ++position)
            if (cell(position)->isCellHighlighted() && cell(position)->getHighlightFrame()->isVisible())
                found.push_back(position);
        return found;
    }

    std::vector<int> selected() const
    {
        std::vector<int> found;
        for (int position = 1; position <= 9; ++position)
            if (cell(position)->isCellSelected() && cell(position)->getSelectedFrame()->isVisible())
                found.push_back(position);
        return found;
    }

    engine::Ref<WKPanelPage> page_;
};

}  // namespace formgridtest
