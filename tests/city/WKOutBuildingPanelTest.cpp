// The outer-city building popup: the cooldown in minutes, its ungated tab buttons that leave it
// open, the upgrade through the outer city and its reply, the shared cooldown clearing and the
// error texts, and the tutorial's lookups.
#include "city/WKOutBuildingPanel.h"

#include "buildingPanelFixture.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "support/nodeTaps.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The key under which the resource manager counts the holders of this sheet.
constexpr const char* kOuterCitySheet = "ui/ccbResources/waicheng/waicheng0Pak.plist";

// Adds the outer-city records and the popup itself to the shared building panel fixture. Most
// tests call open first, since the helpers below read panel_ without checking it.
class WKOutBuildingPanelTest : public citytest::BuildingPanelFixture {
protected:
    // Picks one building out of outer-records.xml by its key. Null when the reply does not load or
    // the key holds no dictionary.
    engine::Dictionary* outerRecord(const char* name) const
    {
        engine::Dictionary* records = reply("outer-records.xml");
        return records ? dynamic_cast<engine::Dictionary*>(records->objectForKey(name)) : nullptr;
    }
    // Uses EXPECT because an ASSERT would need a void function. A failed create is reported, show
    // is skipped and null comes back.
    WKOutBuildingPanel* open(const char* name)
    {
        panel_ = WKOutBuildingPanel::create("ui/waicheng_jianzhu", outerRecord(name));
        EXPECT_NE(panel_.get(), nullptr);
        if (panel_) panel_->show();
        return panel_.get();
    }
    // The place is the position in the array, not the button's tag: for "mine", place 0 is the
    // button with tag 2. The cast is unchecked, so the place must be below the count.
    WKButton* tabButton(unsigned place) const
    {
        return static_cast<WKButton*>(panel_->getButtonsArray()->objectAtIndex(place));
    }
    // Looks in the content page and not in the panel. Tag 1 is the level text and tag 2 the
    // cooldown, as the tests below read them.
    std::string shown(int tag) const
    {
        auto* label = dynamic_cast<WKValueLabel*>(panel_->getContentView()->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }
    // The upgrade button tapped through the window, once the panel has zoomed in.
    void tapUpgrade()
    {
        harness_.stepFrames(8);
        support::tapNode(harness_, panel_->getContentView()->getChildByTag(3));
    }
    // Counts holders, not loads. No table or no entry for the sheet reads as 0.
    static int sheetCount()
    {
        engine::Dictionary* counts = WKResourceManager::sharedInstance()->getSpriteFramesReference();
        auto* number = counts ? dynamic_cast<engine::Integer*>(counts->objectForKey(kOuterCitySheet)) : nullptr;
        return number ? number->getValue() : 0;
    }

    // Keeps the panel alive after close, so the test about the sheet has to let go of it
    // explicitly.
    engine::Ref<WKOutBuildingPanel> panel_;
};

// --- Building ---

struct MinutesCase {
    const char* name;
    const char* record;
    // The number alone; the test adds the unit for the label.
    const char* minutes;
};

// A part of a minute is dropped and not rounded up, so a cooldown under a minute reads the same as
// a missing one.
const MinutesCase kMinutesCases[] = {
    {"UnderAMinuteIsZero", "mine", "0"},
    {"WholeMinutesOnly", "farm", "2"},
    {"MissingIsZero", "quarry", "0"},
};

class WKOutBuildingPanelMinutesTest : public WKOutBuildingPanelTest, public testing::WithParamInterface<MinutesCase> {};

TEST_P(WKOutBuildingPanelMinutesTest, TheCooldownIsShownInMinutes)
{
    open(GetParam().record);
    // The value is checked twice, in the panel's info and on the label. For "farm" that is "2" in
    // the info and "2分钟" on the label.
    EXPECT_EQ(panel_->getInfo()->valueForKey("cdtimeM")->getString(), GetParam().minutes);
    EXPECT_EQ(shown(2), std::string(GetParam().minutes) + "分钟");
}

// Names each case by its first field. Test names must be unique and made of letters and digits, so
// new rows have to keep to that.
INSTANTIATE_TEST_SUITE_P(Records, WKOutBuildingPanelMinutesTest, testing::ValuesIn(kMinutesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKOutBuildingPanelTest, ThreeUngatedButtonsAndNoFourth)
{
    // Set before open, so that a button gated by VIP level would show up as missing or hidden.
    player()->setVip(0);
    open("farm");
    EXPECT_THAT(openPanels(), ElementsAre("WKOutBuildingPanel"));
    ASSERT_EQ(panel_->getButtonsArray()->count(), 3u);
    // The places are 130 apart from 250 on: 250, 380, 510.
    const float xs[] = {250, 380, 510};
    for (unsigned place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        WKButton* button = tabButton(place);
        EXPECT_EQ(button->getTag(), static_cast<int>(place) + 1);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getPosition(), engine::Point(xs[place], 115));
        EXPECT_EQ(button->getPreferredSize(), engine::Size(120, 57));
        EXPECT_EQ(button->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_TRUE(button->getZoomOnTouchDown());
    }
    EXPECT_EQ(panel_->getInfoLabel()->getString(), "征收粮食。征召士兵。研究科技。");
    // The text is filled in while the label stays hidden, so text and visibility are checked
    // apart.
    EXPECT_FALSE(panel_->getInfoLabel()->isVisible());
    EXPECT_EQ(panel_->getInfoLabel()->getPosition(), engine::Point(400, 65));
}

// "mine" gets no button with tag 1. The remaining two, tags 2 and 3, move up to x 250 and 380, so
// the position follows the order of making and not the tag.
TEST_F(WKOutBuildingPanelTest, TheFirstButtonMadeStandsFirst)
{
    open("mine");
    ASSERT_EQ(panel_->getButtonsArray()->count(), 2u);
    EXPECT_EQ(tabButton(0)->getTag(), 2);
    EXPECT_EQ(tabButton(0)->getPosition(), engine::Point(250, 115));
    EXPECT_EQ(tabButton(1)->getTag(), 3);
    EXPECT_EQ(tabButton(1)->getPosition(), engine::Point(380, 115));
}

TEST_F(WKOutBuildingPanelTest, ThePanelHoldsTheOuterCitySheetForItsLife)
{
    open("farm");
    EXPECT_EQ(sheetCount(), 1);
    panel_->close();
    // Closing alone is not enough while the test still holds the panel. The reference goes first,
    // then a frame runs so that pending releases are done before the count is read.
    panel_.reset();
    harness_.stepFrame();
    EXPECT_EQ(sheetCount(), 0);
}

// Guards the failure path: a create that gives up must not leave a count on the sheet behind.
TEST_F(WKOutBuildingPanelTest, AMissingLayoutGivesNoPanelAndKeepsNoSheet)
{
    EXPECT_EQ(WKOutBuildingPanel::create("ui/nowhere", outerRecord("farm")), nullptr);
    harness_.drain();
    EXPECT_EQ(sheetCount(), 0);
}

// --- Tab buttons ---

TEST_F(WKOutBuildingPanelTest, ATabButtonOpensItsTabPanelOverThePopup)
{
    open("farm");
    WKButton* button = tabButton(1);
    // Makes the tutorial wait for this very button; the press has to end that wait, which the last
    // check reads from the run flag.
    WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(button);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    panel_->buttonAction(button);
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    EXPECT_THAT(harness_.logLines(), testing::Contains("hr.zhengbing"));  // the key alone on its line
    // The tab panel comes on top and the popup stays below it, still attached to its parent.
    EXPECT_THAT(openPanels(), ElementsAre("WKOutBuildingPanel", "WKTabPanel"));
    EXPECT_NE(panel_->getParent(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

TEST_F(WKOutBuildingPanelTest, ATabButtonWithoutAKeyOnlyClicks)
{
    open("farm");
    // Sent as a control event, so the button's own wiring is tested too, unlike the direct
    // buttonAction call above.
    tabButton(2)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(plays("music/anniu.mp3"), 1);
    EXPECT_THAT(openPanels(), ElementsAre("WKOutBuildingPanel"));
}

// --- Upgrade ---

TEST_F(WKOutBuildingPanelTest, TheUpgradeGoesThroughTheOuterCity)
{
    open("farm");
    tapUpgrade();
    // The command goes to outCity and not to mainCity, with 301 as the farm's building id.
    EXPECT_THAT(commands(1), ElementsAre("outCity!upgradeLevel.action?player_BuildingId=301"));
}

TEST_F(WKOutBuildingPanelTest, AnotherControlSendsNothing)
{
    open("farm");
    // Tag 4 is a control other than the upgrade button, which is tag 3.
    static_cast<WKButton*>(panel_->getContentView()->getChildByTag(4))
        ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(WKOutBuildingPanelTest, AnUpgradeShowsTheNewRecordAndLeavesThePlayersLevel)
{
    open("farm");
    // Queued before the tap, because the request leaves with it.
    answer("upgradeLevel", "outer-upgrade.xml");
    tapUpgrade();
    deliver(1);
    EXPECT_THAT(floatingTexts(), ElementsAre("升级成功"));
    EXPECT_EQ(plays("music/shengji.mp3"), 1);
    EXPECT_EQ(player()->getMaxFood(), 9000);
    // Only the food limit rises. Copper stays 0 and the player's level stays 12, even though the
    // building gains a level.
    EXPECT_EQ(player()->getMaxCopper(), 0);
    EXPECT_EQ(player()->getPlayerlevel(), 12);
    EXPECT_EQ(shown(1), "Lv 7");
    EXPECT_EQ(shown(2), "-1分钟");
    engine::Dictionary* page = panel_->getContentView()->getRootDict();
    // Compares pointers: the page must share the static record with the panel's info, not hold a
    // copy of it.
    EXPECT_EQ(page->objectForKey("dbDict"), panel_->getInfo()->objectForKey("dbDict"));
    EXPECT_EQ(page->objectForKey("citySkin_pic"), nullptr);
    // The panel's own info still says level 6 while the label shows 7, so the new record reaches
    // the page without overwriting the one the panel was opened with.
    EXPECT_EQ(panel_->getInfo()->valueForKey("buildlevel")->getString(), "6");
}

// Here the reply holds a single record and no reward, so the food limit stays at 0 while the
// cooldown label still changes.
TEST_F(WKOutBuildingPanelTest, ALoneRecordIsReadAndNoRewardIsAnnounced)
{
    open("farm");
    panel_->requestDidFinish("upgradeLevel", reply("outer-upgrade-lone.xml"), nullptr);
    EXPECT_THAT(floatingTexts(), ElementsAre("升级成功"));
    EXPECT_EQ(shown(2), "10分钟");
    EXPECT_EQ(player()->getMaxFood(), 0);
}

// Feeds the same reply as the successful upgrade under another tag, so only the tag can make the
// difference.
TEST_F(WKOutBuildingPanelTest, OtherTagsAreIgnored)
{
    open("farm");
    panel_->requestDidFinish("page data", reply("outer-upgrade.xml"), nullptr);
    EXPECT_EQ(plays("music/shengji.mp3"), 0);
    EXPECT_EQ(shown(1), "Lv 6");
}

TEST_F(WKOutBuildingPanelTest, AnUpgradeLeavesTheMainCityAlone)
{
    ASSERT_NE(showCity(), nullptr);
    open("farm");
    panel_->requestDidFinish("upgradeLevel", reply("outer-upgrade.xml"), nullptr);
    // The one command comes from showing the city. A second mainCity request would mean that the
    // upgrade had reloaded it.
    EXPECT_THAT(commands(1), ElementsAre("mainCity.action?"));
}

// --- Cooldown clearing and errors ---

TEST_F(WKOutBuildingPanelTest, CoolingQueuesAreClearedThroughTheMainCityAndTheUpgradeRepeated)
{
    // Stored before the refusal arrives: with no queue there is nothing to clear, as a later test
    // shows.
    storeQueues();
    open("farm");
    answer("upgradeLevel", "cooling.xml");
    answer("preFastC", "price.xml");
    tapUpgrade();
    deliver(1);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre("建筑队列时间还未冷却，您是否要花费30金币继续？"));
    // Queued only now, after the price has been shown, since the paid clearing is sent on the
    // confirmation.
    answer("fastC", "ok.xml");
    ASSERT_TRUE(pressLastAlert(true));
    deliver(3);
    // The order is the point: refused upgrade, price, payment, then the same upgrade again with
    // the same id. Both clearing requests go to mainCity although the upgrade goes to outCity.
    EXPECT_THAT(commands(4), ElementsAre("outCity!upgradeLevel.action?player_BuildingId=301",
                                         "mainCity!preFastC.action?cId=8", "mainCity!fastC.action?cId=8",
                                         "outCity!upgradeLevel.action?player_BuildingId=301"));
}

TEST_F(WKOutBuildingPanelTest, StillCoolingAfterTheClearingShowsTheRefusalAndNoSecondPrice)
{
    storeQueues();
    open("farm");
    answer("upgradeLevel", "cooling.xml");
    answer("preFastC", "price.xml");
    tapUpgrade();
    deliver(1);
    deliver(2);
    answer("fastC", "ok.xml");
    // This second refusal answers the repeated upgrade, the fourth request.
    answer("upgradeLevel", "cooling.xml");
    ASSERT_TRUE(pressLastAlert(true));
    deliver(3);
    deliver(4);
    EXPECT_THAT(alertTexts(), ElementsAre("建筑队列升级CD中"));
    EXPECT_EQ(commands(4).size(), 4u);
    EXPECT_TRUE(harness_.logged("building panel: still cooling after the clearing"));
    ASSERT_TRUE(pressLastAlert(true));
    EXPECT_THAT(alertTexts(), IsEmpty());
    // Confirming the refusal sends nothing more, so the sequence ends at four requests and cannot
    // turn into a loop of payments.
    EXPECT_EQ(commands(4).size(), 4u);
}

// The same kind of refusal as above but without storeQueues, so neither a price request nor an
// alert may follow.
TEST_F(WKOutBuildingPanelTest, CoolingWithoutAnyQueueDoesNothingVisible)
{
    open("farm");
    panel_->requestDidFinish("upgradeLevel", nullptr, "升级CD中");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(WKOutBuildingPanelTest, OtherErrorsAreShownWithTheMainCityForTheOffice)
{
    open("farm");
    panel_->requestDidFinish("fastC", nullptr, "官府等级不足，请先升级官府");
    // Both mentions of 官府 in the error become 主城, in the first half and in the advice after the
    // comma.
    EXPECT_THAT(alertTexts(), ElementsAre("主城等级不足，请先升级主城"));
    EXPECT_THAT(commands(), IsEmpty());
}

// --- Tutorial lookups ---

TEST_F(WKOutBuildingPanelTest, TheTutorialFindsTheCloseButtonAndTabButtonsButNoPageControl)
{
    open("mine");
    EXPECT_EQ(panel_->getChildByName("close", -1), panel_->getCloseButton());
    EXPECT_EQ(panel_->getChildByName("0", -1), tabButton(0));
    EXPECT_EQ(panel_->getChildByName("1", -1), tabButton(1));
    // Numbers are places counted from 0, so with two buttons "2" finds nothing.
    EXPECT_EQ(panel_->getChildByName("2", -1), nullptr);
    EXPECT_EQ(panel_->getChildByName("shengji", -1), nullptr);
}

}  // namespace
