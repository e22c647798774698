/*
 * Formats a line on the caller's stack, or in a string when it is too long, then writes it to the
 * sink or standard error under one mutex.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}
}  // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char stackBuffer[512];
    va_list copy;
    // The first pass uses up its argument list, and a long line needs a second one.
    va_copy(copy, args);
    int size = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    std::string line;
    if (size >= static_cast<int>(sizeof stackBuffer)) {
        // One more for the terminator, cut off again below: 511 characters still fit the stack
        // buffer, 512 do not.
        line.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(size));
    } else if (size > 0) {
        line.assign(stackBuffer, static_cast<size_t>(size));
    }
    va_end(args);

    // The HTTP worker may log too.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        // Runs with the mutex held, so a sink must not call `log` or `setLogSink`.
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace engine
