#pragma once

#include "engine/base/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The player's saved values: an int, a float or a text under each key. They are read from memory, and live only there
/// until a folder is opened. Everything written in one frame reaches the disk together or not at all.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// One line for the player about the save file: it was damaged, cannot be written, or is written again. Raised at
    /// the end of a frame, so a handler added after Open still hears what Open found.
    inline static Event<std::string> OnNotice;

    /// A value of another type reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::optional<Value> Get(std::string_view key);

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, Value value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Sorted.
    static std::vector<std::string> Keys();

    /// Replaces what is in memory with the folder's save, creating both when needed. Throws std::runtime_error with
    /// one line for the player when the folder is read-only or another process has it.
    static void Open(const std::filesystem::path& folder);
    /// Commits what is pending and waits for the disk. False when it could not be written.
    static bool Flush();
    /// Flushes and lets the folder go; the values stay in memory. False when something was left unwritten.
    static bool Close();
};
