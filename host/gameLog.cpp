/*
 * Routes the engine's log lines through one mutex-guarded state: the sink queues them while
 * `holding` is set, and `flushHeld` writes the queue in order and ends the holding. Changing the
 * destination takes the same mutex, so no new line gets in among the held ones.
 */
#include "host/gameLog.h"

#include "engine/base/Log.h"

namespace host {

GameLog::GameLog() : state_(std::make_shared<State>())
{
    // The sink keeps its own share of the state instead of `this`, so the state lives as long as
    // any copy of the sink.
    std::shared_ptr<State> state = state_;
    previousSink_ = engine::setLogSink([state](const std::string& line) {
        std::lock_guard<std::mutex> lock(state->mutex);
        if (state->holding) {
            state->held.push_back(line);
        } else {
            std::FILE* out = state->file ? state->file : stderr;
            std::fprintf(out, "%s\n", line.c_str());
            // Each line reaches the file at once: a run that crashes keeps its log to the end.
            std::fflush(out);
        }
    });
}

GameLog::~GameLog()
{
    engine::setLogSink(std::move(previousSink_));
    toStandardError();
}

// The caller holds `state.mutex` already; locking it again here would deadlock.
void GameLog::flushHeld(State& state)
{
    std::FILE* out = state.file ? state.file : stderr;
    for (const std::string& line : state.held) std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
    state.held.clear();
    state.holding = false;
}

bool GameLog::writeTo(const std::string& path)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "host: the game log cannot be written to %s\n", path.c_str());
        flushHeld(*state_);
        return false;
    }
    if (state_->file) std::fclose(state_->file);
    state_->file = file;
    flushHeld(*state_);
    return true;
}

void GameLog::toStandardError()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->file) std::fclose(state_->file);
    state_->file = nullptr;
    flushHeld(*state_);
}

}  // namespace host
