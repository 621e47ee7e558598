#pragma once

#include "engine/storage/Preferences.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

/// What a damaged save holds in place of a value.
struct Damage {
    const char* name;
    /// What takes the place of a whole number, a real number and a text.
    std::array<Preferences::Value, 3> values;
};

/// Wrong types, extremes, unknown ids and broken JSON.
extern const std::array<Damage, 6> Damages;

/// The game can start only once in a process: `run` goes in a child, which passes when it returns true and logged no
/// error but those that begin with one of `tolerated`: lines that a reader is meant to log for damage.
bool PassesInAnotherProcess(const std::function<bool()>& run, const std::vector<std::string_view>& tolerated = {});

/// A new empty folder under the test's own.
std::filesystem::path NewProfile();
