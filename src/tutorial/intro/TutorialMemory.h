#pragma once

#include <string>

/// Which lesson is running, for as long as the game runs; nothing stores it. Each lesson sets it as it starts and
/// clears it as it ends.
struct TutorialMemory {
    inline static bool IsGameInTutorial = false;
    /// Empty while no lesson runs.
    inline static std::string TutorialName;

    static void Set(bool inTutorial, std::string name)
    {
        IsGameInTutorial = inTutorial;
        TutorialName = std::move(name);
    }
};
