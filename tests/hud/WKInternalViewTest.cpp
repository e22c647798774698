/*
 * Checks how the internal menu builds its four buttons and what a tap on them does. The build
 * tests read the parked buttons straight from the menu. The page tests call a handler with a main
 * scene present and follow its steps: the click sound, the closing of older panels, the opening of
 * a tab page and the report to the tutorial.
 */
#include "hud/WKInternalView.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hudTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKInternalViewTest : public testing::Test {
protected:
    WKInternalViewTest()
    {
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile("hud/hudPak.plist", nullptr);
        menu_ = WKInternalView::create();
    }
    WKButton* button(unsigned index) const
    {
        return static_cast<WKButton*>(menu_->getButtonsArray()->objectAtIndex(index));
    }

    support::Harness harness_;
    WKInternalView* menu_ = nullptr;
};

TEST_F(WKInternalViewTest, BuildsFourParkedButtonsWithTheirGuidePositionsAndPictures)
{
    ASSERT_NE(menu_, nullptr);
    EXPECT_EQ(menu_->getContentSize(), engine::Size(700, 90));
    ASSERT_EQ(menu_->getButtonsArray()->count(), 4u);
    // The widths differ, so each one identifies the picture that a button received.
    const float pictureSizes[4] = {69, 70, 67, 64};  // jingji, renshi, juntuan, renwu in the fixture pack
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(button(i)->getPosition(), engine::Point(-1000, 0));
        // Guide positions give the places in the open menu, x = 100, 205, 310 and 415, while the
        // buttons themselves are still parked at -1000.
        EXPECT_EQ(button(i)->getGuidePosition(), engine::Point(100 + 105.0f * i, 45));
        EXPECT_EQ(button(i)->getContentSize(), engine::Size(115, 90));
        EXPECT_TRUE(button(i)->getZoomOnTouchDown());
        EXPECT_FLOAT_EQ(
            button(i)->getBackgroundSpriteForState(engine::kControlStateNormal)->getOriginalSize().width,
            pictureSizes[i]);
    }
    // Items stay disabled until the menu has been opened.
    EXPECT_FALSE(menu_->getItemEnable());
}

TEST_F(WKInternalViewTest, WithoutItsBackdropPictureTheMenuStillBuilds)
{
    // The fixture files hold no "zhuui/zhuui_pic_neizhengbj.png".
    EXPECT_EQ(menu_->getBgSprite(), nullptr);
    EXPECT_EQ(menu_->getButtonsArray()->count(), 4u);
}

struct PageCase {
    const char* name;
    // A pointer to member lets one test body run the different handlers; the call must pass both
    // arguments, because default arguments do not apply through such a pointer.
    void (WKInternalView::*handler)(engine::Object*, unsigned);
    const char* page;  // of the tab panel that opens
};

const PageCase kPageCases[] = {
    {"Levy", &WKInternalView::showLevyPanel, "ui/zhengshou"},
    {"Promotion", &WKInternalView::showXiaomishuPanel, "ui/shengguan"},
    {"Legion", &WKInternalView::showBuyPanel, "ui/juntuanliebiao"},
    {"Tasks", &WKInternalView::showTaskPanel, "ui/zhuxianrenwu"},
    {"Jade", &WKInternalView::showBowlderPanel, "ui/caiji"},
};

class WKInternalViewPageTest : public WKInternalViewTest, public testing::WithParamInterface<PageCase> {
protected:
    WKInternalViewPageTest() : scene_(TarvoMainScene::scene()) {}
    // The main scene is a singleton, so it is taken down here to keep it from leaking into later
    // tests. This body runs before scene_ drops its reference.
    ~WKInternalViewPageTest() override { TarvoMainScene::killInstance(); }

    engine::Ref<engine::Scene> scene_;
};

TEST_P(WKInternalViewPageTest, ClicksClosesTabAndBuildingPanelsNewestFirstOpensItsPageAndReports)
{
    hudtest::setPlayerWithEveryTab();
    std::vector<std::string> closed;
    // Opened in this order, with the alert in the middle to show that it is skipped. Closing runs
    // from the newest back, so the building panel goes before the tab panel.
    hudtest::openPanels({"WKTabPanel", "WKAlertPanel", "WKBuildingPanel"}, &closed);
    // The tutorial waits on button 0 in every row, because that is the sender passed to the
    // handler, whichever page it opens.
    hudtest::tutorialWaitsOn(button(0));
    (menu_->*GetParam().handler)(button(0), 0);
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_EQ(closed, (std::vector<std::string>{"WKBuildingPanel", "WKTabPanel"}));
    // The old panels went; the page's own tab panel opened over the alert.
    EXPECT_EQ(hudtest::openPanelNames(), (std::vector<std::string>{"WKAlertPanel", "WKTabPanel"}));
    EXPECT_EQ(hudtest::shownTabPage(), GetParam().page);
    EXPECT_TRUE(hudtest::tutorialSawTap());
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKInternalViewPageTest, testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKInternalViewTest, WithoutAMainSceneAButtonStillTriesItsPage)
{
    menu_->showTaskPanel(button(3));
    EXPECT_EQ(support::buttonSounds(), 1);
    // The log line proves that the handler went on to the tab panel instead of stopping when it
    // found no main scene.
    EXPECT_TRUE(harness_.logged("tab panel: no layer to show on"));
}

}  // namespace
