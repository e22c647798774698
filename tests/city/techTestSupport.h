// What the technology suites share: the layouts and pictures of tests/fixtures/city/tech read
// through the real loaders, a player with merit and a building 5, and the running main scene
// whose requests travel the scripted transport and the reply pipeline.
#pragma once

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "app/loaderRegistration.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

namespace citytest {

class TechSceneFixture : public coretest::MainScenePageTest {
protected:
    TechSceneFixture() : MainScenePageTest("city/tech/")
    {
        registerLayoutLoaders();
        for (const char* name : {"kejimokuai", "techgrid-tall", "kejimokuai_tanchu1", "kejimokuai_tanchu2"}) {
            EXPECT_TRUE(installLayout(name)) << name;
        }
        showMainScene();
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
};

}  // namespace citytest
