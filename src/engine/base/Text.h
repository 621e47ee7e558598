#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 strings. Nothing here depends on the locale.
namespace Text {

/// Keeps empty parts: "a++b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// Only the letters A to Z change.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

/// The whole text must be one finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// The shortest form that reads back the same: "1", "0.1".
std::string FromFloat(float value);

/// Broken sequences become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

} // namespace Text
