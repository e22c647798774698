// The engine log: printf formatting into a sink that tests can read or silence.
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Replaces the sink (an empty one restores standard error); returns the previous one.
LogSink setLogSink(LogSink sink);

}  // namespace engine
