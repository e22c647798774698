/*
 * Turns the command line into a `HostOptions` and words the one-line errors for what it refuses.
 * `readHostOptions` walks the arguments once from left to right and stops at the first bad one,
 * checking road, port and asset folder as it meets them. The step for `--until` is checked apart,
 * by `checkUntilStep`, because the step names come from the caller.
 */
#include "host/hostOptions.h"

#include "host/roadTable.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace host {

std::string hostUsage()
{
    return "usage: tarvo-host [--help] [--server URL] [--faults] [--road " + roadNames("|") +
           "] [--until STEP] [--snapshots DIR] [--port N] [--assets DIR] [--plain]";
}

std::string hostHelp()
{
    std::string help = hostUsage() + "\nroads:\n";
    for (const RoadEntry& road : roads()) {
        std::string name = road.name;
        // Pads the name to twelve columns so that the descriptions line up.
        name.resize(12, ' ');
        help += "  " + name + road.plays + "\n";
    }
    return help;
}

namespace {

bool readableFolder(const std::string& path, std::string& error)
{
    std::error_code failure;
    // The `error_code` overload reports a failed lookup as "not a folder" instead of throwing.
    if (path.empty() || !std::filesystem::is_directory(path, failure)) {
        error = "host: --assets needs a folder laid out as the app's assets (\"" + path + "\" is not a folder)";
        return false;
    }
    // On a folder, read permission allows listing it and execute permission allows opening what is
    // inside; both are needed.
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        error = "host: --assets folder \"" + path + "\" cannot be read";
        return false;
    }
    return true;
}

}  // namespace

bool readHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value option given as the last argument skips its own branch and ends in the "needs a
        // value" one. Otherwise the next argument is taken as the value, even one that starts with
        // "--".
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--faults") {
            options.faults = true;
        } else if (arg == "--plain") {
            options.plain = true;
        } else if (arg == "--road" && hasValue) {
            options.road = argv[++i];
            if (!findRoad(options.road)) {
                error = "host: no road named " + options.road + " (the roads: " + roadNames(", ") + ")";
                return false;
            }
        } else if (arg == "--server" && hasValue) {
            options.server = argv[++i];
        } else if (arg == "--until" && hasValue) {
            options.until = argv[++i];
        } else if (arg == "--snapshots" && hasValue) {
            options.snapshots = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
            if (!readableFolder(options.assets, error)) return false;
        } else if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            // `end == argv[i]` catches text without a number, `*end` catches a tail as in "80x". A
            // number too big for `long` comes back clamped and fails the range check.
            if (end == argv[i] || *end != '\0' || port < 1 || port > 65535) {
                error = std::string("host: not a port (") + argv[i] + ")";
                return false;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--road" || arg == "--server" || arg == "--until" || arg == "--snapshots" ||
                   arg == "--assets" || arg == "--port") {
            error = "host: " + arg + " needs a value (" + hostUsage() + ")";
            return false;
        } else {
            error = "host: unknown option " + arg + " (" + hostUsage() + ")";
            return false;
        }
    }
    // Done after the loop, so an address given without the slash gets it and an empty one stays
    // empty.
    if (!options.server.empty() && options.server.back() != '/') options.server += '/';
    return true;
}

bool checkUntilStep(const std::string& until, const std::vector<std::string>& steps, std::string& error)
{
    if (until.empty()) return true;
    for (const std::string& step : steps) {
        if (step == until) return true;
    }
    error = "host: --until names no step of this road (\"" + until + "\"); its steps:";
    // The first step follows a space, the others a comma: steps a and b read "its steps: a, b".
    for (size_t i = 0; i < steps.size(); ++i) error += (i ? ", " : " ") + steps[i];
    return false;
}

}  // namespace host
