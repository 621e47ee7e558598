/*
 * Sends each line to standard error if it reaches the threshold, and to the listener regardless.
 * The threshold, the error count and the listener are shared by the whole process.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Log {
namespace {

Level threshold = std::getenv("FIVELANE_VERBOSE") ? Level::Debug : Level::Warning;
int errorCount = 0;

// Never destroyed: other statics may still log while the process exits.
Listener& CurrentListener()
{
    static auto* listener = new Listener;
    return *listener;
}

} // namespace

void Write(Level level, std::string_view message)
{
    // Indexed by Level, so the order must follow the enumeration.
    static constexpr const char* Labels[] = {"debug", "info", "warning", "error"};
    // Errors count even when the threshold hides them.
    errorCount += level == Level::Error;
    if (level >= threshold)
        std::fprintf(stderr, "%s: %.*s\n", Labels[int(level)], int(message.size()), message.data());
    // There may be no listener, and calling an empty function would throw.
    if (CurrentListener())
        CurrentListener()(level, message);
}

void SetThreshold(Level level)
{
    threshold = level;
}

Listener SetListener(Listener listener)
{
    return std::exchange(CurrentListener(), std::move(listener));
}

int ErrorCount()
{
    return errorCount;
}

void Caught(std::string_view where, const std::exception& error)
{
    Error("{}: {}", where, error.what());
}

} // namespace Log
