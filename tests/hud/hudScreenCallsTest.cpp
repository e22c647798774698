// The HUD's registry of the screens above it: the wall button's panel made by the city, and a
// missing entry one log line with nothing opened.
#include "hud/hudScreenCalls.h"

#include "hud/mainUIViewFixture.h"
#include "support/LayoutFixture.h"

#include "city/WKCityHPPanel.h"
#include "framework/WKPanelLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace hudScreens;

class HudScreenCallsTest : public mainuitest::WKMainUIViewTest {
protected:
    HudScreenCallsTest()
    {
        EXPECT_TRUE(layouts_.write("ui/chengfang", support::readFile(support::Harness::fixtureRoot() +
                                                                     "city/defence/chengfang.json")));
    }

    // Looks at the panel layer's direct children only and recognises the panel by its type, so a
    // wall panel nested deeper would not be found.
    bool wallPanelOpen() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (dynamic_cast<WKCityHPPanel*>(child)) return true;
        return false;
    }

    // Built from the base fixture's `harness_`, which exists by then, and before the constructor
    // body writes the panel's layout through it.
    support::LayoutFixture layouts_{harness_};
};

TEST_F(HudScreenCallsTest, TheShellFillsEveryEntryTheHudUses)
{
    // The trace names the entry being looked up, since a bare `has(name)` failure inside the loop
    // would not tell which one is absent.
    for (const char* name : {kOldWarMapCloseArmy, kWarMapRefreshToken, kCityShowWallPanel}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hudScreenCalls().has(name));
    }
}

TEST_F(HudScreenCallsTest, TheWallButtonOpensTheCitysWallPanel)
{
    hud_->cityHPBtnFc(nullptr);
    EXPECT_TRUE(wallPanelOpen());
}

TEST_F(HudScreenCallsTest, WithoutTheCitysEntryTheWallButtonOnlyLogs)
{
    hudScreenCalls().clear();
    // The log is emptied after the registry and just before the tap, because `ElementsAre` with a
    // single element fails on any additional line.
    harness_.clearLog();
    hud_->cityHPBtnFc(nullptr);
    EXPECT_FALSE(wallPanelOpen());
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("hud: no screen call \"city.showWallPanel\" registered"));
}

}  // namespace
