/*
 * Covers the shared store of player data: its starting values, how it holds objects, and the
 * questions it answers about buildings, city names, season pictures and war states. Each fixture
 * owns a harness and reaches the store through sharedInstance(), and the tests count on a store
 * that begins fresh. Local names are read from a file under the resource root, so tests that want
 * another file set the root before they touch the store. The remaining answers are worked out from
 * lists and player fields that the tests set directly.
 */
#include "core/WKPlayerDataManager.h"

#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "support/Harness.h"
#include "warmap/WKWarMapInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Null becomes "(null)", which keeps a missing text apart from an empty one; the name tests depend
// on that difference.
std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string("(null)");
}

// A null level leaves the buildlevel key out altogether, which is not the same as a level of "0".
engine::Dictionary* building(const char* id, const char* level)
{
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(id), "buildid");
    if (level) entry->setObject(engine::String::create(level), "buildlevel");
    return entry;
}

class WKPlayerDataManagerTest : public testing::Test {
protected:
    WKPlayerDataManager* store() { return WKPlayerDataManager::sharedInstance(); }
    WKPlayerInfo* player() { return store()->getPlayerInfo(); }

    support::Harness harness_;
};

TEST_F(WKPlayerDataManagerTest, FreshStoreHoldsItsStartingValues)
{
    ASSERT_NE(store()->getPlayerInfo(), nullptr);
    // The containers exist from the start, empty or filled, while the battle data and building
    // lists below stay null until something sets them.
    ASSERT_NE(store()->getTempInfo(), nullptr);
    EXPECT_EQ(store()->getTempInfo()->count(), 0u);
    ASSERT_NE(store()->getLocalNameInfo(), nullptr);
    EXPECT_EQ(store()->getMapStageLimit(), 16);
    EXPECT_TRUE(store()->getchongji());
    EXPECT_FALSE(store()->getShouldShowVipInfo());
    EXPECT_FALSE(store()->getGotoLianhua());
    EXPECT_EQ(store()->getMaxStageID(), 0);
    EXPECT_EQ(store()->getGeneralInfo(), nullptr);
    EXPECT_EQ(store()->getWarMapInfo(), nullptr);
    EXPECT_EQ(store()->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store()->getLegioBattleXmlInfo(), nullptr);
    EXPECT_EQ(store()->getLegioBattleTeamXmlInfo(), nullptr);
    EXPECT_EQ(store()->getCampaignBattleXmlInfo(), nullptr);
    EXPECT_EQ(store()->getSilverBattleXmlInfo(), nullptr);
    EXPECT_EQ(store()->getPowerLists(), nullptr);
    EXPECT_EQ(store()->getBuildings(), nullptr);
    EXPECT_EQ(store()->getOutCityBuildings(), nullptr);
}

TEST_F(WKPlayerDataManagerTest, SettingTheHeldObjectAgainKeepsItsCount)
{
    engine::Array* buildings = engine::Array::create();
    store()->setBuildings(buildings);
    // Taken after the first set, so it includes the store's own hold. Setting the same array again
    // must not add to it or drop it, and clearing gives back exactly one.
    const unsigned held = buildings->retainCount();
    store()->setBuildings(buildings);
    EXPECT_EQ(buildings->retainCount(), held);
    store()->setBuildings(nullptr);
    EXPECT_EQ(buildings->retainCount(), held - 1);
    EXPECT_EQ(store()->getBuildings(), nullptr);
}

TEST_F(WKPlayerDataManagerTest, BattleDataStaysUntilReplaced)
{
    WKSingleBattleXmlInfo* first = WKSingleBattleXmlInfo::create(engine::Dictionary::create());
    store()->setSingleBattleXmlInfo(first);
    // Draining lets go of the temporary hold from create(). The count of 1 afterwards is the
    // store's own, which is what keeps the object alive between replies.
    harness_.drain();
    EXPECT_EQ(store()->getSingleBattleXmlInfo(), first);
    EXPECT_EQ(first->retainCount(), 1u);
}

// --- Buildings --------------------------------------------------------------------------------

