// The host program's command line.
#pragma once

#include <string>

namespace host {

struct HostOptions {
    std::string server;  // a real server's base URL, ending in "/"; empty: the stand-in
    bool faults = false;
    std::string road = "main";  // "main" or "new-player"
    std::string until;   // the last step that must be reached; empty: all of them
    std::string snapshots;
    int port = 0;
    std::string assets;  // the user's asset folder; empty: the stand-in assets only
    bool plain = false;  // missing pictures left out of the pictures instead of outlined
};

extern const char* const kHostUsage;

// Reads the arguments after the program name into `options` (whose values stay as defaults for
// what is not given). False with one line in `error` for an unknown or incomplete argument, a
// port outside 1..65535, a road the host does not know, or an `--assets` that is not a folder
// the host can read.
bool readHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

}  // namespace host
