// The mine and quarry maps shown by the main scene: markers placed from the data files, area
// pages from 1 (mines) and from 0 (quarries), crop badges, the old area's records dropped on a
// page change, history rows, the national quarry entry, reloads and refusals.
#include "resources/WKMineScene.h"

#include "sitesTestSupport.h"
#include "support/failureForms.h"

#include "framework/WKButton.h"
#include "resources/WKBowlder.h"
#include "resources/WKBowlderScene.h"
#include "resources/WKMine.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/WKNationBowlderInfoPanel.h"
#include "framework/WKLabel.h"

#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The fixture starts with no map. A test that needs a reply queues it with answer() before open(),
// because opening the map already sends the first area request, and then hands it over with
// deliver(++answered_).
class WKMineSceneTest : public sitestest::SitesTest {
protected:
    // Goes through the main scene, as the game does, and casts whatever scene is then current. The
    // result is null when that is not a mine map, so tests wrap the call in ASSERT_NE and stop
    // before they dereference mine_.
    WKMineScene* open()
    {
        main_->showMine();
        mine_ = dynamic_cast<WKMineScene*>(main_->getCurrentScene());
        return mine_;
    }

    // Which plots show a crop badge, with its text.
    std::vector<std::string> badges() const
    {
        std::vector<std::string> shown;
        // The ids run in ascending order, so the result can be compared with ElementsAre. A plot
        // without a marker is skipped, and a visible badge gives the id followed by its text, such
        // as "1富".
        for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
            WKMine* mine = mine_->getMineArea(id);
            if (mine && mine->getCropImg()->isVisible()) shown.push_back(std::string(id) + mine->getCropLabel()->getString());
        }
        return shown;
    }

    WKMineScene* mine_ = nullptr;
};

// No reply is delivered here, so the eight markers, their places and the page label must come from
// opening the map alone.
TEST_F(WKMineSceneTest, PlotsArePlacedFromTheDataFileAndTheFirstAreaIsAskedFor)
{
    ASSERT_NE(open(), nullptr);
    // The "&" at the end of the expected prefix closes the number: scopeId=10 would not match.
    EXPECT_THAT(queriesFrom(0, 1), ElementsAre(StartsWith("area!getYKResource.action?scopeId=1&")));
    EXPECT_EQ(mine_->getMineDict()->count(), 8u);
    // The position is the marker's centre measured upward: x = 180 + 136 / 2 = 248 and y = 600 -
    // 110 - 109 / 2 = 435.5.
    WKMine* first = mine_->getMineArea("1");
    ASSERT_NE(first, nullptr);
    // Top-left corner (180, 110) counted downward on the 600-high map, marker 136 x 109.
    EXPECT_EQ(first->getPosition(), engine::Point(248, 435.5f));
    EXPECT_EQ(mine_->getMineArea("99"), nullptr);
    EXPECT_EQ(mine_->getPageLabel()->getString(), "第1号区域");
}

