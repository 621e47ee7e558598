#pragma once

#include "race/setup/RaceLoadingInfo.h"

#include <memory>
#include <vector>

struct AiConfig;
struct CarPreset;
struct RaceInfo;
struct RegimeSettings;
struct TrackPreset;

/// The parameters of the race scene that is being loaded or run.
class WorldLoading {
public:
    static constexpr char BotName[] = "Bot";

    /// Takes the selected regime and the race's current track.
    static void SetRace(const RaceInfo& race);

    /// 1 but in a league race, whose track sets it.
    static int LapsCount() { return lapsCount; }
    static void SetLapsCount(int laps) { lapsCount = laps; }
    static std::string PlayerName();
    static bool HasLoadingParams() { return PlayerCar != nullptr; }
    /// 0 when the options leave computer drivers out.
    static int AIsCount();
    static std::vector<std::shared_ptr<CarPreset>> AvailableCars();
    static const std::shared_ptr<::RegimeSettings>& RegimeForDebug() { return RegimeSettings; }
    static const std::shared_ptr<::RegimeSettings>& streetRegime();
    /// The street regime's, whichever is raced.
    static const ::AiConfig& AiConfig();

    inline static std::shared_ptr<CarPreset> PlayerCar;
    inline static std::shared_ptr<TrackPreset> LoadingTrack;
    inline static std::shared_ptr<::RegimeSettings> RegimeSettings;
    inline static RaceLoadingInfo raceLoadingInfo;

private:
    inline static int lapsCount = 1;
};
