#pragma once

#include "engine/scene/Component.h"

/// Something on the screen: an object's name, or a shown text in double quotes.
class Target {
public:
    explicit Target(std::string spelling) : spelling(std::move(spelling)) {}

    bool IsShown() const { return !Shown().empty(); }
    /// Where a finger would press it; nothing while it is hidden, covered or does not act.
    std::optional<Vec2> Point() const;
    /// Why there is no such point.
    std::string Obstacle() const;
    /// The sprite's path that its first shown object draws in its own image, or else in the first image inside it:
    /// what a player sees of a tab's or a toggle's state.
    std::optional<std::string> Picture() const;

private:
    std::vector<Ref<Object>> Shown() const;

    std::string spelling;
};

/// The texts that are shown and the controls that a finger could reach, one to a line.
std::string DescribeScreen();
