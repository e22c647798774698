// Every road's pictures in a folder of its own, and the page that lists every road run.
#include "host/snapshotFolders.h"

#include "host/Road.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Iterating over the stream buffer takes the bytes as they are, white space included, where
// formatted reads would skip it. A file that does not open gives an empty string, so a test that
// searches a missing page fails at its first find.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

host::StepOutcome step(const std::string& name, bool reached, const std::string& picture)
{
    host::StepOutcome outcome;
    outcome.name = name;
    outcome.reached = reached;
    outcome.picture = picture;
    return outcome;
}

// One row of the table: road and faults go in, folder is what must come out. The name becomes the
// end of the test's own name, so it must be unique in the table and hold letters, digits or
// underscores.
struct FolderCase {
    const char* name;
    const char* road;
    bool faults;
    const char* folder;
};

// An empty road name means the main road, and a faults run adds "-faults" to the road's name:
// "campaign" with faults gives "campaign-faults". A run with faults therefore does not share a
// folder with the plain run of the same road.
const FolderCase kFolderCases[] = {
    {"mainRoad", "main", false, "main"},
    {"noRoadNamed", "", false, "main"},
    {"otherRoad", "world", false, "world"},
    {"mainRoadWithFaults", "main", true, "main-faults"},
    {"otherRoadWithFaults", "campaign", true, "campaign-faults"},
};

class RoadFolderNameTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RoadFolderNameTest, NamesTheRoadAndAFaultsRun)
{
    EXPECT_EQ(host::roadFolderName(GetParam().road, GetParam().faults), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadFolderNameTest, ::testing::ValuesIn(kFolderCases),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

class SnapshotFoldersTest : public ::testing::Test {
protected:
    // Builds the path and makes nothing on disk. The harness's writable path is joined without a
    // slash, so it has to end in one for this to name a folder inside it.
    std::string root() const { return harness_.writablePath() + "snapshots"; }

    support::Harness harness_;
};

TEST_F(SnapshotFoldersTest, ARoadRunAgainEmptiesOnlyItsOwnFolder)
{
    std::filesystem::create_directories(root() + "/main");
    std::filesystem::create_directories(root() + "/world");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the folder is prepared. Both roads hold a file of the same name, so emptying by
    // file name would show in the other road's folder.
    std::ofstream(root() + "/main/05-city.png") << "old";
    std::ofstream(root() + "/world/05-city.png") << "kept";

    ASSERT_TRUE(host::prepareRoadFolder(root(), "main"));

    EXPECT_TRUE(std::filesystem::is_directory(root() + "/main"));
    EXPECT_TRUE(std::filesystem::is_empty(root() + "/main"));
    EXPECT_EQ(readAll(root() + "/world/05-city.png"), "kept");
}

TEST_F(SnapshotFoldersTest, MakesTheFolderAndItsRootWhenMissing)
{
    // Neither "deeper" nor "silver" is made beforehand, so the call must make the parent as well
    // as the road's folder.
    ASSERT_TRUE(host::prepareRoadFolder(root() + "/deeper", "silver"));
    EXPECT_TRUE(std::filesystem::is_directory(root() + "/deeper/silver"));
}

TEST_F(SnapshotFoldersTest, AFolderThatCannotBeMadeIsRefused)
{
    // A plain file stands where the root folder should be, so no folder can be made below it
    // whatever the user's rights are. The call has to answer false; an exception would fail the
    // test.
    std::ofstream(harness_.writablePath() + "aFile") << "not a folder";
    EXPECT_FALSE(host::prepareRoadFolder(harness_.writablePath() + "aFile", "main"));
}

TEST(StepListTest, ReadsBackWhatItWroteWithNoFieldSplitByAName)
{
    // A tab parts the fields and a line break ends the step, so the writer turns both into spaces
    // when they stand in a name. The change is not undone on reading: the name comes back as "a
    // name with breaks".
    const std::string text = host::stepListText(
        {step("splash", true, "01-splash.png"), step("a\tname\nwith breaks", false, "")});
    EXPECT_EQ(text, "reached\t01-splash.png\tsplash\nfailed\t\ta name with breaks\n");

    // The two lines added here must be dropped without disturbing the steps before them: one has
    // no tabs, the other begins with a word that is neither "reached" nor "failed".
    const std::vector<host::RoadRun::Step> steps = host::readStepList(text + "half a line\nmaybe\tx\ty\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].name, "splash");
    EXPECT_TRUE(steps[0].reached);
    EXPECT_EQ(steps[0].picture, "01-splash.png");
    EXPECT_EQ(steps[1].name, "a name with breaks");
    EXPECT_FALSE(steps[1].reached);
    EXPECT_EQ(steps[1].picture, "");
}

TEST_F(SnapshotFoldersTest, TheOverallPageListsEveryRoadRunWithItsStepsMainFirst)
{
    // The world road is run first, so main standing first on the page cannot come from the order
    // of the runs. Preparing comes before writing, as it empties the road's folder.
    ASSERT_TRUE(host::prepareRoadFolder(root(), "world"));
    host::writeRoadsIndex(root(), "world", {step("splash", true, "01-splash.png"), step("old world map", false, "")});
    ASSERT_TRUE(host::prepareRoadFolder(root(), "main"));
    host::writeRoadsIndex(root(), "main", {step("splash", true, "01-splash.png"), step("<city> & co", true, "02-city.png")});

    const std::string page = readAll(root() + "/index.html");
    const size_t main = page.find("<a href=\"main/index.html\">main</a>");
    const size_t world = page.find("<a href=\"world/index.html\">world</a>");
    // Both places must be found before they are compared: npos is the largest size_t, so a missing
    // world link would otherwise pass the comparison.
    ASSERT_NE(main, std::string::npos) << page;
    ASSERT_NE(world, std::string::npos) << page;
    EXPECT_LT(main, world);
    EXPECT_NE(page.find("2 steps, every one reached"), std::string::npos);
    EXPECT_NE(page.find("2 steps, stopped at old world map"), std::string::npos);
    EXPECT_NE(page.find("<img src=\"main/02-city.png\""), std::string::npos);
    EXPECT_NE(page.find("<img src=\"world/01-splash.png\""), std::string::npos);
    // The name goes into the page with its markup characters escaped; the next check makes sure
    // that the raw form is nowhere else on the page either.
    EXPECT_NE(page.find("02 &lt;city&gt; &amp; co"), std::string::npos);
    EXPECT_EQ(page.find("<city>"), std::string::npos);
    // Nothing is left beside the page but the road folders.
    EXPECT_FALSE(std::filesystem::exists(root() + "/.index.main.html"));
}

TEST_F(SnapshotFoldersTest, ARoadRunAgainReplacesOnlyItsOwnStepsOnThePage)
{
    // Silver is written once and not handed over again, so its steps must survive two later writes
    // for main. The second main run must drop what the first one listed.
    ASSERT_TRUE(host::prepareRoadFolder(root(), "silver"));
    host::writeRoadsIndex(root(), "silver", {step("silver battle", true, "09-silver-battle.png")});
    ASSERT_TRUE(host::prepareRoadFolder(root(), "main"));
    host::writeRoadsIndex(root(), "main", {step("war map", true, "16-war-map.png")});
    ASSERT_TRUE(host::prepareRoadFolder(root(), "main"));
    host::writeRoadsIndex(root(), "main", {step("splash", true, "01-splash.png")});

    const std::string page = readAll(root() + "/index.html");
    EXPECT_NE(page.find("silver/09-silver-battle.png"), std::string::npos);
    EXPECT_NE(page.find("main/01-splash.png"), std::string::npos);
    EXPECT_EQ(page.find("war map"), std::string::npos) << page;
}

}  // namespace
