// The older war map on the running main scene: its panel layouts ("ui/buduixinxi",
// "ui/tegong") and frames from tests/fixtures/warmap, the power-5 replies and map data shared
// with the conquest map's tests.
#pragma once

#include "warMapSceneFixture.h"

#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapScene.h"

#include "engine/base/Array.h"

#include <string>
#include <vector>

namespace warmaptest {

class OldWarMapTest : public WarMapSceneTest {
protected:
    OldWarMapTest()
    {
        for (const char* layout : {"buduixinxi", "tegong", "wujiangtanchukuang"})
            EXPECT_TRUE(layouts_.write(std::string("ui/") + layout, fixtureText(std::string("ui/") + layout + ".json")));
        player_->setPlayerlevel(30);  // past the intro film, which would cover the map
        map_ = WKWarMapScene::create();
        if (map_) main_->showScene(map_);
    }

    // The map's next "enter" request answered with `reply` and handed over.
    void loadPower(const std::string& reply = "enter5.xml", int id = 5)
    {
        answer("getPowerInfo", reply);
        map_->loadUnits(id, true);
        deliver(++answered_);
    }

    std::vector<int> oldMarkerIds() const
    {
        std::vector<int> ids;
        for (engine::Object* marker : *map_->getArmyViews()) ids.push_back(static_cast<WKWarMapArmyView*>(marker)->getArmyId());
        return ids;
    }

    WKWarMapArmyView* oldMarker(int armyId) const
    {
        for (engine::Object* object : *map_->getArmyViews()) {
            auto* marker = static_cast<WKWarMapArmyView*>(object);
            if (marker->getArmyId() == armyId) return marker;
        }
        return nullptr;
    }

    engine::Ref<WKWarMapScene> map_;
};

}  // namespace warmaptest
