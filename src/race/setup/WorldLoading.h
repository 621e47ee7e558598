#pragma once

#include "race/setup/RaceLoadingInfo.h"

#include <memory>

struct RegimeSettings;
struct TrackPreset;

/// The parameters of the race scene that is being loaded or run.
class WorldLoading {
public:
    inline static std::shared_ptr<TrackPreset> LoadingTrack;
    inline static std::shared_ptr<::RegimeSettings> RegimeSettings;
    inline static RaceLoadingInfo raceLoadingInfo;
};
