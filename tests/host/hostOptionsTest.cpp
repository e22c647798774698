// The host's command line, and above all what it refuses: each refusal is one line; and the
// table of roads it reads.
#include "host/hostOptions.h"
#include "host/roadTable.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Puts a program name in slot 0, as a real command line has, so callers list only the options. The
// pointers handed on point into this function's own copy of the arguments and last until it
// returns. No null pointer follows the last one, so the count alone marks the end.
bool readArgs(std::vector<std::string> args, host::HostOptions& options, std::string& error)
{
    // Done before any pointer is taken: an insertion moves the strings, which would leave earlier
    // pointers dangling.
    args.insert(args.begin(), "tarvo-host");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return host::readHostOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(HostOptionsTest, ReadsEveryOption)
{
    // Supplies a folder that exists, since --assets refuses any other path.
    support::Harness harness;
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(readArgs({"--server", "http://example.test/game", "--faults", "--road", "new-player", "--until", "city", "--snapshots", "pics",
                          "--port", "8123", "--assets", harness.writablePath(), "--plain", "--help"},
                         options, error))
        << error;
    EXPECT_EQ(options.server, "http://example.test/game/");
    EXPECT_TRUE(options.faults);
    EXPECT_EQ(options.road, "new-player");
    EXPECT_EQ(options.until, "city");
    EXPECT_EQ(options.snapshots, "pics");
    EXPECT_EQ(options.port, 8123);
    EXPECT_EQ(options.assets, harness.writablePath());
    EXPECT_TRUE(options.plain);
    EXPECT_TRUE(options.help);
}

TEST(HostOptionsTest, DefaultsStayWhenNothingIsGiven)
{
    host::HostOptions options;
    // Set before reading, to show that an empty command line leaves the caller's value alone
    // rather than resetting the field.
    options.snapshots = "default";
    std::string error;
    ASSERT_TRUE(readArgs({}, options, error));
    EXPECT_EQ(options.snapshots, "default");
    EXPECT_TRUE(options.assets.empty());
    EXPECT_FALSE(options.plain);
    EXPECT_EQ(options.road, "main");
    EXPECT_FALSE(options.help);
}

// One refused command line. The name becomes the end of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct Refusal {
    const char* name;
    std::vector<std::string> args;  // "@file" stands for a plain file in the writable folder
    // A part of the message, not the whole, which is why some entries break off just after
    // "(usage: tarvo-host".
    const char* says;
};

// A missing value and an empty one are told apart: "--assets" alone needs a value, while
// "--assets" with "" needs a folder. 70000 is a number but lies above 65535, the highest port. The
// unknown road's message spells out the road names in order, so a road added to the table changes
// that entry too.
const Refusal kRefusals[] = {
    {"AssetsMissingFolder", {"--assets", "/nowhere/at/all"}, "--assets needs a folder"},
    {"AssetsAFile", {"--assets", "@file"}, "--assets needs a folder"},
    {"AssetsEmpty", {"--assets", ""}, "--assets needs a folder"},
    {"AssetsWithoutValue", {"--assets"}, "--assets needs a value (usage: tarvo-host"},
    {"PortNotANumber", {"--port", "eighty"}, "not a port (eighty)"},
    {"PortOutOfRange", {"--port", "70000"}, "not a port (70000)"},
    {"UnknownRoad", {"--road", "old-player"},
     "no road named old-player (the roads: main, new-player, campaign, world, sites, silver, social, shop, tasks, "
     "legion-war, events)"},
    {"RoadWithoutValue", {"--road"}, "--road needs a value (usage: tarvo-host"},
    {"UntilWithoutValue", {"--until"}, "--until needs a value (usage: tarvo-host"},
    {"UnknownOption", {"--pictures"}, "unknown option --pictures (usage: tarvo-host"},
    {"UnknownOptionAfterGoodOnes", {"--plain", "-x", "--faults"}, "unknown option -x (usage: tarvo-host"},
};

class HostOptionsRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(HostOptionsRefusalTest, IsOneClearLine)
{
    support::Harness harness;
    const std::string file = harness.writablePath() + "plain.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete on disk
    // before the arguments are read.
    std::ofstream(file) << "not a folder";
    // A copy, because the parameter is const and the path that replaces "@file" is known only once
    // the harness exists.
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        if (arg == "@file") arg = file;
    }
    host::HostOptions options;
    std::string error;
    EXPECT_FALSE(readArgs(args, options, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Arguments, HostOptionsRefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostOptionsTest, EveryRoadOfTheTableIsTakenAndNamedInTheUsageAndTheHelp)
{
    const std::string usage = host::hostUsage();
    const std::string help = host::hostHelp();
    EXPECT_NE(usage.find("[--road " + host::roadNames("|") + "]"), std::string::npos) << usage;
    // Refusals carry the usage inside their one line, so a line break here would break that rule
    // for them as well.
    EXPECT_EQ(usage.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this asks that the help
    // begins with the usage line.
    EXPECT_EQ(help.rfind(usage + "\n", 0), 0u) << help;
    for (const host::RoadEntry& road : host::roads()) {
        host::HostOptions options;
        std::string error;
        EXPECT_TRUE(readArgs({"--road", road.name}, options, error)) << error;
        EXPECT_EQ(options.road, road.name);
        // Compares addresses: the lookup must give the table's own entry, not a copy.
        EXPECT_EQ(host::findRoad(road.name), &road);
        // The spaces around the name keep it from matching inside a longer word.
        EXPECT_NE(help.find(std::string("  ") + road.name + " "), std::string::npos) << road.name;
        EXPECT_NE(help.find(road.plays), std::string::npos) << road.name;
    }
    EXPECT_EQ(host::findRoad("old-player"), nullptr);
}

// What the stand-in plays each road with is there: its replies over the main road's and its player.
TEST(HostOptionsTest, EveryRoadsRepliesAndPlayerAreFixtures)
{
    ASSERT_STREQ(host::roads().front().name, "main");
    EXPECT_EQ(host::roads().front().setUp, nullptr);
    EXPECT_STREQ(host::roads().front().overlay, "");
    for (const host::RoadEntry& road : host::roads()) {
        const std::string fixtures = TARVO_FIXTURE_DIR "/";
        // An empty overlay means the road adds no replies. Without this check the path would be
        // the fixture folder itself, which is not a regular file.
        if (road.overlay[0] != '\0') {
            EXPECT_TRUE(std::filesystem::is_regular_file(fixtures + road.overlay)) << road.name << ": " << road.overlay;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(fixtures + road.player)) << road.name << ": " << road.player;
        // The first road is told from the rest by address, so the table must hand out the same
        // storage on each call.
        if (&road != &host::roads().front()) {
            EXPECT_NE(road.setUp, nullptr) << road.name;
        }
    }
}

// The whole name has to match: "war" is refused although "war map" begins with it. An empty name
// passes.
TEST(HostOptionsTest, UntilMustNameAStepOfTheRoad)
{
    const std::vector<std::string> steps = {"splash", "city", "war map"};
    std::string error;
    EXPECT_TRUE(host::checkUntilStep("", steps, error));
    EXPECT_TRUE(host::checkUntilStep("war map", steps, error));
    EXPECT_FALSE(host::checkUntilStep("war", steps, error));
    EXPECT_EQ(error, "host: --until names no step of this road (\"war\"); its steps: splash, city, war map");
}

}  // namespace
