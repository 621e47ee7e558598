#include "core/util/LogHelper.h"

#include "engine/base/Log.h"

void LogHelper::LogDebug(std::string_view message)
{
    Log::Info(GreenBoldFormat, message);
}

void LogHelper::LogWarning(std::string_view message)
{
    Log::Warning(RedBoldFormat, message);
}