TEST_F(WKMineSceneTest, ShowingTheMinesAgainKeepsTheMap)
{
    ASSERT_NE(open(), nullptr);
    // Comparing the scene pointer shows that the map was kept and not rebuilt, and the request
    // count staying at 1 shows that it was not reloaded either.
    main_->showMine();
    EXPECT_EQ(main_->getCurrentScene(), mine_);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKMineSceneTest, TheReplyFillsTheMarkersAndTheFirstAreasBadges)
{
    answer("getYKResource", "getYKResource-1.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    EXPECT_EQ(mine_->getScopeCount(), 3);
    EXPECT_FALSE(mine_->getpreButton()->isEnabled());
    EXPECT_TRUE(mine_->getnextButton()->isEnabled());
    EXPECT_EQ(sitestest::text(mine_->getMineArea("2")->getInfoDict(), "playername"), "玩家甲");
    // The marker for plot 4 exists from the data file, but a plot that the reply leaves out gets
    // no record, so the dictionary is null and not empty.
    EXPECT_EQ(mine_->getMineArea("4")->getInfoDict(), nullptr) << "not listed";
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
    EXPECT_EQ(mine_->getMineArea("1")->getCropLabel()->getColor(), engine::Color3B(244, 204, 119));
}

TEST_F(WKMineSceneTest, PagingMovesTheBadgesAndDropsTheOldAreasRecords)
{
    answer("getYKResource", "getYKResource-1.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    // Queued before the tap, since the tap sends the request at once.
    answer("getYKResource", "getYKResource-2.xml");
    tap(mine_->getnextButton());
    EXPECT_THAT(queriesFrom(1, 1), ElementsAre(StartsWith("area!getYKResource.action?scopeId=2&")));
    deliver(++answered_);
    EXPECT_EQ(mine_->getPageLabel()->getString(), "第2号区域");
    // The badges belong to the first area. The eight markers are reused for area 2, so a badge
    // left visible would describe a plot of the wrong area.
    EXPECT_THAT(badges(), IsEmpty());
    // Plot 2 is listed in both replies and changes holder, while plot 1 is listed in the first
    // alone and must lose its record. Together they cover replacing and dropping.
    EXPECT_EQ(sitestest::text(mine_->getMineArea("2")->getInfoDict(), "playername"), "戊");
    EXPECT_EQ(mine_->getMineArea("1")->getInfoDict(), nullptr) << "area 1's local power is gone";
    EXPECT_FALSE(mine_->getMineArea("3")->getFlagImage()->isVisible());
    // Plot 3 had a record in area 1 and has none here. The count stays at the two area requests,
    // so the tap asks for no details with the old area's numbers.
    tap(mine_->getMineArea("3"));
    EXPECT_TRUE(noRequestBeyond(2)) << "a dropped record ignores taps";

    // Areas 2 and 3 get the same reply file, so the next button going grey on area 3 has to come
    // from the area reached, 3 of 3, and not from a difference between the replies.
    answer("getYKResource", "getYKResource-2.xml");
    tap(mine_->getnextButton());
    deliver(++answered_);
    EXPECT_TRUE(mine_->getpreButton()->isEnabled());
    EXPECT_FALSE(mine_->getnextButton()->isEnabled()) << "area 3 of 3";

    // Two replies are lined up for the two steps back, in the order the areas are passed: area 2,
    // then area 1.
    answer("getYKResource", "getYKResource-2.xml");
    answer("getYKResource", "getYKResource-1.xml");
    tap(mine_->getpreButton());
    deliver(++answered_);
    tap(mine_->getpreButton());
    deliver(++answered_);
    // Paging away hides the badges without losing them: they return with the same texts once area
    // 1 is shown again.
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
}

TEST_F(WKMineSceneTest, AReplyWithoutPlotsOnlySetsThePages)
{
    answer("getYKResource", "getYKResource-1.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    answer("getYKResource", "getYKResource-none.xml");
    // A reload of the area in view, not a page change. That is why plot 2 still has its holder
    // below, although the reply lists no plots; the records are dropped when the area changes.
    main_->updateMine();
    deliver(++answered_);
    // The reply brings the number of areas down from 3 to 1, so area 1 is now both first and last
    // and neither button has anywhere to go.
    EXPECT_FALSE(mine_->getpreButton()->isEnabled());
    EXPECT_FALSE(mine_->getnextButton()->isEnabled()) << "one area";
    EXPECT_EQ(sitestest::text(mine_->getMineArea("2")->getInfoDict(), "playername"), "玩家甲");
}

// Recoveries run once for each form in which the request can fail.
using WKMineSceneTestFailureForms = support::EachFailureForm<WKMineSceneTest>;

// form() is the failure form of the current run, and failureText() gives the alert text expected
// for that form, so one body serves them all.
TEST_P(WKMineSceneTestFailureForms, ARefusedListIsShownAndTheMapKeepsItsMarkers)
{
    answer("getYKResource", "getYKResource-1.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    support::queueFailure(harness_.http(), "getYKResource", form(), "服务器繁忙");
    tap(mine_->getnextButton());
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器繁忙")));
    // The index moves to 2 with the tap, while the page label and the badges wait for a reply that
    // succeeds. After the refusal the map therefore still reads and looks like area 1.
    EXPECT_EQ(mine_->getCurrentIndex(), 2);
    EXPECT_EQ(mine_->getPageLabel()->getString(), "第1号区域");
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
}

TEST_F(WKMineSceneTest, HistoryOpensWithTheRowsReportIds)
{
    answer("getYKResource", "getYKResource-1.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    // Both layouts have to be in place before the panel opens: one for the panel, one for its
    // rows.
    EXPECT_TRUE(installLayout("yinkuangxinxi"));
    EXPECT_TRUE(installLayout("sitehistory_cell"));
    mine_->historyBtnAction();
    harness_.stepFrames(10);
    auto* history = topPanel<WKMineHistoryPanel>();
    ASSERT_NE(history, nullptr);
    // The panel shares the scene's dictionary and does not copy it, so the rows can be checked
    // below through the scene.
    EXPECT_EQ(history->getInfo(), mine_->getWebDict());
    engine::Array* rows = dynamic_cast<engine::Array*>(mine_->getWebDict()->objectForKey("attack"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 2u);
    // A row with a battle report carries isFight "1" and the report id in fightStr, apart from the
    // text. The space at the end of the content is part of the expected value.
    auto* fight = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0));
    EXPECT_EQ(sitestest::text(fight, "isFight"), "1");
    EXPECT_EQ(sitestest::text(fight, "fightStr"), "12345");
    EXPECT_EQ(sitestest::text(fight, "content"), "乙攻占了银矿 ");
    auto* plain = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(1));
    EXPECT_EQ(sitestest::text(plain, "isFight"), "0");
    // A row without a report has no fightStr key at all, so code that reads it must look at
    // isFight first or accept null.
    EXPECT_EQ(plain->objectForKey("fightStr"), nullptr);
}

TEST_F(WKMineSceneTest, UpdatesReachOnlyTheMapShown)
{
    ASSERT_NE(open(), nullptr);
    // The quarry update does nothing while the mine map is in view. The mine update then repeats
    // the request for the area shown, area 1, and does not move the page.
    main_->updateBowlder();
    EXPECT_TRUE(noRequestBeyond(1));
    main_->updateMine();
    EXPECT_THAT(queriesFrom(1, 1), ElementsAre(StartsWith("area!getYKResource.action?scopeId=1&")));
}

// --- Quarry map ---

class WKBowlderSceneTest : public sitestest::SitesTest {
protected:
    // Works like the mine fixture's open(): null when the current scene is not a quarry map, and
    // the first request is already sent on return.
    WKBowlderScene* open()
    {
        main_->showBowlder();
        quarry_ = dynamic_cast<WKBowlderScene*>(main_->getCurrentScene());
        return quarry_;
    }

    WKBowlderScene* quarry_ = nullptr;
};

// Quarry areas count from 0 in requests and from 1 on the label, so area 0 reads "第1号区域". The
// markers and their pictures are checked before any reply is delivered.
TEST_F(WKBowlderSceneTest, TheFirstAreaIsAreaZeroNamedOne)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_THAT(queriesFrom(0, 1), ElementsAre(StartsWith("bowlderRes!getBowlderResInfo.action?scopeId=0&")));
    EXPECT_EQ(quarry_->getPageLabel()->getString(), "第1号区域");
    EXPECT_EQ(quarry_->getBowlderDict()->count(), 4u);
    EXPECT_EQ(quarry_->getBowlder("3")->getSkinPic()->getString(), "yukuang_pic_yushi4.png");
}

TEST_F(WKBowlderSceneTest, PagingFromZeroWithTheNationalQuarryOnTheFirstAreaOnly)
{
    answer("getBowlderResInfo", "getBowlderResInfo-0.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    EXPECT_FALSE(quarry_->getpreButton()->isEnabled());
    EXPECT_TRUE(quarry_->getnextButton()->isEnabled());
    EXPECT_TRUE(quarry_->getNationBowlderButton()->isVisible());
    EXPECT_TRUE(quarry_->getNationBowlderPic()->isVisible());
    EXPECT_TRUE(shows(quarry_->getNationBowlderPic(), "ui/ccbResources/juntuankaifang/jtz_pic_shu.png"));
    EXPECT_TRUE(quarry_->getBowlder("2")->getArrowImage()->isVisible()) << "the player's own";
    // On the mine map this dictionary carries the history rows; here it exists but stays empty
    // after the reply.
    EXPECT_EQ(quarry_->getWebDict()->count(), 0u);

    answer("getBowlderResInfo", "getBowlderResInfo-1.xml");
    tap(quarry_->getnextButton());
    EXPECT_THAT(queriesFrom(1, 1), ElementsAre(StartsWith("bowlderRes!getBowlderResInfo.action?scopeId=1&")));
    deliver(++answered_);
    EXPECT_EQ(quarry_->getPageLabel()->getString(), "第2号区域");
    EXPECT_TRUE(quarry_->getpreButton()->isEnabled());
    // Area 1 is the last one here. Because the areas count from 0, a test of the index against the
    // number of areas must allow for one less, or this button would stay enabled.
    EXPECT_FALSE(quarry_->getnextButton()->isEnabled());
    EXPECT_FALSE(quarry_->getNationBowlderButton()->isVisible());
    EXPECT_FALSE(quarry_->getNationBowlderPic()->isVisible());
    // A quarry that loses its record holds an empty dictionary, where a mine holds null; hence
    // count() is read here without a null check. Its arrow must go too, as quarry 2 was the
    // player's own in area 0.
    EXPECT_EQ(quarry_->getBowlder("2")->getInfoDict()->count(), 0u) << "area 0's holder is gone";
    EXPECT_FALSE(quarry_->getBowlder("2")->getArrowImage()->isVisible());
    EXPECT_EQ(sitestest::text(quarry_->getBowlder("4")->getInfoDict(), "playername"), "丙");
}

TEST_F(WKBowlderSceneTest, TheNationalQuarryIsAskedForAndItsFlagNamed)
{
    answer("getBowlderResInfo", "getBowlderResInfo-0.xml");
    ASSERT_NE(open(), nullptr);
    deliver(++answered_);
    answer("getNationBowlderResInfo", "getNationBowlderResInfo.xml");
    EXPECT_TRUE(installLayout("diqu_guojiayushikuang"));
    tap(quarry_->getNationBowlderButton());
    EXPECT_THAT(queriesFrom(1, 1), ElementsAre(StartsWith("bowlderRes!getNationBowlderResInfo.action?")));
    deliver(++answered_);
    harness_.stepFrames(10);
    auto* panel = topPanel<WKNationBowlderInfoPanel>();
    ASSERT_NE(panel, nullptr);
    // The map reply used here gives the national picture jtz_pic_shu.png in the paging test. The
    // different file name here shows that the panel's flag follows the details reply.
    EXPECT_EQ(sitestest::text(panel->getInfo(), "flagPic"), "jtz_pic_wu.png");
}

TEST_F(WKBowlderSceneTest, ShowingTheQuarriesAgainKeepsTheMapAndUpdatesReloadIt)
{
    ASSERT_NE(open(), nullptr);
    main_->showBowlder();
    EXPECT_EQ(main_->getCurrentScene(), quarry_);
    // The mirror of the mine map's rule: with the quarries in view, the mine update sends nothing
    // and the quarry update asks again for the current area, 0.
    main_->updateMine();
    EXPECT_TRUE(noRequestBeyond(1));
    main_->updateBowlder();
    EXPECT_THAT(queriesFrom(1, 1), ElementsAre(StartsWith("bowlderRes!getBowlderResInfo.action?scopeId=0&")));
}

// GoogleTest reports a TEST_P suite that is never instantiated as a failure, so this line has to
// stay as long as the suite has tests.
INSTANTIATE_TEST_SUITE_P(Forms, WKMineSceneTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
