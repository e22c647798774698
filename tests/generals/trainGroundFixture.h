// The training ground on the running main scene: the training tab's page of
// tests/fixtures/generals/trainground read by the real reader, its data request answered with
// scripted replies through the reply pipeline, touches through the window.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelPage.h"
#include "generals/WKTrainViewItem.h"
#include "generals/WKUpgradeTrainView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>

namespace generalstest {

using coretest::EventCounter;

class TrainGroundFixture : public coretest::MainScenePageTest {
protected:
    TrainGroundFixture() : MainScenePageTest("generals/trainground/")
    {
        // The general list's own pictures.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        enterMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : {"wujiangxunlian", "wujiangxunlian_daochang"})
            EXPECT_TRUE(installLayout(layout)) << layout;
    }

    ~TrainGroundFixture() override
    {
        if (grid_ && listener_) {
            grid_->removeTargetWithActionForControlEvents(
                listener_, engine::selector<engine::ControlSelector>(&EventCounter::changed),
                engine::kControlEventValueChanged);
        }
        if (page_) page_->removeFromParent();
    }

    // The training page on the main scene's UI layer with its page data answered by `fixture`;
    // the grid is `grid_`.
    void openGround(const std::string& fixture = "trainInfo.xml")
    {
        answer("getTrainInfo", fixture);
        page_ = WKPanelPage::create("ui/wujiangxunlian");
        ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
        page_->setPosition(engine::Point(0, 0));
        main_->getUILayer()->addChild(page_);
        page_->loadPageData();
        deliver(1);
        grid_ = dynamic_cast<WKUpgradeTrainView*>(page_->controlByName("keng", -1));
        ASSERT_NE(grid_, nullptr);
        listener_ = new EventCounter();
        listener_->release();
        // Before any touch: the count starts at the page's first reload.
        grid_->addTargetWithActionForControlEvents(
            listener_, engine::selector<engine::ControlSelector>(&EventCounter::changed),
            engine::kControlEventValueChanged);
    }

    // A general's row as the general list publishes it.
    static engine::Dictionary* generalRow(const char* id)
    {
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(id), "generalid");
        return row;
    }

    WKTrainViewItem* tile(int index) const { return grid_->tileAt(index); }

    // The picture a sprite shows, from its last "/" on.
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& path = sprite->getTexture()->getPath();
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // Touches through the window near a tile's lower right corner: clear of its upgrade button,
    // and inside the grid even for the top row and right column, which stand out of it a little.
    void touchDown(engine::Node* node) { harness_.touchBegan(1, spot(node).x, spot(node).y); }
    void touchUp(engine::Node* node) { harness_.touchEnded(1, spot(node).x, spot(node).y); }
    void tap(engine::Node* node)
    {
        touchDown(node);
        touchUp(node);
    }
    static engine::Point spot(engine::Node* node) { return node->convertToWorldSpace(engine::Point(100, 8)); }

    WKPanelPage* page_ = nullptr;
    WKUpgradeTrainView* grid_ = nullptr;
    engine::Ref<EventCounter> listener_;
};

}  // namespace generalstest
