// The host program's command line.
#pragma once

#include <string>
#include <vector>

namespace host {

struct HostOptions {
    std::string server;  // a real server's base URL, ending in "/"; empty: the stand-in
    bool faults = false;
    std::string road = "main";  // a road of `roads()` (host/roadTable.h)
    std::string until;   // the last step that must be reached; empty: all of them
    std::string snapshots;
    int port = 0;
    std::string assets;  // the user's asset folder; empty: the stand-in assets only
    bool plain = false;  // missing pictures left out of the pictures instead of outlined
    bool help = false;   // `--help`: the usage is printed and nothing runs
};

// The command line in one line, every road named.
std::string hostUsage();
// What `--help` prints: the usage, then each road with what it plays.
std::string hostHelp();

// What the host's exit status tells (the README's table lists them).
enum class HostExit {
    Passed = 0,         // every step (or every step up to `--until`) was reached; or `--help`
    RoadFellShort = 1,  // a step was not reached; its line names it
    Usage = 2,          // the command line was refused; one line says what in it
    StartUpFailed = 3,  // the stand-in did not start or the server did not answer; one line says so
};

// Reads the arguments after the program name into `options` (whose values stay as defaults for
// what is not given). False with one line in `error` for an unknown option (named, with the
// usage), an option without its value, a port outside 1..65535, a road the host does not know
// (with the roads there are), or an `--assets` that is not a folder the host can read.
bool readHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

// True when `until` is empty or one of `steps`; else false with one line in `error` naming it
// and the steps there are.
bool checkUntilStep(const std::string& until, const std::vector<std::string>& steps, std::string& error);

}  // namespace host
