#pragma once

#include "core/util/SeriazablePair.h"

#include <optional>

struct LeagueData;

/// A snapshot of RaceSetupSettings.
struct RaceSetupSettingsData {
    std::string raceType;
    std::string regimeName;
    int racerCount = 0;
    std::string selectedCarId;
    /// Track names, each with its laps.
    PairList<std::string, int> tracksOfLeague;
    bool accepted = false;
    int polePosition = 0;

    bool operator==(const RaceSetupSettingsData&) const = default;
};

/// Keeps each league's last set-up on this device, for when the player comes back to it.
class RaceProfile {
public:
    static void SaveRaceSetupSettings(const RaceSetupSettingsData& data, const LeagueData& league);
    static std::optional<RaceSetupSettingsData> GetRaceSettingsSetup(const LeagueData& league);
    static void DeleteRaceSettingsSetup(const LeagueData& league);
};
