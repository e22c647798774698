// Where the game's own log goes during a run: to a file in the road's picture folder, so the
// error output keeps only the host's own errors.
#pragma once

#include "engine/base/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

// Made, it takes the engine's log and holds its lines until `writeTo` names the file or
// `toStandardError` gives up on one. Destroyed, it hands the log back to the sink it took it
// from; the lines it still holds (a run that ended before its folder was known) go to standard
// error first.
class GameLog {
public:
    GameLog();
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    // The file made anew at `path`, the lines held so far first, then every line as it comes.
    // False when it cannot be made: the lines then go to standard error.
    bool writeTo(const std::string& path);
    // The lines held so far, and every line after, on standard error.
    void toStandardError();

private:
    struct State {
        std::mutex mutex;
        std::vector<std::string> held;
        bool holding = true;
        std::FILE* file = nullptr;  // null and not holding: standard error
    };
    void flushHeld(State& state);
    std::shared_ptr<State> state_;
    engine::LogSink previousSink_;
};

}  // namespace host
