// The site markers: what a record shows of its holder (the local power, the player's own plot,
// rush-harvest mode), the countdown ends they add, and the taps that open the panels.
#include "resources/WKMine.h"

#include "sitesTestSupport.h"
#include "support/failureForms.h"

#include "framework/WKBaseScene.h"
#include "resources/WKBowlder.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmInfoPanel.h"
#include "resources/WKMineInfoPanel.h"
#include "framework/WKLabel.h"

#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// What a marker shows: flag (and whether it waves), arrow (and whether it bobs), name, note.
std::string shown(engine::Node* flag, engine::Node* arrow, engine::Node* name, engine::Node* note)
{
    // The parts come in a fixed order and each ends with a comma, so "" means that nothing is
    // visible. Expected strings must keep both the order and the last comma.
    std::string out;
    // Movement is read from the number of running actions, and for visible nodes alone: a hidden
    // flag that still has an action adds nothing.
    if (flag->isVisible()) out += flag->getNumberOfRunningActions() ? "waving flag," : "still flag,";
    if (arrow->isVisible()) out += arrow->getNumberOfRunningActions() ? "bobbing arrow," : "still arrow,";
    if (name->isVisible()) out += "name,";
    if (note->isVisible()) out += "note,";
    return out;
}

std::string shown(WKMine* mine)
{
    return shown(mine->getFlagImage(), mine->getArrowImage(), mine->getNameLabel(), mine->getModeLabel());
}

class WKMineTest : public sitestest::SitesTest {
protected:
    // Puts an empty map on the main scene so that taps have a shown scene to travel through.
    WKMineTest()
    {
        map_ = new WKBaseScene();
        map_->init(engine::Director::getInstance()->getWinSize(), engine::Size(960, 640));
        // Gives up the reference that came with new. map_ owns nothing after this and is valid
        // only while something else keeps the scene, so it is handed to the main scene straight
        // away.
        map_->autorelease();
        main_->showScene(map_);
    }

    // The marker on the shown map, where a tap reaches it.
    template <typename Marker>
    Marker* place(Marker* marker)
    {
        // A point well inside the 960 x 640 map. Tests that just read the display skip place();
        // those that tap need it.
        marker->setPosition(engine::Point(300, 300));
        map_->addChild(marker, 5);
        return marker;
    }

    WKBaseScene* map_ = nullptr;
};

// One record and the display it must lead to. The name becomes part of the test's name, mode "1"
// is rush-harvest, and shows uses the format of shown().
struct HolderCase {
    const char* name;
    const char* holder;
    const char* holderId;
    const char* mode;
    const char* shows;
};

