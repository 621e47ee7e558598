#pragma once

#include <string_view>

/// Log lines that stand out in a console that shows rich text.
class LogHelper {
public:
    static constexpr std::string_view RedBoldFormat = "<b><color=red>{0}</color></b>";
    static constexpr std::string_view GreenBoldFormat = "<b><color=green>{0}</color></b>";

    static void LogDebug(std::string_view message);
    static void LogWarning(std::string_view message);
};
