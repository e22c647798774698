// The building popups on the running main scene: its panel and alert layers, a player record,
// the popup layouts and pictures of tests/fixtures/city/buildpanel where the reader finds them,
// building records read from XML, and replies that travel the scripted transport and the reply
// pipeline.
#pragma once

#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "cityTestSupport.h"
#include "core/TarvoMainScene.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "app/loaderRegistration.h"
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
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace citytest {

class BuildingPanelFixture : public coretest::MainScenePageTest {
protected:
    // The replies lie beside the layouts.
    BuildingPanelFixture() : MainScenePageTest("city/buildpanel/", "")
    {
        main_ = coretest::startMainSceneAnswered(harness_);
        // The start-up asks the login site for the newest version: the popups' requests follow.
        // The login screens leave the top layer as when the player has entered the game, so that
        // taps through the window reach the popups.
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        for (engine::Node* screen : screens) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        startRequests_ = harness_.sentRequests();
        registerLayoutLoaders();
        EXPECT_TRUE(installLayout("zhucheng_jianzhu"));
        EXPECT_TRUE(installLayout("waicheng_jianzhu"));
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerlevel(12);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        harness_.clearLog();
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // A building record of records.xml ("academy", "mainHall", "market", "house").
    engine::Dictionary* record(const char* name) const
    {
        engine::Dictionary* records = reply("records.xml");
        return records ? dynamic_cast<engine::Dictionary*>(records->objectForKey(name)) : nullptr;
    }
    // The player's building list of buildings.xml and build queues of queues.xml.
    void storeBuildings()
    {
        WKPlayerDataManager::sharedInstance()->setBuildings(arrayForKey(reply("buildings.xml"), "maincitydto"));
    }
    void storeQueues() { player()->setConstructArray(arrayForKey(reply("queues.xml"), "constructdto")); }

    // The city shown (its state request answered with nothing), its buildings those of the
    // static records of city-buildings.xml under their ids.
    WKCityScene* showCity()
    {
        citytest::useCityFiles();
        answer("root/mainCity.action", "ok.xml");
        main_->showCity();
        deliver(1);
        auto* city = dynamic_cast<WKCityScene*>(main_->getCurrentScene());
        if (!city) return nullptr;
        engine::Dictionary* buildings = engine::Dictionary::create();
        if (engine::Array* records = arrayForKey(reply("city-buildings.xml"), "zhuchengjianzhu")) {
            for (engine::Object* item : *records) {
                auto* record = static_cast<engine::Dictionary*>(item);
                WKBuilding* building = WKBuilding::create();
                building->setdbDict(record);
                buildings->setObject(building, record->valueForKey("id")->getString());
            }
        }
        city->setBuildingsDict(buildings);
        return city;
    }

    // The game commands sent by the test, each as "<module>!<command>.action?<parameters>"
    // without the time stamp; waits for `expected` of them, then briefly for any beyond.
    std::vector<std::string> commands(size_t expected = 0)
    {
        harness_.http().waitForRequests(startRequests_ + expected);
        harness_.sentRequests();
        std::vector<std::string> sent;
        const std::vector<support::RecordedRequest> requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            const std::string& url = requests[i].url;
            const size_t root = url.find("/root/");
            if (root == std::string::npos) continue;
            std::string command = url.substr(root + 6);
            // The time stamp closes every command: after the last "&", or after the "?".
            const size_t stamp = command.rfind('&');
            command = stamp != std::string::npos ? command.substr(0, stamp) : command.substr(0, command.find('?') + 1);
            sent.push_back(command);
        }
        return sent;
    }

    // Presses the accept (or the cancel) button of the newest alert; false without one.
    bool pressLastAlert(bool accept)
    {
        WKAlertPanel* last = nullptr;
        for (engine::Node* child : main_->getAlertLayer()->getChildren())
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) last = alert;
        auto* button = last ? dynamic_cast<engine::Control*>(last->getChildByName(accept ? "1" : "0", 0)) : nullptr;
        if (!button) return false;
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        harness_.stepFrame();
        return true;
    }

    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        for (engine::Object* object : *main_->getMessageArr())
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        return texts;
    }
    static int plays(const char* sound)
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == sound) ++count;
        return count;
    }
    // The class names of the panels open on the panel layer, oldest first.
    std::vector<std::string> openPanels() const
    {
        std::vector<std::string> names;
        if (engine::Array* panels = main_->getPanelLayer()->getPanels())
            for (engine::Object* panel : *panels) names.push_back(static_cast<engine::Node*>(panel)->getClassName());
        return names;
    }

};

}  // namespace citytest
