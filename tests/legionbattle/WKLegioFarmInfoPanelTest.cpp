/*
 * Checks that the farm panel shows its layout and stays inert: neither a tap on its join button
 * nor a finished request leads to a request, an alert or new root data. The fixture enters the
 * main scene and installs the layout first, because create gives null without a usable one.
 */
#include "legionbattle/WKLegioFarmInfoPanel.h"

#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

namespace {

class WKLegioFarmInfoPanelTest : public coretest::MainScenePageTest {
protected:
    WKLegioFarmInfoPanelTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        registerLayoutLoaders();
        EXPECT_TRUE(installLayout("juntuankaifang"));
    }
};

TEST_F(WKLegioFarmInfoPanelTest, ItsControlsAndRepliesDoNothing)
{
    WKLegioFarmInfoPanel* panel = WKLegioFarmInfoPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->show(nullptr);
    engine::Dictionary* shown = panel->getContentView()->getRootDict();
    auto* join = dynamic_cast<engine::Control*>(panel->getContentView()->controlByName("joinTeam_btn", -1));
    ASSERT_NE(join, nullptr);
    tap(join);
    // One result with data and one with an error text, so both outcomes are covered.
    panel->getContentView()->__requestDidFinish("page data", reply("teamInfo-leader.xml"), nullptr);
    panel->getContentView()->__requestDidFinish("joinTeam", nullptr, "队伍已满");
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(panel->getContentView()->getRootDict(), shown);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
}

TEST_F(WKLegioFarmInfoPanelTest, CreateGivesNullWithoutItsLayout)
{
    // Empty bytes overwrite the layout installed by the constructor.
    ASSERT_TRUE(layouts_.writeBytes("ui/juntuankaifang", {}));
    EXPECT_EQ(WKLegioFarmInfoPanel::create(), nullptr);
}

}  // namespace