// The first row pairs the local power's name with the player's own id, 500, so the name has to win
// over the id. The last row has a name that merely begins with the local power's, so the
// comparison must be for the whole name. In rush-harvest mode the name and note replace the flag,
// while the own plot keeps its arrow.
const HolderCase kHolderCases[] = {
    {"LocalPowerShowsNothing", "地方势力", "500", "1", ""},
    {"OwnPlotWavesAndPoints", "甲", "500", "0", "waving flag,bobbing arrow,"},
    {"OwnPlotRushedShowsNameAndNoteWithTheArrow", "甲", "500", "1", "bobbing arrow,name,note,"},
    {"AnotherPlayersPlotShowsAStillFlag", "乙", "600", "0", "still flag,"},
    {"AnotherPlayersPlotRushedShowsNameAndNote", "乙", "600", "1", "name,note,"},
    {"ANameContainingTheLocalPowerIsAPlayer", "地方势力军", "600", "0", "still flag,"},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one WKMineTest already has.
class WKMineHolderTest : public WKMineTest, public testing::WithParamInterface<HolderCase> {};

TEST_P(WKMineHolderTest, RecordDecidesTheDisplay)
{
    WKMine* mine = WKMine::create();
    ASSERT_NE(mine, nullptr);
    mine->updateInfo(sitestest::record({{"playername", GetParam().holder}, {"playerid", GetParam().holderId},
                                        {"mode", GetParam().mode}, {"cityflag", "旗甲"}, {"skin", "20"}}));
    EXPECT_EQ(shown(mine), GetParam().shows);
    // The texts are filled in whether or not they are visible: the local power's row shows
    // nothing, and still both labels hold the record's values.
    EXPECT_EQ(mine->getFlagLabel()->getString(), "旗甲");
    EXPECT_EQ(mine->getNameLabel()->getString(), GetParam().holder);
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Holders, WKMineHolderTest, testing::ValuesIn(kHolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMineTest, ANewRecordClearsWhatTheOldOneShowed)
{
    WKMine* mine = WKMine::create();
    mine->updateInfo(sitestest::record({{"playername", "甲"}, {"playerid", "500"}}));
    // The id stays at 500 and just the name changes, so the flag and arrow of the first record
    // must be taken down by the second. Both records also leave out mode and skin, which
    // updateInfo has to accept.
    mine->updateInfo(sitestest::record({{"playername", "地方势力"}, {"playerid", "500"}}));
    EXPECT_EQ(shown(mine), "");
}

TEST_F(WKMineTest, SkinPicksTheBackgroundFromTwenty)
{
    WKMine* mine = WKMine::create();
    mine->updateInfo(sitestest::record({{"skin", "20"}}));
    // The picture number is the skin minus 19: 20 gives 1 and 23 gives 4.
    EXPECT_EQ(mine->getBgImgPic()->getString(), "tiankuang_pic_kuang1.png");
    mine->updateInfo(sitestest::record({{"skin", "23"}}));
    EXPECT_EQ(mine->getBgImgPic()->getString(), "tiankuang_pic_kuang4.png");
    // A skin at the end of the int range names a picture the sheet lacks, without overflow.
    mine->updateInfo(sitestest::record({{"skin", "-2147483648"}}));
    // -2147483648 - 19 = -2147483667, which does not fit in a 32-bit int, so the subtraction has
    // to be done in a wider type.
    EXPECT_EQ(mine->getBgImgPic()->getString(), "tiankuang_pic_kuang-2147483667.png");
}

TEST_F(WKMineTest, AMarkerWithoutARecordIgnoresTaps)
{
    WKMine* mine = place(WKMine::create());
    // The count is taken just before the tap, so the check does not depend on requests sent while
    // the fixture was set up.
    const size_t before = queries().size();
    tap(mine);
    EXPECT_TRUE(noRequestBeyond(before));
    EXPECT_EQ(topPanel<WKMineInfoPanel>(), nullptr);
}

TEST_F(WKMineTest, TapAsksForTheDetailsByNumbersAndOpensThePanel)
{
    WKMine* mine = place(WKMine::create());
    // The ids are text in the record but go out as numbers: "007" becomes cityId=7. The record has
    // no area id, and the request then carries areaId=0.
    engine::Dictionary* record = sitestest::record({{"cityid", "007"}, {"scopeid", "2"}, {"skin", "21"}});
    mine->updateInfo(record);
    const size_t before = queries().size();
    answer("getPlayerYKInfo", "getPlayerYKInfo.xml");
    tap(mine);
    EXPECT_THAT(queriesFrom(before, 1),
                ElementsAre(StartsWith("area!getPlayerYKInfo.action?cityId=7&scopeId=2&areaId=0&")));
    // The panel waits for the details reply, and needs some frames after it before it can be
    // looked up.
    deliver(++answered_);
    harness_.stepFrames(8);
    auto* panel = topPanel<WKMineInfoPanel>();
    ASSERT_NE(panel, nullptr);
    // Marker, panel and test share one dictionary. Opening the panel adds to it: the background
    // picture, 21 - 19 = 2, under bgImgPic and the whole reply under webInfo.
    EXPECT_EQ(panel->getInfo(), record) << "the marker's own record";
    EXPECT_EQ(sitestest::text(record, "bgImgPic"), "tiankuang_pic_kuang2.png");
    auto* details = dynamic_cast<engine::Dictionary*>(record->objectForKey("webInfo"));
    EXPECT_EQ(sitestest::text(details, "output"), "1200");
}

// Recoveries run once for each form in which the request can fail.
using WKMineTestFailureForms = support::EachFailureForm<WKMineTest>;

TEST_P(WKMineTestFailureForms, ARefusedDetailsRequestShowsTheTextAndNoPanel)
{
    WKMine* mine = place(WKMine::create());
    // The plot id is enough for the marker to count as having a record, so the tap does send the
    // request that is then refused.
    mine->updateInfo(sitestest::record({{"cityid", "7"}}));
    support::queueFailure(harness_.http(), "getPlayerYKInfo", form(), "该银矿不存在");
    tap(mine);
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("该银矿不存在")));
    EXPECT_EQ(topPanel<WKMineInfoPanel>(), nullptr);
}

