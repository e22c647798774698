/*
 * Checks the lookups that answer from the game's static property lists: troops, armies, positions,
 * items, guides and maps. Tables are loaded when a lookup first needs them and then kept, and a
 * failed read is remembered as well, so several tests count log lines to prove that nothing is
 * read twice. Much of the rest pins down what each lookup gives for an unknown key or an entry of
 * the wrong kind, because these defaults differ: null, empty text, 0, 9999, (0, 0) or (-1, -1).
 */
#include "core/WKStaticDataManager.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps a null result apart from an empty text. An expected "" therefore means that a text object
// was returned, while null would show as "(null)".
std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string("(null)");
}

// Each line adds 0 or 1, so a line counts once even if it contains the part twice.
size_t linesContaining(const support::Harness& harness, const std::string& part)
{
    size_t count = 0;
    for (const std::string& line : harness.logLines()) count += line.find(part) != std::string::npos;
    return count;
}

class WKStaticDataManagerTest : public testing::Test {
protected:
    WKStaticDataManager* data() { return WKStaticDataManager::sharedInstance(); }

    support::Harness harness_;
};

TEST_F(WKStaticDataManagerTest, NothingIsReadBeforeALookupNeedsIt)
{
    // These forms without arguments return the stored table as it is and do not trigger a load, so
    // they are null until a lookup with a key has run.
    EXPECT_EQ(data()->getTroopName(), nullptr);
    EXPECT_EQ(data()->getPowerid(), nullptr);
    EXPECT_EQ(data()->getMapInfo(), nullptr);
}

TEST_F(WKStaticDataManagerTest, TroopNameOfAKnownAndAnUnknownType)
{
    EXPECT_EQ(textOf(data()->getTroopName(2)), "骑兵");
    EXPECT_EQ(textOf(data()->getTroopName(9)), "");
}

// --- Armies -----------------------------------------------------------------------------------

struct ArmyCase {
    const char* name;
    int power;
    int army;
    engine::Point position;
    const char* background;
    int index;
    int order;
};

// Missing values and missing armies differ. An army without an order gives 0 and one without an x
// gives 0 for it, as in (0, 7), but an unknown army gives 9999 and (-1, -1). The file's index
// counts from one and the lookup from zero: 4 becomes 3, while 0 stays 0 instead of turning
// negative.
const ArmyCase kArmyCases[] = {
    {"EveryValuePresent", 1, 101, {120.5f, 48}, "zhengzhan_army1.png", 0, 3},
    {"IndexZeroAndNoOrderOrBackground", 1, 102, {300, 96}, "", 0, 0},
    {"NoXAndIndexFour", 1, 103, {0, 7}, "zhengzhan_army3.png", 3, 1},
    {"SecondPower", 2, 201, {10, 20}, "zhengzhan_army9.png", 1, 2},
    {"UnknownArmy", 1, 999, {-1, -1}, "", 0, 9999},
    {"PowerWithoutFile", 5, 101, {-1, -1}, "", 0, 9999},
    {"Power29IsNeverRead", 29, 2901, {-1, -1}, "", 0, 9999},
};

class WKStaticDataManagerArmyTest : public testing::TestWithParam<ArmyCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKStaticDataManagerArmyTest, ArmyLookupsAnswerFromThePowerFiles)
{
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    const ArmyCase& row = GetParam();
    // The first lookup loads the power files, and the other three answer from the same tables.
    EXPECT_EQ(data->getArmyXY(row.power, row.army), row.position);
    EXPECT_EQ(textOf(data->getArmyBg(row.power, row.army)), row.background);
    EXPECT_EQ(data->getArmyIndex(row.power, row.army), row.index);
    EXPECT_EQ(data->getArmyOrder(row.power, row.army), row.order);
}

