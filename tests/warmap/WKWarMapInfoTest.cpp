/*
 * Checks the record made from a map reply: the current power, the powers before and after it, the
 * armies, and the refresh and achievement values. Building the record also writes the highest
 * stage and the next main stage into the shared WKPlayerDataManager, so several tests preset those
 * two and read them back afterwards. Replies come from stored fixtures or short inline XML, and
 * both go through parse(). The last tests cover the static rules that tell main stages from side
 * stages, with and without the player's nation.
 */
#include "warmap/WKWarMapInfo.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/itemColors.h"
#include "support/Harness.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKWarMapInfoTest : public testing::Test {
protected:
    // The record of a reply's XML, parsed as the reply pipeline does.
    WKWarMapInfo* parse(const std::string& xml)
    {
        XmlParser parser;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer. After a failed parse the test therefore goes on with whatever
        // the dictionary holds.
        EXPECT_TRUE(parser.parse(xml)) << xml;
        return WKWarMapInfo::create(parser.getDictionary());
    }

    WKWarMapInfo* fixture(const std::string& name)
    {
        return parse(support::readFile(support::Harness::fixtureRoot() + "warmap/replies/" + name));
    }

    // Lists the ids in array order and passes over records of other types. The array itself must
    // not be null, so an empty next-power list has to come as an empty array.
    static std::vector<int> ids(engine::Array* records)
    {
        std::vector<int> found;
        for (engine::Object* record : *records) {
            if (auto* power = dynamic_cast<WKWarMapPowerInfo*>(record)) found.push_back(power->getPowerId());
            if (auto* army = dynamic_cast<WkWarMapArmyInfo*>(record)) found.push_back(army->getArmyId());
        }
        return found;
    }

    support::Harness harness_;
};

TEST_F(WKWarMapInfoTest, MapReplyGivesThePowersAroundAndTheArmiesInReplyOrder)
{
    WKWarMapInfo* map = fixture("enter5.xml");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCurPower()->getPowerId(), 5);
    EXPECT_EQ(map->getCurPower()->getPowerName()->getString(), "黄巾之乱");
    EXPECT_EQ(map->getRatio(), 100);
    EXPECT_EQ(map->getRewardState(), 0);
    EXPECT_EQ(map->getPic(), 5);
    EXPECT_EQ(map->getCampaign()->getString(), "3:虎牢关,,4:官渡");
    ASSERT_NE(map->getPrePower(), nullptr);
    EXPECT_EQ(map->getPrePower()->getPowerId(), 4);
    EXPECT_EQ(ids(map->getNextPowers()), (std::vector<int>{6}));
    // The armies keep the order of the reply and are not sorted by id; the indexes used below
    // depend on that.
    EXPECT_EQ(ids(map->getArmyInfos()), (std::vector<int>{503, 501, 504, 502, 10001, 505}));
    // Creating the record is what stored this value; the test itself never sets it.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getMaxStageID(), 5);

    // Index 1 is army 501 in the order checked above, and index 0, used further down, is 503.
    auto* zhangjiao = static_cast<WkWarMapArmyInfo*>(map->getArmyInfos()->objectAtIndex(1));
    EXPECT_EQ(zhangjiao->getType(), 3);
    EXPECT_EQ(zhangjiao->getQgCost(), 20);
    EXPECT_EQ(zhangjiao->getItemName()->getString(), "太平要术");
    EXPECT_EQ(zhangjiao->getProbability()->getString(), "小概率掉落");
    // The record holds the item's colour, so it is turned back into a quality before it is
    // compared.
    EXPECT_EQ(ccc3ToItemQuality(zhangjiao->getItemColor()), 6);
    auto* infantry = static_cast<WkWarMapArmyInfo*>(map->getArmyInfos()->objectAtIndex(0));
    EXPECT_EQ(infantry->getQgCost(), 0) << "no qgcost: 0";
    EXPECT_EQ(infantry->getItemName(), nullptr) << "no itemname: no item";
}

TEST_F(WKWarMapInfoTest, ALoneArmyIsAListOfOne)
{
    WKWarMapInfo* map = fixture("enter5one.xml");
    // One army still comes as an array, so code that loops over the armies needs no special case
    // for it.
    EXPECT_EQ(ids(map->getArmyInfos()), (std::vector<int>{501}));
}

TEST_F(WKWarMapInfoTest, AReplyWithoutPowerReadsPowerZeroAndLeavesTheStagesAlone)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // Both values are preset so that any write by the record would show, whether to 0, to 1 or to
    // another stage.
    store->setMaxStageID(9);
    store->setNextMainStageID(8);
    WKWarMapInfo* map = parse("<results><refresh><isinrefreshtime>1</isinrefreshtime><nextrefreshlimitsolidertime>12:00</nextrefreshlimitsolidertime>"
                              "</refresh>"
                              "<achievement><achid>4</achid><name>破黄巾</name></achievement><state>1</state></results>");
    // The current power exists even without one in the reply, so callers have to look at the id
    // and not the pointer. The previous power, by contrast, is null.
    ASSERT_NE(map->getCurPower(), nullptr);
    EXPECT_EQ(map->getCurPower()->getPowerId(), 0);
    EXPECT_EQ(map->getPrePower(), nullptr);
    EXPECT_EQ(map->getNextPowers()->count(), 0u);
    EXPECT_EQ(map->getIsInRefreshTime(), 1);
    EXPECT_EQ(map->getAchId(), 4);
    EXPECT_EQ(store->getMaxStageID(), 9);
    EXPECT_EQ(store->getNextMainStageID(), 8);
}