// --- Farm marker ---

struct CooldownCase {
    const char* name;
    const char* cd;  // null: no "cd"
    long long endFromNow;  // -1: no "endcd"
};

// Milliseconds are cut down to whole seconds: 90500 / 1000 gives 90 and 500 / 1000 gives 0. The
// 500 row still writes an end, equal to now, whereas a cooldown of "0" or none writes nothing. The
// test for a cooldown must therefore be made before the division.
const CooldownCase kCooldownCases[] = {
    {"NinetyAndAHalfSecondsEndInNinety", "90500", 90},
    {"BelowOneSecondEndsNow", "500", 0},
    {"NoCooldownAddsNoEnd", "0", -1},
    {"MissingCooldownAddsNoEnd", nullptr, -1},
};

class WKFarmCooldownTest : public WKMineTest, public testing::WithParamInterface<CooldownCase> {};

TEST_P(WKFarmCooldownTest, CooldownBecomesAnAbsoluteEnd)
{
    WKFarm* farm = WKFarm::create();
    engine::Dictionary* record = sitestest::record({{"playername", "乙"}});
    // The key is left out for the null row, which is a different case from a stored "0".
    if (GetParam().cd) record->setObject(engine::String::create(GetParam().cd), "cd");
    farm->updateInfo(record);
    // No frame is stepped between updateInfo and this check, so the end can be compared with the
    // harness clock exactly. The -1 in the table stands for an absent key.
    if (GetParam().endFromNow < 0) EXPECT_EQ(record->objectForKey("endcd"), nullptr);
    else EXPECT_EQ(sitestest::text(record, "endcd"), std::to_string(harness_.clock().now().seconds + GetParam().endFromNow));
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, WKFarmCooldownTest, testing::ValuesIn(kCooldownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMineTest, FarmShowsItsHolderLikeAMineAndOpensItsPanelAtOnce)
{
    WKFarm* farm = place(WKFarm::create());
    tap(farm);
    EXPECT_EQ(topPanel<WKFarmInfoPanel>(), nullptr) << "no record yet";
    // A farm reads its flag text from "flag", a mine from "cityflag".
    engine::Dictionary* record = sitestest::record({{"playername", "甲"}, {"playerid", "500"}, {"flag", "甲"}});
    farm->updateInfo(record);
    EXPECT_EQ(shown(farm->getFlagImage(), farm->getArrowImage(), farm->getNameLabel(), farm->getModeLabel()),
              "waving flag,bobbing arrow,");
    EXPECT_EQ(farm->getFlagLabel()->getString(), "甲");
    const size_t before = queries().size();
    tap(farm);
    harness_.stepFrames(8);
    // Unlike a mine, a farm opens from the record it already has, so there is no reply to deliver
    // and the panel needs frames alone.
    EXPECT_TRUE(noRequestBeyond(before));
    ASSERT_NE(topPanel<WKFarmInfoPanel>(), nullptr);
    EXPECT_EQ(topPanel<WKFarmInfoPanel>()->getInfo(), record);
}

// --- Quarry marker ---

std::string shown(WKBowlder* quarry)
{
    // Calls the four-node form, so a quarry's text begins exactly like a mine's or farm's, and
    // "nation," comes last.
    std::string out = shown(quarry->getFlagImage(), quarry->getArrowImage(), quarry->getNameLabel(),
                            quarry->getModeLabel());
    if (quarry->getNationPic()->isVisible()) out += "nation,";
    return out;
}

TEST_F(WKMineTest, AQuarryWithoutAHolderShowsNothingEvenMarkedAsOwn)
{
    WKBowlder* quarry = WKBowlder::create();
    // Player id 0 means nobody holds the quarry. That is decided first, so neither the own mark
    // nor the rushing state may bring anything up.
    quarry->updateInfo(sitestest::record({{"playerid", "0"}, {"self", "1"}, {"state", "2"}}));
    EXPECT_EQ(shown(quarry), "");
}

TEST_F(WKMineTest, OwnQuarryRushingShowsNameNationAndNote)
{
    WKBowlder* quarry = WKBowlder::create();
    // A quarry is marked as the player's own by self, and state "2" is its rushing state, where
    // mines and farms use mode "1". The name, nation and note then stand in for the flag.
    quarry->updateInfo(sitestest::record({{"playerid", "500"}, {"self", "1"}, {"state", "2"}, {"nation", "2"}}));
    EXPECT_EQ(shown(quarry), "bobbing arrow,name,note,nation,");
    EXPECT_TRUE(shows(quarry->getNationPic(), "ui/ccbResources/juntuankaifang/jtz_pic_shu.png"));
    // The second record has no self and is not rushing, so a still flag is left. The nation
    // picture is hidden, as "nation," is missing, but keeps its old image because nation 4 has
    // none of its own.
    quarry->updateInfo(sitestest::record({{"playerid", "600"}, {"state", "1"}, {"nation", "4"}}));
    EXPECT_EQ(shown(quarry), "still flag,");
    EXPECT_TRUE(shows(quarry->getNationPic(), "ui/ccbResources/juntuankaifang/jtz_pic_shu.png"))
        << "an unknown nation keeps the picture";
}

TEST_F(WKMineTest, QuarryHarvestTimeBecomesAnAbsoluteEnd)
{
    WKBowlder* quarry = WKBowlder::create();
    // Same rule as the farm's cooldown, under other keys: 90500 milliseconds become an end 90
    // seconds from now.
    engine::Dictionary* record = sitestest::record({{"playerid", "600"}, {"remaintime", "90500"}});
    quarry->updateInfo(record);
    EXPECT_EQ(sitestest::text(record, "endremaintime"), std::to_string(harness_.clock().now().seconds + 90));
}

TEST_F(WKMineTest, QuarryHandsItsPictureToThePanel)
{
    WKBowlder* quarry = place(WKBowlder::create());
    quarry->setSkinPic(engine::String::create("yukuang_pic_yushi3.png"));
    tap(quarry);
    harness_.stepFrames(8);
    ASSERT_NE(topPanel<WKBowlderInfoPanel>(), nullptr) << "a quarry opens with its empty record";
    EXPECT_EQ(sitestest::text(quarry->getInfoDict(), "skinPic"), "yukuang_pic_yushi3.png");
    // The first panel is closed and given frames to leave, so that the next tap meets the marker
    // and the panel opens afresh.
    topPanel<WKBowlderInfoPanel>()->close();
    harness_.stepFrames(8);
    quarry->updateInfo(sitestest::record({{"scopeid", "1"}, {"playerid", "600"}}));
    tap(quarry);
    // The new record names no skinPic, yet yushi3 gives way to yushi1, so a picture set by hand
    // does not outlive updateInfo. The tap writes the name into the record at once, which is why
    // no frames are stepped here.
    EXPECT_EQ(sitestest::text(quarry->getInfoDict(), "skinPic"), "yukuang_pic_yushi1.png");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMineTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
