#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace detail {

inline constexpr int FirstNamedValue = -1;
inline constexpr int NamedValueCount = 49;

/// The compiler spells the enumerator in the function's own name.
template <auto Value>
constexpr const char* EnumSignature()
{
    return __PRETTY_FUNCTION__;
}

using EnumSignatures = std::array<const char*, NamedValueCount>;

template <class Enum>
inline constexpr EnumSignatures SignaturesOf = []<int... Index>(std::integer_sequence<int, Index...>)
{
    return EnumSignatures{EnumSignature<static_cast<Enum>(Index + FirstNamedValue)>()...};
}
(std::make_integer_sequence<int, NamedValueCount>{});

std::string EnumName(const EnumSignatures& signatures, int value);
std::optional<int> ParseEnum(const EnumSignatures& signatures, std::string_view text);

} // namespace detail

/// The name of an `enum class` value in -1..47; its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    return detail::EnumName(detail::SignaturesOf<Enum>, int(value));
}

/// Reads a name, in any case, or a number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text)
{
    const auto value = detail::ParseEnum(detail::SignaturesOf<Enum>, text);
    return value ? std::optional(Enum(*value)) : std::nullopt;
}
