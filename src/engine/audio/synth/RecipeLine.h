#pragma once

#include "engine/audio/synth/SoundRecipe.h"

#include <map>
#include <optional>

/// One line of a recipe: `keyword arguments... name=value... : steps`. What is wrong in it throws a
/// std::invalid_argument.
class RecipeLine {
public:
    explicit RecipeLine(std::string_view text);

    /// Empty for a blank line or a comment.
    const std::string& Keyword() const { return keyword; }
    const std::vector<std::string>& Arguments() const { return arguments; }
    const std::string& Argument(size_t index) const;
    float NumberArgument(size_t index) const;
    /// What follows the colon.
    const std::string& Steps() const { return steps; }
    bool IsIndented() const { return indented; }

    /// Each of these uses the setting up, and leaves `value` alone when there is none.
    std::optional<std::string> Take(const std::string& name);
    void Take(const std::string& name, float& value, float min, float max);
    void Take(const std::string& name, Sweep& value);
    /// Written in decibels.
    void TakeGain(const std::string& name, float& value);
    std::map<std::string, std::string> TakeRest();
    void RefuseRest() const;

private:
    std::string keyword;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> settings;
    std::string steps;
    bool indented = false;
};
