// The training ground on the running main scene: the training tab's page of
// tests/fixtures/generals/trainground read by the real reader, its data request answered with
// scripted replies through the reply pipeline, touches through the window.
#pragma once

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKPanelPage.h"
#include "generals/WKTrainViewItem.h"
#include "generals/WKUpgradeTrainView.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace generalstest {

// Counts the value-changed events a control raises.
class ValueListener : public engine::Object {
public:
    void changed(engine::Object*, unsigned) { ++count; }
    int count = 0;
};

class TrainGroundFixture : public testing::Test {
protected:
    static constexpr const char* kFolder = "generals/trainground/";

    TrainGroundFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/trainground");
        // The general list's own pictures.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        main_ = coretest::enterMainScene(harness_);
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        startRequests_ = harness_.http().requests().size();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : {"wujiangxunlian", "wujiangxunlian_daochang"}) EXPECT_TRUE(install(layout)) << layout;
    }

    ~TrainGroundFixture() override
    {
        if (grid_ && listener_) {
            grid_->removeTargetWithActionForControlEvents(
                listener_, engine::selector<engine::ControlSelector>(&ValueListener::changed),
                engine::kControlEventValueChanged);
        }
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getPanelLayer()->removeAllChildren();
        if (page_) page_->removeFromParent();
        TarvoMainScene::killInstance();
    }

    bool install(const std::string& name)
    {
        std::string json = support::readFile(support::Harness::fixtureRoot() + kFolder + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // The next request whose URL holds `urlPart` is answered with the reply fixture.
    void answer(const std::string& urlPart, const std::string& fixture)
    {
        harness_.http().queueReply(
            urlPart, support::ScriptedReply::ok(support::gzipReply(
                         support::readFile(support::Harness::fixtureRoot() + kFolder + "replies/" + fixture))));
    }

    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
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
        listener_ = new ValueListener();
        listener_->release();
        // Before any touch: the count starts at the page's first reload.
        grid_->addTargetWithActionForControlEvents(
            listener_, engine::selector<engine::ControlSelector>(&ValueListener::changed),
            engine::kControlEventValueChanged);
    }

    // A reply fixture as the reply pipeline converts it.
    static engine::Dictionary* reply(const std::string& name)
    {
        return support::convertedFixture(std::string(kFolder) + "replies/" + name);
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

    // The queries of the requests sent since the page opened ("module!command.action?..."),
    // without the time.
    std::vector<std::string> queries()
    {
        std::vector<std::string> all;
        const std::vector<support::RecordedRequest> requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            std::string url = requests[i].url;
            const size_t start = url.find("root/");
            if (start != std::string::npos) url.erase(0, start + 5);
            while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
            all.push_back(url);
        }
        return all;
    }
    std::vector<std::string> queriesAfter(size_t count)
    {
        EXPECT_TRUE(harness_.http().waitForRequests(startRequests_ + count));
        return queries();
    }
    bool noRequestBeyond(size_t count)
    {
        return (harness_.sentRequests() < startRequests_ + count + 1);
    }

    static int buttonSounds()
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == "music/anniu.mp3") ++count;
        return count;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
    WKPanelPage* page_ = nullptr;
    WKUpgradeTrainView* grid_ = nullptr;
    engine::Ref<ValueListener> listener_;
};

}  // namespace generalstest
