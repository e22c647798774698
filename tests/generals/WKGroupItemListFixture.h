// What the general strip suites share: the layouts and pictures of tests/fixtures/generals/strip
// read through the real loaders, and the running main scene whose requests travel the scripted
// transport and the reply pipeline.
#pragma once

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace generalstest {

// How often the button sound has played so far.
inline int buttonSounds()
{
    int count = 0;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
        if (play.file == "music/anniu.mp3") ++count;
    return count;
}

class StripSceneFixture : public testing::Test {
protected:
    StripSceneFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        registerLayoutLoaders();
        for (const char* name : {"wujiangstrip", "xunlianstrip", "wujiangzhaomu", "zhaomu_card", "zhaomu_picker"}) {
            std::string json =
                support::readFile(support::Harness::fixtureRoot() + "generals/strip/" + name + ".json");
            EXPECT_TRUE(!json.empty() && layouts_.write(std::string("ui/") + name, json)) << name;
        }
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The start-up's own requests are answered and handled before the test counts its own.
        startRequests_ = harness_.settleRequests();
        main_->getTopLayer()->removeAllChildren();
    }

    ~StripSceneFixture() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getTopLayer()->removeAllChildren();
        main_->getPanelLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    // The page of `layout` on the panel layer, where pages are shown.
    WKPanelPage* pageOf(const std::string& layout)
    {
        WKPanelPage* page = WKPanelPage::create("ui/" + layout);
        if (page) main_->getPanelLayer()->addChild(page);
        return page;
    }

    // tests/fixtures/generals/strip/replies/<name> as the reply pipeline converts it.
    static engine::Dictionary* reply(const std::string& name)
    {
        return support::convertedFixture("generals/strip/replies/" + name);
    }

    // The next request whose URL holds `urlPart` is answered with the reply fixture.
    void answer(const std::string& urlPart, const std::string& fixture)
    {
        harness_.http().queueReply(
            urlPart, support::ScriptedReply::ok(support::gzipReply(
                         support::readFile(support::Harness::fixtureRoot() + "generals/strip/replies/" + fixture))));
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

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

}  // namespace generalstest
