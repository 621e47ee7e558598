#pragma once

#include <string_view>

/// The stage lists that the realtime database sends.
namespace RemoteStages {

/// Replaces, in memory, the list that `key` names with the JSON array in `value`. A list that the game could not be
/// played with is refused whole, and the built-in one stays.
bool Apply(std::string_view key, std::string_view value);

} // namespace RemoteStages
