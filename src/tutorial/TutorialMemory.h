#pragma once

#include <string>

/// The lesson running now, for this run of the game only.
struct TutorialMemory {
    inline static bool IsGameInTutorial = false;
    /// Empty when none runs.
    inline static std::string TutorialName;

    static void Set(bool inTutorial, std::string name)
    {
        IsGameInTutorial = inTutorial;
        TutorialName = std::move(name);
    }
};
