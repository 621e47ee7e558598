/*
 * Splits a line of a recipe into its keyword, arguments, settings and steps, and converts the
 * settings for whoever asks. The settings work as a checklist: taking one removes it, so that
 * RefuseRest, called last, finds those nothing asked for.
 */
#include "engine/audio/synth/RecipeLine.h"

#include "engine/base/Text.h"

#include <stdexcept>
#include <utility>

namespace {

float Number(const std::string& text)
{
    const auto number = Text::ParseFloat(text);
    if (!number)
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return *number;
}

} // namespace

// Only a leading space counts as an indent, not a tab.
RecipeLine::RecipeLine(std::string_view text) : indented(text.starts_with(' '))
{
    // Only a whole line is a comment, since "#" is also the sharp sign.
    if (Text::Trim(text).starts_with('#'))
        return;
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos)
        steps = text.substr(colon + 1);
    // Without a colon the position is npos, and substr then gives the whole line.
    for (const std::string& word : Text::Words(text.substr(0, colon))) {
        const size_t equals = word.find('=');
        // The first word is the keyword even if it holds an equals sign.
        if (keyword.empty())
            keyword = word;
        else if (equals == std::string::npos)
            arguments.push_back(word);
        else if (!settings.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            throw std::invalid_argument(word.substr(0, equals) + " is set twice");
    }
}

const std::string& RecipeLine::Argument(size_t index) const
{
    if (index >= arguments.size())
        throw std::invalid_argument(keyword + " lacks an argument");
    return arguments[index];
}

float RecipeLine::NumberArgument(size_t index) const
{
    return Number(Argument(index));
}

std::optional<std::string> RecipeLine::Take(const std::string& name)
{
    auto setting = settings.extract(name);
    return setting ? std::optional(std::move(setting.mapped())) : std::nullopt;
}

void RecipeLine::Take(const std::string& name, float& value, float min, float max)
{
    const auto text = Take(name);
    if (!text)
        return;
    value = Number(*text);
    // Both ends of the range are allowed.
    if (value < min || value > max)
        throw std::invalid_argument(name + " must be from " + Text::FromFloat(min) + " to " + Text::FromFloat(max));
}

void RecipeLine::Take(const std::string& name, Sweep& value)
{
    const auto text = Take(name);
    if (!text)
        return;
    // The points written replace the default ones: "800>200" leaves exactly two.
    value.points.clear();
    for (const std::string& point : Text::Split(*text, '>')) {
        value.points.push_back(Number(point));
        // Zero is refused along with the negatives.
        if (value.points.back() <= 0)
            throw std::invalid_argument(name + " must be above 0");
    }
}

void RecipeLine::TakeGain(const std::string& name, float& value)
{
    if (const auto text = Take(name))
        value = DecibelsToGain(Number(*text));
}

std::map<std::string, std::string> RecipeLine::TakeRest()
{
    // Leaves the settings empty, so a RefuseRest that follows has nothing to complain of.
    return std::exchange(settings, {});
}

void RecipeLine::RefuseRest() const
{
    // Names just one leftover, the first in the map's sorted order.
    if (!settings.empty())
        throw std::invalid_argument(keyword + " has no setting " + settings.begin()->first);
}