struct NextPowersCase {
    const char* name;
    const char* power;  // the XML inside "power" after the id
    std::vector<int> next;
    int nextMainStage;  // -1: not written
};

class WKWarMapNextPowersTest : public WKWarMapInfoTest, public testing::WithParamInterface<NextPowersCase> {};

// A main stage among the next powers is taken, and the last one wins: 3, 4, 6 gives 6. Without
// next powers a previous main stage is used, and with no powers around at all the result is 1. If
// the only neighbour is a side stage, such as 2 or 4, nothing is written.
TEST_P(WKWarMapNextPowersTest, NextPowersAndTheNextMainStage)
{
    // -1 is no stage, so finding it afterwards proves that the record left the value alone.
    WKPlayerDataManager::sharedInstance()->setNextMainStageID(-1);
    WKWarMapInfo* map = parse(std::string("<results><power><powerid>7</powerid><powername>七</powername><attackable>1</attackable>") +
                              GetParam().power + "</power><state>1</state></results>");
    EXPECT_EQ(ids(map->getNextPowers()), GetParam().next);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getNextMainStageID(), GetParam().nextMainStage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WKWarMapNextPowersTest,
    testing::Values(
        NextPowersCase{"NoneAroundGivesStageOne", "", {}, 1},
        NextPowersCase{"EmptyNextPowerAndNoPreviousGivesStageOne", "<nextpower></nextpower>", {}, 1},
        NextPowersCase{"PreviousSideStageWritesNothing",
                       "<prepower><property><powerid>2</powerid><powername>p2</powername><attackable>1</attackable></property></prepower>", {}, -1},
        NextPowersCase{"PreviousMainStageIsTaken",
                       "<prepower><property><powerid>3</powerid><powername>p3</powername><attackable>1</attackable></property></prepower>", {}, 3},
        NextPowersCase{"OnePropertyIsOneNextPower",
                       "<nextpower><property><powerid>4</powerid><powername>p4</powername><attackable>1</attackable></property></nextpower>", {4}, -1},
        NextPowersCase{"TheLastMainStageOfSeveralWins",
                       "<nextpower><property><powerid>3</powerid><powername>p3</powername><attackable>1</attackable></property>"
                       "<property><powerid>4</powerid><powername>p4</powername><attackable>1</attackable></property><property><powerid>6</powerid><powername>p6</powername><attackable>1</attackable></property></nextpower>",
                       {3, 4, 6}, 6}),
    [](const testing::TestParamInfo<NextPowersCase>& info) { return std::string(info.param.name); });

// Stages 18, 19 and 20 all count as main here, whatever the nation. Ids on neither list, such as
// 27 or 40, are not pinned down by this test.
TEST(WKWarMapStagesTest, MainStages)
{
    for (int id : {1, 3, 6, 8, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20, 22, 24, 25, 30, 32, 34, 36, 42, 50})
        EXPECT_TRUE(WKWarMapInfo::isMainStage(id)) << id;
    // -1, 0 and 51 cover the ends: ids below the first stage and just above 50 must not count as
    // main.
    for (int id : {-1, 0, 2, 4, 5, 7, 14, 16, 21, 23, 26, 29, 31, 33, 35, 51})
        EXPECT_FALSE(WKWarMapInfo::isMainStage(id)) << id;
}

struct NationCase {
    const char* name;
    int nation;
    bool stage18, stage19, stage20;
};

// Needs no XML, so it has its own small fixture with just the harness.
class WKWarMapNationStageTest : public testing::TestWithParam<NationCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKWarMapNationStageTest, OneNationStagePerNation)
{
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setNation(GetParam().nation);
    // isNationMainStage() takes only a stage id and finds the nation through the shared player
    // data, so the player has to be stored before the calls.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    EXPECT_EQ(WKWarMapInfo::isNationMainStage(18), GetParam().stage18);
    EXPECT_EQ(WKWarMapInfo::isNationMainStage(19), GetParam().stage19);
    // False in all four cases, although isMainStage() accepts 20. Nation 0 gives the same answers
    // as Wei, with 19 as its stage.
    EXPECT_EQ(WKWarMapInfo::isNationMainStage(20), GetParam().stage20);
    // 17 is a main stage outside the group 18 to 20 and has to stay one whatever the nation.
    EXPECT_TRUE(WKWarMapInfo::isNationMainStage(17));
}

INSTANTIATE_TEST_SUITE_P(Cases, WKWarMapNationStageTest,
                         testing::Values(NationCase{"Wei", 1, false, true, false},
                                         NationCase{"Shu", 2, true, false, false},
                                         NationCase{"Wu", 3, true, false, false},
                                         NationCase{"NoNation", 0, false, true, false}),
                         [](const testing::TestParamInfo<NationCase>& info) { return std::string(info.param.name); });

}  // namespace
