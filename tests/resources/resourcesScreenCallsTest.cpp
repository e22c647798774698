// The resource sites' registry of the screens above them: the legion battle's views of a site's
// war made through it, and a missing entry one log line and null.
#include "resources/resourcesScreenCalls.h"

#include "support/Harness.h"
#include "support/shellHooks.h"

#include "legionbattle/WKLegioBattleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace resourcesScreens;

struct WarViewCase {
    const char* name;
    const char* maker;
    LegioBattleType type;
};

const WarViewCase kWarViews[] = {
    {"ResourceWar", kResourceWarView, LegioBattleTypeResWar},
    {"JadeMineWar", kJadeMineWarView, LegioBattleTypeBowlderResWar},
};

class ResourcesWarViewTest : public testing::TestWithParam<WarViewCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;  // the registries the shell fills
};

TEST_P(ResourcesWarViewTest, TheLegionBattleMakesTheWarsView)
{
    engine::Node* made = makeResourcesView(GetParam().maker, engine::Size(960, 640), engine::Size(1024, 768));
    auto* view = dynamic_cast<WKLegioBattleView*>(made);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLegioType(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Wars, ResourcesWarViewTest, testing::ValuesIn(kWarViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcesScreenCallsTest, AMissingMakerIsOneLogLineAndNull)
{
    support::Harness harness;
    resourcesViewMakers().clear();
    harness.clearLog();
    EXPECT_EQ(makeResourcesView(kJadeMineWarView, engine::Size(960, 640), engine::Size(1024, 768)), nullptr);
    EXPECT_THAT(harness.logLines(),
                testing::ElementsAre("resources: no view maker \"legionBattle.jadeMineWarView\" registered"));
}

}  // namespace
