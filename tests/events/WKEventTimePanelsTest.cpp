/*
 * Checks two event panels whose buttons lead to other screens. Both are created from the same
 * reply, shown on the panel layer and stepped 0.3 s by one template helper. A table of buttons
 * then verifies that a tap closes the panel and, where the row says so, leaves a tab panel on the
 * layer. The war button is tested apart, as it changes the scene and sends a request. Controls
 * without a destination must leave both panels open.
 */
#include "events/WKBingQiActivity.h"
#include "events/WKWuJiangActivity.h"

#include "giftPanelsFixture.h"
#include "framework/WKBaseScene.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

class WKEventTimePanelsTest : public eventstest::GiftPanelTest {
protected:
    WKEventTimePanelsTest() : GiftPanelTest("eventtime", {"bingqihuodong", "wujianghuodong"}) {}

    // Works for any panel class with a static create that takes a layout path and a reply; null is
    // handed on to the caller when creation fails.
    template <class Panel>
    Panel* open(const char* layout)
    {
        Panel* panel = Panel::create(std::string("ui/") + layout, reply("get51EventTime.xml"));
        if (!panel) return nullptr;
        held_ = panel;  // looked at after it closed
        panel->show();
        harness_.stepFrame(0.3f);  // grown to its size
        return panel;
    }

    // The tab panel shown on the panel layer, or null.
    WKTabPanel* shownTab() const
    {
        // The first tab panel among the layer's children is returned, which is enough to tell
        // whether one was opened.
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* tab = dynamic_cast<WKTabPanel*>(child)) return tab;
        }
        return nullptr;
    }

    engine::Ref<WKInfoPanel> held_;
};

TEST_F(WKEventTimePanelsTest, WeaponPanelShowsTheReplyWithTheEventPackAndStaysUnderOthers)
{
    WKBingQiActivity* panel = open<WKBingQiActivity>("bingqihuodong");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(onPanelLayer(panel));
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_EQ(panel->getSpriteSheetFile(), "ui/ccbResources/bingqihuodong/bingqihuodongPak.plist");
    auto* period = dynamic_cast<engine::LabelTTF*>(panel->getChildByName("period", -1));
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->getString(), "5月1日");
}

TEST_F(WKEventTimePanelsTest, GeneralsPanelIsNotExclusiveEither)
{
    WKWuJiangActivity* panel = open<WKWuJiangActivity>("wujianghuodong");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_EQ(panel->getSpriteSheetFile(), "ui/ccbResources/bingqihuodong/bingqihuodongPak.plist");
}

struct NavigationCase {
    const char* name;
    bool generals;
    const char* control;
    // False for a button that closes its panel without opening a tab panel.
    bool opensTab;
};

const NavigationCase kNavigationCases[] = {
    {"WeaponShop", false, "shangdian", true},
    {"WeaponTax", false, "zhengshou", true},
    {"GeneralsTraining", true, "xunlian", true},
    {"GeneralsBackOnly", true, "xishuxing", false},
};

class WKEventTimeNavigationTest : public WKEventTimePanelsTest,
                                  public testing::WithParamInterface<NavigationCase> {};

TEST_P(WKEventTimeNavigationTest, ButtonOpensItsScreenAndClosesThePanel)
{
    const NavigationCase& row = GetParam();
    // The two branches have different pointer types, so one is cast to the common base; the other
    // then converts to it by itself.
    WKInfoPanel* panel = row.generals ? static_cast<WKInfoPanel*>(open<WKWuJiangActivity>("wujianghuodong"))
                                      : open<WKBingQiActivity>("bingqihuodong");
    ASSERT_NE(panel, nullptr);
    tap(panel->getChildByName(row.control, -1));
    // The panel is off the layer here, but held_ still keeps it alive for this check.
    EXPECT_FALSE(onPanelLayer(panel));
    WKTabPanel* tab = shownTab();
    EXPECT_EQ(tab != nullptr, row.opensTab);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKEventTimeNavigationTest, testing::ValuesIn(kNavigationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKEventTimePanelsTest, WarButtonLoadsTheWarMapOfStageZeroAndClosesThePanel)
{
    WKWuJiangActivity* panel = open<WKWuJiangActivity>("wujianghuodong");
    ASSERT_NE(panel, nullptr);
    tap(panel->getChildByName("zhengzhan", -1));
    EXPECT_FALSE(onPanelLayer(panel));
    ASSERT_NE(main_->getCurrentScene(), nullptr);
    EXPECT_STREQ(main_->getCurrentScene()->getClassName(), "WKVWarMapScene");
    EXPECT_THAT(sent(), ElementsAre("battle?#enter"));  // the map of stage 0 asks for its units
}

TEST_F(WKEventTimePanelsTest, UnlistedOrUnnamedControlsLeaveThePanelsOpen)
{
    WKBingQiActivity* weapon = open<WKBingQiActivity>("bingqihuodong");
    ASSERT_NE(weapon, nullptr);
    tap(weapon->getChildByName("other", -1));
    WKButton* unnamed = lastPageButton(weapon);
    ASSERT_NE(unnamed, nullptr);
    // If the last button were "other" itself, the next tap would repeat the one above and the
    // unnamed case would go untested.
    ASSERT_NE(static_cast<engine::Node*>(unnamed), weapon->getChildByName("other", -1));
    tap(unnamed);
    // An action without a sender must be ignored like one from an unlisted control.
    weapon->controlAction(nullptr);
    EXPECT_TRUE(onPanelLayer(weapon));
    // The next open() puts the second panel into held_, so the first needs its own reference to be
    // examined at the end.
    engine::Ref<WKBingQiActivity> keep(weapon);
    WKWuJiangActivity* generals = open<WKWuJiangActivity>("wujianghuodong");
    ASSERT_NE(generals, nullptr);
    tap(generals->getChildByName("other", -1));
    EXPECT_TRUE(onPanelLayer(generals));
    EXPECT_TRUE(onPanelLayer(weapon));  // not exclusive: the second panel left the first open
    EXPECT_TRUE(noRequestBeyond(0));
}

}  // namespace
