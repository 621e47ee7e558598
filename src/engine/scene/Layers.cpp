/*
 * Turns text into layer numbers and masks; a name in the table wins over a number, and a plain
 * number must lie from 0 to 31.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

std::optional<int> Layers::Find(std::string_view name)
{
    static const auto table = Json::SplitObject(Resources::Read("Layers.json").value_or("{}")).value();
    for (const auto& [layerName, number] : table)
        if (layerName == name)
            return Text::ParseInt(number);
    const auto number = Text::ParseInt(name);
    return number && *number >= 0 && *number < Count ? number : std::nullopt;
}

std::optional<LayerMask> TextForm<LayerMask>::Parse(std::string_view text)
{
    LayerMask mask;
    // Words act from left to right: taking 5 as a number, "All -5" gives 0xFFFFFFDF, while "-5
    // All" gives every layer.
    for (const std::string& word : Text::Words(text)) {
        const bool removed = word.starts_with('-');
        if (word == "All" || word == "None")
            mask = word == "All" ? LayerMask::All() : LayerMask{};
        else if (const auto layer = Layers::Find(word.substr(removed)))
            mask.bits = removed ? mask.bits & ~(1u << *layer) : mask.bits | 1u << *layer;
        else
            return std::nullopt;
    }
    return mask;
}
