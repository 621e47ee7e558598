#pragma once

#include <memory>

struct LeagueData;
struct RaceInfo;
struct RegimeSettings;

/// The hand-over from whatever sets a race up to the scene that runs it.
class RaceSettings {
public:
    inline static std::shared_ptr<RegimeSettings> selectedRegime;
    inline static std::shared_ptr<LeagueData> selectedLeague;
    inline static std::shared_ptr<RaceInfo> selectedLootInfo;

    /// The scripted first race.
    static bool IsTutorial() { return isTutorial; }
    static void SetIsTutorial(bool value) { isTutorial = value; }
    /// Set up from the developer panel.
    static bool IsTest() { return isTest; }
    static void SetIsTest(bool value) { isTest = value; }

private:
    inline static bool isTutorial = false;
    inline static bool isTest = false;
};