// Rows print as their names in test output.
void PrintTo(const ArmyCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Armies, WKStaticDataManagerArmyTest, testing::ValuesIn(kArmyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKStaticDataManagerTest, PowerFilesAreReadOnceTogether)
{
    data()->getArmyOrder(1, 101);
    // Powers 1, 2, 5 and 8 have files; the 24 others up to 28 are missing, and 29 is never asked for.
    EXPECT_EQ(linesContaining(harness_, "plist: cannot read"), 24u);
    EXPECT_FALSE(harness_.logged("powerid29"));
    // Power 3 has no file, yet asking for it does not try again, and neither does a direct call of
    // the loader. The count of 28 shows that powers without a file have an entry too.
    data()->getArmyXY(3, 1);
    data()->initArmyDict();
    EXPECT_EQ(linesContaining(harness_, "plist: cannot read"), 24u);
    EXPECT_EQ(data()->getPowerid()->count(), 28u);
}

// --- Positions --------------------------------------------------------------------------------

TEST_F(WKStaticDataManagerTest, LegionSlotsOfBothSides)
{
    EXPECT_EQ(data()->getLegioPos("top")->count(), 2u);
    EXPECT_EQ(data()->getLegioPos("bottom")->count(), 1u);
    // The lookup hands out the stored array itself, not a copy, so a caller that changes it
    // changes what later callers see.
    EXPECT_EQ(data()->getLegioPos("top"), data()->getLegioTopPos());
}

TEST_F(WKStaticDataManagerTest, OtherSideGivesANewEmptyListAndTouchesNeither)
{
    // Loads the top side first, so that the test can see it survive. The bottom side is still null
    // at the end: each side is loaded on its own, and an unknown or null side loads neither.
    engine::Array* top = data()->getLegioPos("top");
    engine::Array* other = data()->getLegioPos("left");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->count(), 0u);
    EXPECT_EQ(data()->getLegioPos(nullptr)->count(), 0u);
    EXPECT_EQ(data()->getLegioTopPos(), top);
    EXPECT_EQ(data()->getLegioBottomPos(), nullptr);
}

TEST_F(WKStaticDataManagerTest, MapChoosePositionsByFileAndIndex)
{
    EXPECT_EQ(data()->getMapChooseXY("mapChoose1", 0), engine::Point(15.5f, 25));
    EXPECT_EQ(data()->getMapChooseXY("mapChoose1", 1), engine::Point(-1, -1)) << "an entry that is a text";
    // An index without an entry gives the same (-1, -1) as an entry of the wrong kind, and so does
    // a name without a file.
    EXPECT_EQ(data()->getMapChooseXY("mapChoose1", 7), engine::Point(-1, -1));
    EXPECT_EQ(data()->getMapChooseXY("mapChoose9", 0), engine::Point(-1, -1));
}

TEST_F(WKStaticDataManagerTest, CampaignPositionsAreWholeNumbers)
{
    EXPECT_EQ(data()->getCampaignPos(3), engine::Point(12, -8));
    EXPECT_EQ(data()->getCampaignPos(1), engine::Point(100, 400));
    // A campaign without a position gives (0, 0), not the (-1, -1) of armies and map choices, so
    // callers cannot use one test for both.
    EXPECT_EQ(data()->getCampaignPos(2), engine::Point(0, 0));
}

TEST_F(WKStaticDataManagerTest, SilverMinePositions)
{
    // This getter loads its list by itself, although it takes no argument.
    ASSERT_NE(data()->getSilverPosArray(), nullptr);
    EXPECT_EQ(data()->getSilverPosArray()->count(), 2u);
}

// --- Items, guides and maps -------------------------------------------------------------------

TEST_F(WKStaticDataManagerTest, ItemPictureIsANewTextEachTime)
{
    engine::String* first = data()->getItemPic("青釭剑");
    engine::String* second = data()->getItemPic("青釭剑");
    EXPECT_EQ(textOf(first), "item_qinggang");
    EXPECT_EQ(textOf(second), "item_qinggang");
    // Compares addresses: the texts are equal but the objects are separate, so changing one leaves
    // the other as it was.
    EXPECT_NE(first, second);
    EXPECT_EQ(data()->getItemPic("方天画戟"), nullptr);
}

