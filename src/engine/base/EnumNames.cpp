/*
 * Finds enumerator names by cutting them out of the compiler's function signatures, one for each
 * covered value. Both directions use the same table, where index 0 stands for FirstNamedValue.
 */
#include "engine/base/EnumNames.h"

#include "engine/base/Text.h"

namespace {

/// A signature ends in "Colour::Red]", or in "(Colour)7]" for a value without a name.
std::string_view NameIn(std::string_view signature)
{
    signature.remove_suffix(1);
    // For a value without a name the last of these characters is the bracket after the type, which
    // gives an empty name.
    const size_t before = signature.find_last_of(":) ");
    return signature[before] == ':' ? signature.substr(before + 1) : std::string_view{};
}

} // namespace

std::string detail::EnumName(const EnumSignatures& signatures, int value)
{
    const bool covered = value >= FirstNamedValue && value < FirstNamedValue + NamedValueCount;
    const std::string_view name = covered ? NameIn(signatures[value - FirstNamedValue]) : "";
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int> detail::ParseEnum(const EnumSignatures& signatures, std::string_view text)
{
    // A number is taken even if no enumerator has it.
    if (const auto number = Text::ParseInt(text))
        return number;
    const std::string wanted = Text::Lower(text);
    // An empty text would otherwise equal the empty name of the first value without one.
    for (int i = 0; i < NamedValueCount && !wanted.empty(); ++i)
        if (const auto name = NameIn(signatures[i]); name.size() == wanted.size() && Text::Lower(name) == wanted)
            return i + FirstNamedValue;
    return std::nullopt;
}
