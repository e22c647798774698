// The campaign screens on the running main scene: the files of tests/fixtures/campaign (sheets,
// pictures, position files), replies of tests/fixtures/campaign/replies scripted by URL part and
// handed over through the reply pipeline, the manual clock and real touches.
#pragma once

#include "campaign/campaignTestSupport.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace campaigntest {

class CampaignFixture : public testing::Test {
protected:
    CampaignFixture() : layouts_(harness_)
    {
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = {"campaign"};
        for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
        paths.push_back("");
        files->setSearchPaths(paths);

        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        main_->getTopLayer()->removeAllChildren();
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        harness_.http().waitForRequests(1);
        harness_.http().waitForAnswers(1);
        // Every start-up request is in before the test counts its own.
        startRequests_ = harness_.settleRequests();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        namedPlayer(3);
    }

    ~CampaignFixture() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getTopLayer()->removeAllChildren();
        main_->getPanelLayer()->removeAllChildren();
        harness_.stepFrame();
        TarvoMainScene::killInstance();
    }

    // The next request whose URL holds `urlPart` is answered with a fixture reply.
    void answerWithFixture(const std::string& urlPart, const std::string& name)
    {
        answerWith(urlPart, fixtureText("replies/" + name));
    }
    void answerWith(const std::string& urlPart, const std::string& xml)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
    }
    void refuseWith(const std::string& urlPart, const std::string& message)
    {
        answerWith(urlPart, "<results><state>0</state><message>" + message + "</message></results>");
    }
    // The next request whose URL holds `urlPart` fails in that form.
    void failWith(const std::string& urlPart, support::FailureForm form, const std::string& message)
    {
        support::queueFailure(harness_.http(), urlPart, form, message);
    }

    // Waits until the screens' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The queries of the screens' requests ("module!command.action?..."), without the time.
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
    // Requests the client has sent and not yet seen answered: counted at once, no waiting.
    unsigned pending() const { return WKWebServiceClient::sharedInstance()->getRequests()->count(); }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }
    WKAlertPanel* lastAlert() const { return coretest::lastAlert(main_); }

    int effects(const char* file) const
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == file) ++count;
        return count;
    }

    // A tap of a node's point (in its own coordinates) through the window.
    void tapAt(engine::Node* node, engine::Point local)
    {
        const engine::Point world = node->convertToWorldSpace(local);
        harness_.touchBegan(1, world.x, world.y);
        harness_.touchEnded(1, world.x, world.y);
        harness_.stepFrame();
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

}  // namespace campaigntest
