#pragma once

#include "race/setup/RaceLoadingInfo.h"

#include <memory>

struct AiConfig;
struct RegimeSettings;
struct TrackPreset;

/// The parameters of the race scene that is being loaded or run.
class WorldLoading {
public:
    static const std::shared_ptr<::RegimeSettings>& streetRegime();
    /// The street regime's, whichever is raced.
    static const ::AiConfig& AiConfig();

    inline static std::shared_ptr<TrackPreset> LoadingTrack;
    inline static std::shared_ptr<::RegimeSettings> RegimeSettings;
    inline static RaceLoadingInfo raceLoadingInfo;
};