TEST_F(WKStaticDataManagerTest, TaskGuideOfAKnownGuide)
{
    EXPECT_TRUE(data()->hasTaskGuide(5));
    EXPECT_EQ(data()->getTaskGuideOrder(5), 2);
    EXPECT_EQ(textOf(data()->getTaskGuideCcb(5)), "ui/renwu_zhuxian");
    EXPECT_EQ(textOf(data()->getTaskGuideName(5)), "升级主城");
    EXPECT_EQ(textOf(data()->getTaskGuideIcon(5)), "renwu_icon1.png");
    EXPECT_EQ(textOf(data()->getTaskGuideMsg(5)), "奖励：银币1000");
}

TEST_F(WKStaticDataManagerTest, TaskGuideWithMissingEntries)
{
    // Within a known guide only the message falls back to empty text; layout and icon need a null
    // check.
    EXPECT_EQ(textOf(data()->getTaskGuideMsg(6)), "") << "a missing message reads empty";
    EXPECT_EQ(data()->getTaskGuideCcb(6), nullptr) << "a missing layout reads none";
    EXPECT_EQ(data()->getTaskGuideIcon(6), nullptr);
}

TEST_F(WKStaticDataManagerTest, UnknownTaskGuide)
{
    EXPECT_FALSE(data()->hasTaskGuide(8));
    EXPECT_EQ(data()->getTaskGuideOrder(8), 0);
    // Here the message is null too, so null means that there is no such guide and "" that the
    // guide has no message. An order of 0 does not tell the two apart reliably; hasTaskGuide does.
    EXPECT_EQ(data()->getTaskGuideMsg(8), nullptr);
    EXPECT_EQ(data()->getTaskGuideName(8), nullptr);
}

TEST_F(WKStaticDataManagerTest, GoalGuideByPosition)
{
    ASSERT_NE(data()->getGoalGuideInfo(0), nullptr);
    EXPECT_EQ(textOf(data()->getGoalGuideInfo(0)->valueForKey("name")), "目标一");
    EXPECT_EQ(data()->getGoalGuideInfo(1), nullptr) << "an entry that is a text";
    // Positions outside the list, negative ones included, give the same null as an entry of the
    // wrong kind, so one check covers every failure.
    EXPECT_EQ(data()->getGoalGuideInfo(-1), nullptr);
    EXPECT_EQ(data()->getGoalGuideInfo(2), nullptr);
}

TEST_F(WKStaticDataManagerTest, MapDescriptionByMapId)
{
    ASSERT_NE(data()->getMapInfo(1), nullptr);
    EXPECT_EQ(textOf(data()->getMapInfo(1)->valueForKey("num")), "2");
    EXPECT_EQ(data()->getMapInfo(2), nullptr) << "an entry that is a text";
    EXPECT_EQ(data()->getMapInfo(3), nullptr);
}

TEST_F(WKStaticDataManagerTest, MissingFilesGiveTheDefaultsAndAreNotReadAgain)
{
    // Must come before the first lookup, since tables already loaded would go on answering from
    // memory.
    engine::FileUtils::sharedFileUtils()->setResourceRoot(harness_.writablePath());
    EXPECT_EQ(textOf(data()->getTroopName(2)), "");
    EXPECT_EQ(data()->getArmyXY(1, 101), engine::Point(-1, -1));
    EXPECT_EQ(data()->getArmyOrder(1, 101), 9999);
    EXPECT_EQ(data()->getLegioPos("top")->count(), 0u);
    EXPECT_EQ(data()->getCampaignPos(3), engine::Point(0, 0));
    EXPECT_EQ(data()->getItemPic("青釭剑"), nullptr);
    EXPECT_EQ(data()->getTaskGuideOrder(5), 0);
    EXPECT_EQ(data()->getGoalGuideInfo(0), nullptr);
    EXPECT_EQ(data()->getSilverPosArray()->count(), 0u);
    EXPECT_EQ(data()->getMapInfo(1), nullptr);
    // Taken after every table has failed to load once. The repeated lookups must add no line,
    // which shows that the failed reads are not tried again.
    const size_t lines = harness_.logLines().size();
    data()->getTroopName(2);
    data()->getMapInfo(1);
    EXPECT_EQ(harness_.logLines().size(), lines);
}

}  // namespace
