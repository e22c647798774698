// The region map on a running main scene for tests: a plain scene shown as the current one, the
// region map laid over it through the shell, the slot file and replies of
// tests/fixtures/region, and a player record.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/nodeTaps.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKBaseScene.h"
#include "app/loaderRegistration.h"
#include "core/keyPaths.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace regiontest {

class RegionMapTest : public coretest::MainScenePageTest {
protected:
    static constexpr int kPlayerId = 500;

    RegionMapTest() : MainScenePageTest("region/")
    {
        enterMainScene();
        registerLayoutLoaders();
        player_ = WKPlayerInfo::create();
        player_->setPlayerid(kPlayerId);
        player_->setAreaid(3);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        // A map of the window's size, as the world maps are, so taps reach what lies over it.
        base_ = new WKBaseScene();
        base_->init(engine::Director::getInstance()->getWinSize(), engine::Size(960, 640));
        base_->autorelease();
        main_->showScene(base_);
    }

    // The region map opened through the shell, its "lookAreaCity" sent and not yet answered.
    WKRegionScene* open(int areaId = -1, int worldType = 0, int tokenType = 0, int tokenId = 0)
    {
        main_->showRegion(areaId, worldType, tokenType, tokenId);
        region_ = dynamic_cast<WKRegionScene*>(base_->getChildByTag(98));
        return region_;
    }

    // Opened and shown: "lookAreaCity" answered with the fixture and the area list it asks for
    // answered too (with an empty reply unless a test queued one first), both handled.
    WKRegionScene* openShown(int worldType = 0, int tokenType = 0, int tokenId = 0)
    {
        answer("lookAreaCity", "lookAreaCity.xml");
        answer(worldType ? "getNewArea" : "getArea", "ok.xml");
        open(-1, worldType, tokenType, tokenId);
        deliver(++answered_);
        deliver(++answered_);
        return region_;
    }

    WKRegionCity* slot(const std::string& key) const
    {
        return region_ ? dynamic_cast<WKRegionCity*>(region_->getCityDict()->objectForKey(key)) : nullptr;
    }

    std::vector<std::string> shownSlots() const
    {
        std::vector<std::string> keys;
        for (const engine::DictElement& entry : *region_->getCityDict()) {
            if (static_cast<engine::Node*>(entry.getObject())->isVisible()) keys.push_back(entry.getStrKey());
        }
        return keys;
    }

    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        for (engine::Object* object : *main_->getMessageArr())
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        return texts;
    }

    // Presses the accept ("1") or cancel ("0") button of the newest alert.
    void answerAlert(const char* which)
    {
        WKAlertPanel* alert = lastAlert();
        ASSERT_NE(alert, nullptr);
        auto* control = dynamic_cast<engine::Control*>(alert->getChildByName(which, 0));
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        harness_.stepFrame();
    }

    size_t answered_ = 0;
    WKPlayerInfo* player_ = nullptr;
    WKBaseScene* base_ = nullptr;
    WKRegionScene* region_ = nullptr;
};

}  // namespace regiontest
