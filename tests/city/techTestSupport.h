// What the technology suites share: the layouts and pictures of tests/fixtures/city/tech read
// through the real loaders, a player with merit and a building 5, and the running main scene
// whose requests travel the scripted transport and the reply pipeline.
#pragma once

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/app/loaderRegistration.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace citytest {

// How often the button sound has played so far.
inline int buttonSounds()
{
    int count = 0;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
        if (play.file == "music/anniu.mp3") ++count;
    return count;
}

class TechFixture : public testing::Test {
protected:
    TechFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("city/tech");
        registerLayoutLoaders();
        for (const char* name : {"kejimokuai", "techgrid-tall", "kejimokuai_tanchu1", "kejimokuai_tanchu2"}) {
            EXPECT_TRUE(install(name)) << name;
        }
    }

    // tests/fixtures/city/tech/<name>.json as the layout "ui/<name>".
    bool install(const std::string& name)
    {
        std::string json = support::readFile(support::Harness::fixtureRoot() + "city/tech/" + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // tests/fixtures/city/tech/replies/<name> as the reply pipeline converts it.
    static engine::Dictionary* reply(const std::string& name)
    {
        return support::convertedFixture("city/tech/replies/" + name);
    }

    // The player's merit, and building 5 at `level` (none for -1).
    static void setPlayer(int merit, int level)
    {
        WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
        store->getPlayerInfo()->setJyungong(merit);
        engine::Array* buildings = engine::Array::create();
        if (level >= 0) {
            engine::Dictionary* building = engine::Dictionary::create();
            building->setObject(engine::String::create("5"), "buildid");
            building->setObject(engine::String::createWithFormat("%d", level), "buildlevel");
            buildings->addObject(building);
        }
        store->setBuildings(buildings);
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
};

class TechSceneFixture : public TechFixture {
protected:
    TechSceneFixture()
    {
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The start-up's own requests are answered and handled before the test counts its own.
        startRequests_ = harness_.settleRequests();
        main_->getTopLayer()->removeAllChildren();
    }

    ~TechSceneFixture() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getTopLayer()->removeAllChildren();
        main_->getPanelLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    // The next request whose URL holds `urlPart` is answered with the reply fixture.
    void answer(const std::string& urlPart, const std::string& fixture)
    {
        harness_.http().queueReply(
            urlPart, support::ScriptedReply::ok(support::gzipReply(
                         support::readFile(support::Harness::fixtureRoot() + "city/tech/replies/" + fixture))));
    }

    // Waits until the screens' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The URLs of the screens' requests, once at least `count` of them have arrived.
    std::vector<std::string> requestUrls(size_t count = 0)
    {
        if (count > 0) {
            EXPECT_TRUE(harness_.http().waitForRequests(startRequests_ + count));
        }
        std::vector<std::string> urls;
        const std::vector<support::RecordedRequest> all = harness_.http().requests();
        for (size_t i = startRequests_; i < all.size(); ++i) urls.push_back(all[i].url);
        return urls;
    }

    // True when the screens send no request beyond the `count` seen so far.
    bool noRequestBeyond(size_t count)
    {
        return (harness_.sentRequests() < startRequests_ + count + 1);
    }

    // A tap through the window at the centre of the node.
    void tap(engine::Node* node)
    {
        engine::Size size = node->getContentSize();
        engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, centre.x, centre.y);
        harness_.touchEnded(1, centre.x, centre.y);
    }

    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

}  // namespace citytest
