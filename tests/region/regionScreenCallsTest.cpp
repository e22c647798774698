// The region's registry of the screens above it: filled by the shell's registration, the new world
// map answering when it is the current scene, and a missing entry one log line and false.
#include "region/regionScreenCalls.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include "core/TarvoMainScene.h"
#include "worldmap/WKNewWorldScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace regionScreens;

class RegionScreenCallsTest : public testing::Test {
protected:
    RegionScreenCallsTest() { main_ = coretest::enterMainScene(harness_); }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
};

TEST_F(RegionScreenCallsTest, TheNewWorldMapAnswersOnlyAsTheCurrentScene)
{
    EXPECT_TRUE(regionScreenCalls().has(kNewWorldClearActionModes));
    EXPECT_FALSE(callRegionScreen(kNewWorldClearActionModes)) << "no scene yet";
    main_->showScene(WKNewWorldScene::create());
    EXPECT_TRUE(callRegionScreen(kNewWorldClearActionModes));
}

TEST_F(RegionScreenCallsTest, AMissingEntryIsOneLogLineAndFalse)
{
    regionScreenCalls().clear();
    main_->showScene(WKNewWorldScene::create());
    harness_.clearLog();
    EXPECT_FALSE(callRegionScreen(kNewWorldClearActionModes));
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("region: no screen call \"newWorld.clearActionModes\" registered"));
}

}  // namespace
