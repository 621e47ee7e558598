/*
 * Reprints JSON with four spaces a level and the members in their order.
 */
#include "engine/base/JsonIndent.h"

#include <nlohmann/json.hpp>

std::string Json::Indent(std::string_view text)
{
    constexpr int Width = 4;
    // With exceptions off, broken text gives a discarded value.
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    return root.is_discarded() ? std::string(text) : root.dump(Width);
}
