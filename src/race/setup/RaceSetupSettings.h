#pragma once

#include "race/setup/RaceInfo.h"

struct RegimeSettings;

/// What the player has chosen for the next race.
class RaceSetupSettings {
public:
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
};
