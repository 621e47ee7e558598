/*
 * Answers questions about a race from its record: mode and weather by the current track, rewards
 * by finishing place. SetWeatherStates makes one entry per track, and WeatherState reads them by
 * the track's index, so the draw has to come after the tracks are set and before the weather is
 * asked for. RaceMode works from the track itself and needs no such preparation.
 */
#include "race/setup/RaceInfo.h"

#include "core/util/Collections.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "leagues/LeaguesProfile.h"
#include "race/setup/RaceSettings.h"

namespace {

constexpr int LeastLeagueXp = 5;
/// A league race is worth this much less for every three levels that the player has outgrown it by.
constexpr int XpPenalty = 5;
constexpr int LevelsPerPenalty = 3;
constexpr int RainOneTimeIn = 3;

RaceMode ModeOf(const RaceTrack& track)
{
    return track.key->driftMode ? RaceMode::Drift : RaceMode::Normal;
}

/// 0 for a place that the table lacks.
int ForPlace(const std::vector<int>& table, int place)
{
    // Places count from 1, so place 1 reads index 0.
    return ArrayExtensions::GetSafe(table, place - 1);
}

} // namespace

RaceMode RaceInfo::RaceMode() const
{
    return ModeOf(CurrentTrack.key ? CurrentTrack : tracks.at(0));
}

WeatherState RaceInfo::WeatherState() const
{
    // The current track must be in `tracks`: a miss gives the index one past the end, where at()
    // throws.
    return WeatherStates.at(CurrentTrack.key ? std::ranges::find(tracks, CurrentTrack) - tracks.begin() : 0);
}

int RaceInfo::GetRaceXp(int finishPole) const
{
    return std::max(ForPlace({6, 5, 4, 3, 2}, finishPole), 1);
}

int RaceInfo::GetRaceXp(const Racer&, int place, int) const
{
    const int reached = LeaguesProfile::GetReachedMaximumHardnessLevel();
    const int level = RaceSettings::selectedLeague->LeagueLevel;
    // The first league is outgrown one level sooner.
    const int outgrownBy = reached > level ? reached - level + (level == 1) : 0;
    // The division drops remainders: in a level 2 league with level 7 reached, 5 levels outgrown
    // cost 5 XP, so first place pays 30. A place outside the table still gets the least amount.
    return std::max(ForPlace({35, 25, 15}, place) - outgrownBy / LevelsPerPenalty * XpPenalty, LeastLeagueXp);
}

Racers RaceInfo::GetAllRacers() const
{
    Racers racers{playerRace};
    racers.insert(racers.end(), opponentRacers.begin(), opponentRacers.end());
    return racers;
}

int RaceInfo::GetResultStar(int place) const
{
    return ForPlace(stars, place);
}

int RaceInfo::GetRaceCoin(int place) const
{
    return ForPlace(selectedGainAmount, place);
}

void RaceInfo::SetWeatherStates()
{
    WeatherStates.resize(tracks.size());
    for (auto& weather : WeatherStates)
        weather = Random::Range(0, RainOneTimeIn) == 0 ? ::WeatherState::Rain : ::WeatherState::Dry;
}

void RaceInfo::SetRaceModes()
{
    // The modes are appended below, so old entries must go first.
    RaceModes.clear();
    std::ranges::transform(tracks, std::back_inserter(RaceModes), ModeOf);
}
