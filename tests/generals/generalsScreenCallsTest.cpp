// The generals' registry of the screens above them: the conquest war map's resource panel
// answering when the map is there, and a missing entry one log line and false.
#include "generals/generalsScreenCalls.h"

#include "warmap/warMapSceneFixture.h"

#include "engine/base/Dictionary.h"
#include "warmap/WKVWarMapResourcePanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace generalsScreens;

class GeneralsScreenCallsTest : public warmaptest::WarMapSceneTest {};

TEST_F(GeneralsScreenCallsTest, TheConquestMapsResourcesAreCountedAnewWhenItIsThere)
{
    EXPECT_FALSE(callGeneralsScreen(kWarMapRefreshResource)) << "no conquest map";
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getVResourcePanel(), nullptr);
    player_->setCopper(500);
    EXPECT_TRUE(callGeneralsScreen(kWarMapRefreshResource));
    EXPECT_EQ(map->getVResourcePanel()->getInfo()->valueForKey("copper")->getString(), "500");
}

TEST_F(GeneralsScreenCallsTest, AMissingEntryIsOneLogLineAndFalse)
{
    generalsScreenCalls().clear();
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    harness_.clearLog();
    EXPECT_FALSE(callGeneralsScreen(kWarMapRefreshResource));
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("generals: no screen call \"warMap.refreshResource\" registered"));
}

}  // namespace
