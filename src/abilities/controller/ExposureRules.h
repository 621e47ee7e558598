#pragma once

/// How one kind of booster differs in the gate that every hit must pass. The differences are meant.
struct ExposureRules {
    /// An immunity perk counts as used when it is asked first.
    enum class Ghost { SafeBeforePerks, SafeAfterPerks, Hit };

    Ghost ghost = Ghost::SafeBeforePerks;
    /// A shield that stops the hit flashes, and its opponent may boast.
    bool shieldAnswers = true;
    bool sparesSkidding = false;
    bool sparesNonExposable = true;
    /// Logged when a non-exposable car is spared.
    const char* nonExposableNote = nullptr;
};
