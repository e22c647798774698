// The government affairs and tax pages on the running main scene: their layouts of
// tests/fixtures/city/affairs read by the real reader (the loaders are registered at start-up),
// replies scripted by URL part and handed over through the reply pipeline.
#pragma once

#include "core/app/TarvoMainScene.h"
#include "support/mainSceneTestSupport.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace citytest {

class AffairsFixture : public testing::Test {
protected:
    AffairsFixture() : layouts_(harness_)
    {
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        // The main scene keeps its alert layer to itself so far; alerts are shown on it here.
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The start-up's own requests are answered and handled before the test counts its own.
        startRequests_ = harness_.settleRequests();
        main_->getTopLayer()->removeAllChildren();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : {"zhengwu", "zhengwu_cell", "zhengshou"}) EXPECT_TRUE(install(layout)) << layout;
    }

    ~AffairsFixture() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getPanelLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // tests/fixtures/city/affairs/<name>.json as the layout "ui/<name>".
    bool install(const std::string& name)
    {
        std::string json = support::readFile(support::Harness::fixtureRoot() + "city/affairs/" + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // The tab panel of `key` shown; its page has sent its data request.
    WKTabPanel* openTab(const std::string& key)
    {
        WKTabPanel* panel = WKTabPanel::create(key);
        if (panel) panel->show();
        return panel;
    }

    // The next request whose URL holds `urlPart` is answered with the XML.
    void answerWith(const std::string& urlPart, const std::string& xml)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
    }
    // A refusal with the server's message.
    void refuseWith(const std::string& urlPart, const std::string& message)
    {
        answerWith(urlPart, "<results><state>0</state><message>" + message + "</message></results>");
    }

    // Waits until the pages' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The queries of the pages' requests ("module!command.action?..."), without the time.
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
    // True when no request arrives beyond the `count` the pages sent so far.
    bool noRequestBeyond(size_t count)
    {
        return (harness_.sentRequests() < startRequests_ + count + 1);
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    WKAlertPanel* lastAlert() const { return coretest::lastAlert(main_); }

    // The floating messages handed to the main scene last, as "icon|text" ("|text" without icon).
    std::vector<std::string> floatingMessages() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (!message) continue;
            const std::string icon = message->getIcon() ? message->getIcon()->getString() : "";
            texts.push_back(icon + "|" + (message->getMessage() ? message->getMessage()->getString() : ""));
        }
        return texts;
    }

    // The class names of the panels open on the panel layer, oldest first.
    std::vector<std::string> openPanelNames() const
    {
        std::vector<std::string> names;
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels) return names;
        for (engine::Object* panel : *panels) {
            auto* node = dynamic_cast<engine::Node*>(panel);
            if (node && node->getParent()) names.push_back(node->getClassName());
        }
        return names;
    }

    int clicks() const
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
};

// A dictionary read from XML text as the reply pipeline reads a reply (below "results").
inline engine::Dictionary* dictFromXml(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return nullptr;
    return parser.getDictionary();
}

}  // namespace citytest
