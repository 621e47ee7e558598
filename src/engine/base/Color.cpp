/*
 * Converts colours to and from hexadecimal text and blends them. A name is looked up without
 * regard to case and its hex form is sent through the same parser, so digits are decoded in one
 * place. Malformed text gives an empty result.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <charconv>

#include <fmt/format.h>

std::optional<Color> Color::FromHtml(std::string_view text)
{
    // Each entry must start with "#", or the lookup would call itself again. "green" here is
    // 128/255, unlike Colors::Green.
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"white", "#FFF"},     {"black", "#000"},     {"red", "#F00"},     {"green", "#008000"}, {"blue", "#00F"},
        {"yellow", "#FF0"},    {"orange", "#FFA500"}, {"cyan", "#0FF"},    {"magenta", "#F0F"},  {"lime", "#0F0"},
        {"purple", "#800080"}, {"grey", "#808080"},   {"gray", "#808080"}, {"clear", "#0000"}};
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : Names)
            if (name == Text::Lower(text))
                return FromHtml(hex);
        return std::nullopt;
    }

    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first bad character, so "1G" ends early and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // Dividing by 15 makes "8" equal "88": 8/15 is 136/255.
        channels[i] = float(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHtml(bool withAlpha) const
{
    const auto hex = [](float channel) {
        // Clamping holds each channel to two digits; 0.2 gives "33".
        return fmt::format("{:02X}", Math::RoundToInt(Math::Clamp01(channel) * 255));
    };
    return hex(r) + hex(g) + hex(b) + (withAlpha ? hex(a) : "");
}

Color Color::Mix(Color from, Color to, float t)
{
    using Math::LerpUnclamped;
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