TEST_F(WKPlayerDataManagerTest, BuildingLevelComesFromTheFirstMatchingEntry)
{
    // The list mixes the awkward cases: an entry that is no dictionary and must be skipped, id 26
    // twice with levels 12 and 40, and id 27 without a level.
    engine::Array* buildings = engine::Array::create();
    buildings->addObject(engine::String::create("not a building"));
    buildings->addObject(building("25", "3"));
    buildings->addObject(building("26", "12"));
    buildings->addObject(building("26", "40"));
    buildings->addObject(building("27", nullptr));
    store()->setBuildings(buildings);

    EXPECT_EQ(store()->levelOfBuilding(26), 12);
    EXPECT_EQ(store()->levelOfBuilding(25), 3);
    EXPECT_EQ(store()->levelOfBuilding(27), 0) << "an entry without a level";
    // No matching entry gives -1, so callers can tell a building that is absent from one at level
    // 0.
    EXPECT_EQ(store()->levelOfBuilding(28), -1);
    EXPECT_EQ(store()->levelOfOutCityBuilding(26), -1) << "no outer-city list";
}

TEST_F(WKPlayerDataManagerTest, OuterCityLevelsComeFromTheirOwnList)
{
    engine::Array* buildings = engine::Array::create();
    buildings->addObject(building("3", "9"));
    store()->setOutCityBuildings(buildings);
    EXPECT_EQ(store()->levelOfOutCityBuilding(3), 9);
    // The same id asked of the inner list finds nothing, since the two lists are never searched
    // together.
    EXPECT_EQ(store()->levelOfBuilding(3), -1);
}

// --- Local names ------------------------------------------------------------------------------

TEST_F(WKPlayerDataManagerTest, LocalNamesComeFromTheCityNameFile)
{
    // The repeated name takes no extra place, so the count is of distinct names, not of records.
    EXPECT_EQ(store()->getLocalNameInfo()->count(), 2u);
    EXPECT_EQ(textOf(store()->getLocalName("chengdu")), "成都");
    EXPECT_EQ(textOf(store()->getLocalName("xuchang")), "许都") << "a later record of the same name replaces it";
}

TEST_F(WKPlayerDataManagerTest, NameMissingFromTheTableGivesAnEmptyText)
{
    // With a table in place, an unknown or null name gives an empty text object, not null.
    EXPECT_EQ(textOf(store()->getLocalName("luoyang")), "");
    EXPECT_EQ(textOf(store()->getLocalName(nullptr)), "");
}

TEST_F(WKPlayerDataManagerTest, NoTableGivesNull)
{
    // Clearing the table is the one case here in which a lookup returns null, so callers that may
    // run without a table have to check for it.
    store()->setLocalNameInfo(nullptr);
    EXPECT_EQ(store()->getLocalName("chengdu"), nullptr);
}

struct CityFileCase {
    const char* name;
    const char* root;  // under tests/fixtures, or "" for a folder without the file
    unsigned count;
};

// A file that is broken or missing still leaves a table, only an empty one, so lookups keep giving
// a text and not null.
const CityFileCase kCityFiles[] = {
    {"OneRecordGivesOneEntry", "datafiles/oneCity/", 1},
    {"BrokenFileGivesAnEmptyTable", "datafiles/brokenCity/", 0},
    {"MissingFileGivesAnEmptyTable", "", 0},
};

class WKPlayerDataManagerCityFileTest : public testing::TestWithParam<CityFileCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKPlayerDataManagerCityFileTest, CityFileBecomesTheLocalNameTable)
{
    // An empty root in the row selects the harness's writable folder, which holds no city file.
    const std::string root = *GetParam().root ? support::Harness::fixtureRoot() + GetParam().root : harness_.writablePath();
    // This has to come before the sharedInstance() call below, because the test never loads the
    // table itself: it relies on the store reading the file from the root set here.
    engine::FileUtils::sharedFileUtils()->setResourceRoot(root);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    ASSERT_NE(store->getLocalNameInfo(), nullptr);
    EXPECT_EQ(store->getLocalNameInfo()->count(), GetParam().count);
    // Holds for all the rows: with an empty table the lookup still yields a text object, merely an
    // empty one.
    EXPECT_NE(store->getLocalName("jianye"), nullptr);
}

