#pragma once

#include "race/setup/RaceInfo.h"

struct LeagueData;
struct RaceSetupSettingsData;
struct RegimeSettings;

/// What the player has chosen for the next race, and the race records built from it.
class RaceSetupSettings {
public:
    static constexpr char UsedBoosterAtLeagues[] = "UsedBoosterAtLeagues";

    inline static std::shared_ptr<RegimeSettings> selectedRegime;
    inline static std::vector<RaceTrack> selectedTracks;
    /// The player included.
    inline static int racerCount = 0;
    inline static std::string selectedCarId;
    inline static std::vector<std::string> selectedAbilityIds;
    /// 1 is the front.
    inline static int polePosition = 0;
    inline static bool acceptedRace = false;
    inline static RaceMode raceMode = RaceMode::Normal;

    // The builders throw when `selectedCarId` names no car.

    /// The stage game's road race. Its start adds the grid, the weather, the boosters and any boss.
    static std::shared_ptr<RaceInfo> GetEndlessEventRaceData(const std::shared_ptr<LeagueData>& league = nullptr);
    /// A race of RaceSettings::selectedLeague. Once accepted, it may change `polePosition`.
    static std::shared_ptr<RaceInfo> GetSelectedLoot();
    static std::shared_ptr<RaceInfo> GetEventSelectedLoot(const LeagueData& eventLeague);
    /// The scripted first race, against the guide.
    static std::shared_ptr<RaceInfo> GetTutorialRaceInfo();

    /// Hands out the grid positions at random.
    static void AssignPollPositions(const Racers& racers);
    /// Hands out at random every position but the player's.
    static void AssignPolePositionsAccepted(int playerPosition, const Racers& opponents);
    /// Whether the player is new, or doing badly, or (given a race) new to its car.
    static bool IsBasicEnemies(const RaceInfo* race);

    static void SaveUsedBoosters(const std::vector<std::string>& boosterIds);
    /// One empty id when none were saved.
    static std::vector<std::string> GetUsedBoosters();
    /// The coins by finishing place for each bet, smallest bet first.
    static OrderedMap<int, std::vector<int>> GetStackGainAmount(int playerPosition, int playerCoin);
    static RaceSetupSettingsData GetRaceSetupSettingsCurrent();
};
