// The host program as a user meets it: what went wrong is one line on the error output, and the
// exit status tells a refused command line (2) and a failed start-up (3) from a road that fell
// short (1). Each case ends before the road, so none touches the writable folder the roads share.
#include "host/hostOptions.h"
#include "host/loopbackSockets.h"

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct HostRun {
    int status = -1;
    std::string errors;  // what it wrote on its error output
    std::string output;  // and on its standard output
};

// Runs the host program with `args` and waits for it to end.
HostRun runHost(const support::Harness& harness, std::vector<std::string> args)
{
    args.insert(args.begin(), TARVO_HOST_PROGRAM);
    args.push_back("--snapshots");
    args.push_back("");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string errorsFile = harness.writablePath() + "host-errors.txt";
    const std::string outputFile = harness.writablePath() + "host-output.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    HostRun run;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int raw = 0;
        if (waitpid(child, &raw, 0) == child && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    }
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(errorsFile);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ifstream out(outputFile);
    run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    return run;
}

// The error output's lines that are the host's own (the library's log may write there too).
std::vector<std::string> hostLines(const std::string& errors)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < errors.size()) {
        size_t end = errors.find('\n', start);
        if (end == std::string::npos) end = errors.size();
        const std::string line = errors.substr(start, end - start);
        if (line.rfind("host: ", 0) == 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string loopback(int port)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

TEST(HostExitTest, UnknownOptionIsAUsageErrorNamingIt)
{
    support::Harness harness;
    const HostRun run = runHost(harness, {"--pictures"});
    EXPECT_EQ(run.status, static_cast<int>(host::HostExit::Usage));
    ASSERT_THAT(hostLines(run.errors), testing::SizeIs(1)) << run.errors;
    EXPECT_THAT(hostLines(run.errors)[0], testing::HasSubstr("unknown option --pictures"));
    EXPECT_THAT(hostLines(run.errors)[0], testing::HasSubstr("usage: tarvo-host"));
}

TEST(HostExitTest, HelpPrintsTheUsageAndTheRoadsAndRunsNothing)
{
    support::Harness harness;
    const HostRun run = runHost(harness, {"--help"});
    EXPECT_EQ(run.status, static_cast<int>(host::HostExit::Passed));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, host::hostHelp());
}

TEST(HostExitTest, UntilAnUnknownStepIsAUsageErrorListingTheSteps)
{
    support::Harness harness;
    const HostRun run = runHost(harness, {"--until", "nowhere"});
    EXPECT_EQ(run.status, static_cast<int>(host::HostExit::Usage));
    ASSERT_THAT(hostLines(run.errors), testing::SizeIs(1)) << run.errors;
    EXPECT_THAT(hostLines(run.errors)[0], testing::HasSubstr("(\"nowhere\"); its steps: splash, platform login, start screen"));
}

TEST(HostExitTest, ServerThatRefusesIsAStartUpFailureNamingServerAndError)
{
    support::Harness harness;
    const int port = hosttest::closedPort();
    ASSERT_GT(port, 0);
    const HostRun run = runHost(harness, {"--server", loopback(port)});
    EXPECT_EQ(run.status, static_cast<int>(host::HostExit::StartUpFailed));
    ASSERT_THAT(hostLines(run.errors), testing::SizeIs(1)) << run.errors;
    EXPECT_THAT(hostLines(run.errors)[0],
                testing::HasSubstr("the server " + loopback(port) + " did not answer: "));
    EXPECT_THAT(hostLines(run.errors)[0], testing::HasSubstr("Couldn't connect to server"));
}

TEST(HostExitTest, StandInOnATakenPortIsAStartUpFailure)
{
    support::Harness harness;
    hosttest::LoopbackSocket taken(true);
    ASSERT_GT(taken.port(), 0);
    const HostRun run = runHost(harness, {"--port", std::to_string(taken.port())});
    EXPECT_EQ(run.status, static_cast<int>(host::HostExit::StartUpFailed));
    // One line on the whole error output, the host's, with the stand-in's reason in it.
    const std::string port = std::to_string(taken.port());
    EXPECT_EQ(run.errors, "host: the stand-in server did not start on 127.0.0.1:" + port + " (port " + port +
                              " on 127.0.0.1 is already taken)\n");
}

}  // namespace
