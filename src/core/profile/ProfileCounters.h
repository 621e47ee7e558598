#pragma once

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "engine/base/Event.h"

/// PlayerProfile: races run and won.
class ProfileCounters {
public:
    inline static Event<int> OnCompletedRaceValueChanged;

    /// League races started.
    static int RaceCount() { return AsCount(Counter(C::RaceCount).Get()); }
    static void SetRaceCount(int value) { Counter(C::RaceCount).Set(value); }
    static int FirstWinCount() { return AsCount(Counter(C::FirstWinCount).Get()); }
    static void SetFirstWinCount(int value) { Counter(C::FirstWinCount).Set(value); }
    static int SecondWinCount() { return AsCount(Counter(C::SecondWinCount).Get()); }
    static void SetSecondWinCount(int value) { Counter(C::SecondWinCount).Set(value); }
    static int ThirdWinCount() { return AsCount(Counter(C::ThirdWinCount).Get()); }
    static void SetThirdWinCount(int value) { Counter(C::ThirdWinCount).Set(value); }
    /// First places in a hundred races.
    static float WinningRatio();

    static int CompletedRace() { return AsCount(Counter(C::CompletedRace).GetOrCreate()); }
    static void SetCompletedRace(int value);

    /// The places of the last ten races, newest first.
    static std::vector<int> RaceStates();
    static void AddRaceStates(int lastRacePolePosition);

    /// The trophy level of the street regime.
    static int GetPlayerLevel();

    static float TotalSecondInTutorial();
    static void SetTotalSecondInTutorial(float value);

private:
    static StoredInt Counter(const char* key) { return {key, Storage::Mirrored}; }
};
