// The skin and sacrifice screens on the running main scene, as a player finds it after entering
// the game: their pictures and sheets found, their layouts compiled where the reader finds them,
// a player record in the store, and replies that travel the scripted transport and the pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skinstest {

// tests/fixtures/city/skins/<name>.
inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "city/skins/" + name);
}

class SkinsFixture : public testing::Test {
protected:
    SkinsFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("city/skins");
        main_ = coretest::startMainScene(harness_);
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        for (engine::Node* screen : screens)
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        startRequests_ = harness_.sentRequests();
        player_ = WKPlayerInfo::create();
        player_->setFlag(engine::String::create("曹"));
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    // tests/fixtures/city/skins/<name>.json as the layout "ui/<name>".
    bool installLayout(const std::string& name)
    {
        const std::string json = fixtureText(name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // The next request whose URL holds `urlPart` is answered with tests/fixtures/city/skins/<reply>.
    void answer(const std::string& urlPart, const std::string& reply)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(fixtureText(reply))));
    }

    // Waits until the screens' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The screens' requests so far, each as "<module>!<command>?<parameters>#<tag>" without the
    // time stamp at the end.
    std::vector<std::string> sent()
    {
        std::vector<std::string> commands;
        const std::vector<support::RecordedRequest> requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            std::string url = requests[i].url;
            const size_t root = url.find("root/");
            url = root == std::string::npos ? url : url.substr(root + 5);
            const size_t action = url.find(".action?");
            if (action != std::string::npos) url.replace(action, 8, "?");
            // The time stamp is the last parameter and has no "=".
            const size_t last = url.find_last_of("&?");
            if (last != std::string::npos && url.find('=', last) == std::string::npos) url.erase(last + 1);
            commands.push_back(url + "#" + requests[i].tag);
        }
        return commands;
    }

    // Whether the sprite shows the whole picture at that path.
    static bool shows(const engine::Sprite* sprite, const std::string& path)
    {
        engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(path);
        return sprite && picture && sprite->getTexture() == picture;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    WKAlertPanel* lastAlert() const { return coretest::lastAlert(main_); }

    // The floating messages waiting to be drawn, with their colours.
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        if (!main_->getMessageArr()) return texts;
        for (engine::Object* object : *main_->getMessageArr()) {
            auto* message = static_cast<WKFloatingMessageInfo*>(object);
            const engine::Color3B& colour = message->getTextColor();
            texts.push_back(std::string(message->getMessage()->getCString()) + " (" + std::to_string(colour.r) + "," +
                            std::to_string(colour.g) + "," + std::to_string(colour.b) + ")");
        }
        return texts;
    }

    static int clicks()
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
    WKPlayerInfo* player_ = nullptr;
};

}  // namespace skinstest
