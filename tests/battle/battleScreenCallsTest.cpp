// The single battle's registry of the screens above it: filled by the shell's registration, the
// conquest war map answering when it is there, and a missing entry one log line and false (or 0).
#include "battle/battleScreenCalls.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include "core/TarvoMainScene.h"
#include "warmap/WKVWarMapScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace battleScreens;

class BattleScreenCallsTest : public testing::Test {
protected:
    // Entering the main scene is all the setup there is, so the entries the first test finds were
    // registered by then.
    BattleScreenCallsTest() { main_ = coretest::enterMainScene(harness_); }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
};

TEST_F(BattleScreenCallsTest, TheShellFillsEveryEntryTheBattleUses)
{
    for (const char* name : {kWarMapReload, kWarMapBattleRefused, kWarMapRefreshResources, kRegionRefreshChallenges}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(battleScreenCalls().has(name));
    }
    EXPECT_TRUE(battleScreenNumbers().has(kWarMapPowerId));
}

TEST_F(BattleScreenCallsTest, TheConquestMapReloadsItsUnitsOnlyWhenItIsThere)
{
    // The entry is registered here and still answers 0, the same number a missing entry gives;
    // only the log line tells the two apart.
    EXPECT_EQ(battleScreenNumber(kWarMapPowerId), 0) << "no war map record";
    EXPECT_FALSE(callBattleScreen(kWarMapReload)) << "no conquest map";
    EXPECT_FALSE(callBattleScreen(kWarMapRefreshResources));

    // Creating the map is enough for the calls to reach it: it is not added to a scene here.
    engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
    // Counted after the map is made, so that only the reload's own request makes the difference of
    // one.
    const size_t before = harness_.sentRequests();
    EXPECT_TRUE(callBattleScreen(kWarMapReload));
    ASSERT_EQ(harness_.sentRequests(), before + 1);
    EXPECT_THAT(harness_.http().requests().back().url, testing::HasSubstr("root/battle.action?"))
        << "power 0: the map is entered afresh";
}

TEST_F(BattleScreenCallsTest, AMissingEntryIsOneLogLineAndNothingHappens)
{
    battleScreenCalls().clear();
    battleScreenNumbers().clear();
    // The map exists in this test, so the false below comes from the emptied registry and not from
    // an absent map.
    engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
    // ElementsAre wants exactly the two lines below, so whatever was logged during the setup has
    // to go first.
    harness_.clearLog();
    const size_t before = harness_.sentRequests();

    EXPECT_FALSE(callBattleScreen(kWarMapReload));
    EXPECT_EQ(battleScreenNumber(kWarMapPowerId), 0);
    EXPECT_EQ(harness_.sentRequests(), before);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("battle: no screen call \"warMap.reload\" registered",
                                                          "battle: no screen number \"warMap.powerId\" registered"));
}

}  // namespace
