// The host's command line, and above all what it refuses: each refusal is one line.
#include "host/hostOptions.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool readArgs(std::vector<std::string> args, host::HostOptions& options, std::string& error)
{
    args.insert(args.begin(), "tarvo-host");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return host::readHostOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(HostOptionsTest, ReadsEveryOption)
{
    support::Harness harness;
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(readArgs({"--server", "http://example.test/game", "--faults", "--road", "new-player", "--until", "city", "--snapshots", "pics",
                          "--port", "8123", "--assets", harness.writablePath(), "--plain"},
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
}

TEST(HostOptionsTest, DefaultsStayWhenNothingIsGiven)
{
    host::HostOptions options;
    options.snapshots = "default";
    std::string error;
    ASSERT_TRUE(readArgs({}, options, error));
    EXPECT_EQ(options.snapshots, "default");
    EXPECT_TRUE(options.assets.empty());
    EXPECT_FALSE(options.plain);
    EXPECT_EQ(options.road, "main");
}

struct Refusal {
    const char* name;
    std::vector<std::string> args;  // "@file" stands for a plain file in the writable folder
    const char* says;
};

const Refusal kRefusals[] = {
    {"AssetsMissingFolder", {"--assets", "/nowhere/at/all"}, "--assets needs a folder"},
    {"AssetsAFile", {"--assets", "@file"}, "--assets needs a folder"},
    {"AssetsEmpty", {"--assets", ""}, "--assets needs a folder"},
    {"AssetsWithoutValue", {"--assets"}, "--assets needs a value (usage: tarvo-host"},
    {"PortNotANumber", {"--port", "eighty"}, "not a port (eighty)"},
    {"PortOutOfRange", {"--port", "70000"}, "not a port (70000)"},
    {"UnknownRoad", {"--road", "old-player"}, "no road named old-player"},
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
    std::ofstream(file) << "not a folder";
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