// Rows print as their names in test output.
void PrintTo(const CityFileCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Files, WKPlayerDataManagerCityFileTest, testing::ValuesIn(kCityFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPlayerDataManagerTest, OneRecordIsReadUnderItsOwnName)
{
    engine::FileUtils::sharedFileUtils()->setResourceRoot(support::Harness::fixtureRoot() + "datafiles/oneCity/");
    // Loads the table again explicitly, so the names come from the root just set, whatever the
    // store held before.
    store()->initlocalNameInfo();
    EXPECT_EQ(textOf(store()->getLocalName("jianye")), "建业");
}

// --- Season pictures --------------------------------------------------------------------------

struct SeasonCase {
    const char* name;
    int season;
    // True picks the shared picture under tongyong, false the one under chongzhi.
    bool common;
    const char* expected;
};

// Autumn uses the spring picture, and 0, which is no season, falls through to winter's. With
// season 3 and common false, for example, the path is the same as in the SpringRecharge row.
const SeasonCase kSeasonCases[] = {
    {"SpringShared", 1, true, "ui/ccbResources/tongyong/tongyong_pic_mmchunqiu.png"},
    {"SpringRecharge", 1, false, "ui/ccbResources/chongzhi/chongzhi_pic_mm.png"},
    {"SummerShared", 2, true, "ui/ccbResources/tongyong/tongyong_pic_mmxia.png"},
    {"SummerRecharge", 2, false, "ui/ccbResources/chongzhi/chongzhi_pic_mmxia.png"},
    {"AutumnLikeSpring", 3, false, "ui/ccbResources/chongzhi/chongzhi_pic_mm.png"},
    {"WinterShared", 4, true, "ui/ccbResources/tongyong/tongyong_pic_mmdong.png"},
    {"NoSeasonIsWinter", 0, false, "ui/ccbResources/chongzhi/chongzhi_pic_mmdong.png"},
};

class WKPlayerDataManagerSeasonTest : public testing::TestWithParam<SeasonCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKPlayerDataManagerSeasonTest, HostessPictureFollowsTheSeason)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setSeason(GetParam().season);
    // Compares the characters, since the picture path comes back as a C string and equal paths
    // need not share an address.
    EXPECT_STREQ(WKPlayerDataManager::sharedInstance()->vipDiffSeasonGirl(GetParam().common), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const SeasonCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Seasons, WKPlayerDataManagerSeasonTest, testing::ValuesIn(kSeasonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- War states -------------------------------------------------------------------------------

TEST_F(WKPlayerDataManagerTest, AreaWarNeedsAStateThatIsNeitherEmptyNorNull)
{
    // The state is not set yet at this point, and that counts as no war.
    EXPECT_FALSE(store()->hasAreaWar());
    player()->setAreaBattle(engine::String::create(""));
    EXPECT_FALSE(store()->hasAreaWar());
    // The word "null" as text is treated like no state at all, whereas "0" below is a state and
    // means war.
    player()->setAreaBattle(engine::String::create("null"));
    EXPECT_FALSE(store()->hasAreaWar());
    player()->setAreaBattle(engine::String::create("0"));
    EXPECT_TRUE(store()->hasAreaWar());
}

TEST_F(WKPlayerDataManagerTest, ResourceWarReadsTheResourceState)
{
    player()->setResState(engine::String::create("null"));
    EXPECT_FALSE(store()->hasResWar());
    player()->setResState(engine::String::create("2"));
    EXPECT_TRUE(store()->hasResWar());
}

TEST_F(WKPlayerDataManagerTest, JadeWarNeedsTheFlagAndTheNewArea)
{
    // The flag alone is not enough while the player is not in the new area; both must be 1.
    player()->setNationbowlderresbattleinfo(1);
    EXPECT_FALSE(store()->hasBowlderResWar());
    player()->setInnewarea(1);
    EXPECT_TRUE(store()->hasBowlderResWar());
    // The flag has to be exactly 1: with 2 the answer is no, although the area still matches.
    player()->setNationbowlderresbattleinfo(2);
    EXPECT_FALSE(store()->hasBowlderResWar());
}

TEST_F(WKPlayerDataManagerTest, FlagsOfOneAreOn)
{
    player()->setEsb(1);
    player()->setAreateam(1);
    // Set to 2 so that the check of hasResWarTeam() shows that a value other than 1 does not count
    // as on.
    player()->setLegionteam(2);
    player()->setBowlderresteam(1);
    EXPECT_TRUE(store()->hasMiner());
    EXPECT_TRUE(store()->hasAreaWarTeam());
    EXPECT_FALSE(store()->hasResWarTeam());
    EXPECT_TRUE(store()->hasBowlderResWarTeam());
}

TEST_F(WKPlayerDataManagerTest, ValueForKeyGivesNothing)
{
    // Neither a real key nor null finds anything, so code that looks values up by name gets no
    // data from the store itself.
    EXPECT_EQ(store()->valueForKey(engine::String::create("playerid")), nullptr);
    EXPECT_EQ(store()->valueForKey(nullptr), nullptr);
}

}  // namespace
