#include "core/util/LogHelper.h"

#include "engine/base/Log.h"

void LogHelper::LogDebug(std::string_view message)
{
    Log::Info(GreenBoldFormat, message);
}

void LogHelper::LogWarning(std::string_view message)
{
    // Ordinary play passes here, so it stays off the player's terminal.
    Log::Info(RedBoldFormat, message);
}
