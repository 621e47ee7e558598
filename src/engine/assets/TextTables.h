#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Player-facing texts. "Texts/<language>/<table>.json" is one object of keys and their texts.
namespace TextTables {

/// Answers for a language that lacks the table or the key.
inline constexpr std::string_view DefaultLanguage = "English";

/// Nothing for a missing table or key.
std::optional<std::string> Find(std::string_view table, std::string_view key,
                                std::string_view language = DefaultLanguage);

} // namespace TextTables
