// The skin and sacrifice screens on the running main scene, as a player finds it after entering
// the game: their pictures and sheets found, their layouts compiled where the reader finds them,
// a player record in the store, and replies that travel the scripted transport and the pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skinstest {

class SkinsFixture : public coretest::MainScenePageTest {
protected:
    // The replies lie beside the layouts.
    SkinsFixture() : MainScenePageTest("city/skins/", "")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setFlag(engine::String::create("曹"));
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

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

    WKPlayerInfo* player_ = nullptr;
};

}  // namespace skinstest
