#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only files. Paths are relative to the resource folder and use "/"; one that would leave the folder
/// names nothing.
namespace Resources {

/// Beside the program, or where it was installed.
const std::filesystem::path& Root();
/// Searched before the game's own folder. Tests keep their fixtures in one.
void AddRoot(std::filesystem::path folder);

std::optional<std::filesystem::path> Locate(std::string_view file);
std::optional<std::string> Read(std::string_view file);
/// The files under a folder, at any depth, sorted and without their extension (such as ".json").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Resources
