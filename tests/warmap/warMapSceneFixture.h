// The conquest war map on the running main scene: its two layouts from tests/fixtures/warmap/ui,
// its replies from tests/fixtures/warmap/replies, the map data of power 5 (four pages) from the
// shared data files, and a player with troops.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "app/loaderRegistration.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

namespace warmaptest {

class WarMapSceneTest : public coretest::MainScenePageTest {
protected:
    WarMapSceneTest() : MainScenePageTest("warmap/")
    {
        enterMainScene();
        registerLayoutLoaders();
        for (const char* layout : {"Vbattle_buduixinxi", "Vbattle_resurcesInfo"})
            EXPECT_TRUE(layouts_.write(std::string("ui/") + layout, fixtureText(std::string("ui/") + layout + ".json")));
        player_ = WKPlayerInfo::create();
        player_->setForces(100);
        player_->setToken(12);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        WKVWarMapArmyView::setRandomSource([] { return 7; });
    }

    ~WarMapSceneTest() override { WKVWarMapArmyView::setRandomSource(nullptr); }

    // `showMap(5)` answered with the reply fixture; the map shown.
    WKVWarMapScene* openPower(const std::string& reply = "enter5.xml")
    {
        answer("getPowerInfo", reply);
        main_->showMap(5);
        deliver(++answered_);
        return WKVWarMapScene::getCurInstance();
    }

    // The map's next request answered with `reply` and handed over.
    void reload(WKVWarMapScene* map, const std::string& reply = "enter5.xml")
    {
        answer("getPowerInfo", reply);
        map->loadUnits(5, true);
        deliver(++answered_);
    }

    std::vector<int> markerIds(WKVWarMapScene* map) const
    {
        std::vector<int> ids;
        for (engine::Object* marker : *map->getArmyViews()) ids.push_back(static_cast<WKVWarMapArmyView*>(marker)->getArmyId());
        return ids;
    }

    // The page sprite a marker stands on, by its index in `VLineBg`; -1 when on none.
    int pageOf(WKVWarMapScene* map, engine::Node* marker) const
    {
        engine::Array* pages = map->getVLineBg();
        for (unsigned k = 0; k < pages->count(); ++k)
            if (marker->getParent() == pages->objectAtIndex(k)) return static_cast<int>(k);
        return -1;
    }

    // The x of a page's centre in window coordinates.
    float pageX(WKVWarMapScene* map, unsigned k) const
    {
        return static_cast<engine::Node*>(map->getVLineBg()->objectAtIndex(k))->getPositionX();
    }

    // A swipe through the window of `dx` units of the swipe layer, from its middle.
    void swipe(float dx)
    {
        WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
        engine::Node* layer = nullptr;
        for (engine::Node* child : map->getScaledContentView()->getContainer()->getChildren())
            if (dynamic_cast<WKVWarMapSceneTouchLayer*>(child)) layer = child;
        ASSERT_NE(layer, nullptr);
        const engine::Point from = layer->convertToWorldSpace(engine::Point(480, 600));
        const engine::Point to = layer->convertToWorldSpace(engine::Point(480 + dx, 600));
        harness_.touchBegan(1, from.x, from.y);
        harness_.touchEnded(1, to.x, to.y);
    }

    engine::Ref<WKPlayerInfo> player_;
    size_t answered_ = 0;
};

}  // namespace warmaptest
