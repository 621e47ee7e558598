/*
 * Fills and reads the static parameters of the race scene. SetRace has to run before the track and
 * the regime's cars are asked for; until then the getters answer with 0 or an empty list.
 */
#include "race/setup/WorldLoading.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "race/flow/GameOptions.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"

void WorldLoading::SetRace(const RaceInfo& race)
{
    RegimeSettings = RaceSettings::selectedRegime;
    LoadingTrack = race.CurrentTrack.key;
    // Counts from 1: after two completed races it shows 3. The current track must not be null.
    raceLoadingInfo = {LoadingTrack->TrackName(), race.completedRaceCount + 1};
}

std::string WorldLoading::PlayerName()
{
    return PlayerProfile::CencoredRealName();
}

int WorldLoading::AIsCount()
{
    return LoadingTrack && GameOptions::EnableAI() ? LoadingTrack->m_AIsCount : 0;
}

std::vector<std::shared_ptr<CarPreset>> WorldLoading::AvailableCars()
{
    return RegimeSettings ? RegimeSettings->AvailableCars() : std::vector<std::shared_ptr<CarPreset>>{};
}

const std::shared_ptr<RegimeSettings>& WorldLoading::streetRegime()
{
    // Searched once and then kept. If the search throws, nothing is kept and the next call
    // searches again.
    static const auto street = [] {
        for (const auto& regime : GameData::AllRegimes())
            if (regime->regimeId == GameData::StreetRegimeId)
                return regime;
        throw std::runtime_error("the balance has no street regime");
    }();
    return street;
}

const AiConfig& WorldLoading::AiConfig()
{
    return streetRegime()->GetAiConfig();
}
