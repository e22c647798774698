// The announcement panel: where it shows, its confirm button and reply errors.
#include "login/WKGonggaoPanel.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Installs the announcement layout before each test, since every panel here is created from that
// same layout path.
class WKGonggaoPanelTest : public logintest::MainSceneTest {
protected:
    WKGonggaoPanelTest() { EXPECT_TRUE(installLayout(WKGonggaoPanel::kLayout, "gonggao")); }
    // The layer's array may be null, which counts as no panels.
    static unsigned stacked(WKPanelLayer* layer) { return layer->getPanels() ? layer->getPanels()->count() : 0; }
};

TEST_F(WKGonggaoPanelTest, OnTheTopLayerItSitsTwentyBelowTheCentreUnstacked)
{
    WKGonggaoPanel* panel = WKGonggaoPanel::create(WKGonggaoPanel::kLayout, engine::Dictionary::create());
    ASSERT_NE(panel, nullptr);
    // A view passed in becomes the parent, and the panel then stays out of the panel layer's list,
    // whose count must remain 0.
    panel->show(main_->getTopLayer());
    EXPECT_EQ(panel->getParent(), main_->getTopLayer());
    EXPECT_EQ(panel->getPosition(), engine::Point(180, 100));  // (960 - 600) / 2, (640 - 400) / 2 - 20
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
    EXPECT_EQ(stacked(main_->getPanelLayer()), 0u);
}

TEST_F(WKGonggaoPanelTest, WithoutAViewItGoesOnThePanelLayerAndIsStacked)
{
    WKGonggaoPanel* panel = WKGonggaoPanel::create(WKGonggaoPanel::kLayout, engine::Dictionary::create());
    ASSERT_NE(panel, nullptr);
    // A null view selects the panel layer, and only there is the panel counted as stacked. Code
    // that goes by that list does not see an announcement shown on another view.
    panel->show(nullptr);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
    EXPECT_EQ(stacked(main_->getPanelLayer()), 1u);
}

TEST_F(WKGonggaoPanelTest, ConfirmPlaysTheClickAndReplyErrorsAreAlerts)
{
    WKGonggaoPanel* panel = WKGonggaoPanel::create(WKGonggaoPanel::kLayout, engine::Dictionary::create());
    panel->show(main_->getTopLayer());
    auto* confirm = dynamic_cast<WKButton*>(panel->getChildByName("queding_btn", -1));
    ASSERT_NE(confirm, nullptr);
    // Sends the event through the button instead of calling the panel, so the link between the two
    // is tested as well.
    confirm->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    const auto& played = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_FALSE(played.empty());
    // Only the latest effect is compared, as others may have played before it. The emptiness check
    // must come first because back() needs an element.
    EXPECT_EQ(played.back().file, "music/anniu.mp3");

    // The reply without an error has to come first: the alert list is expected to be empty here,
    // and the next call adds to it.
    panel->requestDidFinish("get activity info", nullptr, nullptr);
    EXPECT_THAT(alertTexts(), IsEmpty());
    panel->requestDidFinish("get activity info", nullptr, "活动已结束");
    EXPECT_THAT(alertTexts(), ElementsAre("活动已结束"));
}

}  // namespace
