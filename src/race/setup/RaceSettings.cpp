/*
 * Builds bare race records and picks the tracks to race on. GetRaceLoot and GetEventRaceLoot
 * differ only in where the player's level comes from; RaceForLevel does the rest and also looks at
 * the selected league. GetTracks narrows its candidates before handing them to Pick, which
 * GetFirstTracksOfLeagues calls directly. Laps are settled in Pick, as each track is chosen.
 */
#include "race/setup/RaceSettings.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Lists.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"

namespace {

using Tracks = RaceSettings::Tracks;

constexpr int PodiumPlaces = 3;
constexpr int PodiumXp = 35;
/// The normal leagues at these indices run no race shorter than `LongRaceLaps`.
constexpr int FirstLongLeague = 3;
constexpr int LastLongLeague = 5;
constexpr int LongRaceLaps = 2;

/// A boss's race drops the last car at each lap, so it is raced on the full grid whatever the player's level, which
/// elsewhere brings fewer rivals to the first leagues.
constexpr int BossRaceRacers = 6;

std::shared_ptr<RaceInfo> RaceForLevel(int level)
{
    auto race = std::make_shared<RaceInfo>();
    race->raceResultExperience = RaceSettings::GetRacersExperiences();
    // With no league selected, the race gets the ordinary grid for the level.
    const bool boss = RaceSettings::selectedLeague && RaceSettings::selectedLeague->isBoss;
    // The level gives the number of rivals, so one is added for the player.
    race->racerCount = boss ? BossRaceRacers : GameData::GetOpponentRacerCount(level) + 1;
    return race;
}

// Matches by league id, not by object. A boss league, or one outside the normal list, does not
// qualify.
bool RunsLongRaces(const LeagueData& league)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto found = std::ranges::find(normal, league.leagueId, &LeagueData::leagueId);
    const auto index = found - normal.begin();
    // Indices count from 0, so these are the fourth to the sixth normal league.
    return !league.isBoss && found != normal.end() && index >= FirstLongLeague && index <= LastLongLeague;
}

/// Each pick is the first candidate not yet chosen, or else the first.
std::vector<RaceTrack> Pick(const LeagueData& league, Tracks candidates, int count, bool shuffle)
{
    std::vector<RaceTrack> chosen;
    // Without candidates the result stays empty, since there is nothing to repeat.
    while (!candidates.empty() && int(chosen.size()) < count) {
        // Shuffled anew for each pick, so that repeats vary too once the candidates are used up.
        // In fixed order, candidates A and B with a count of 4 give A, B, A, A.
        if (shuffle)
            ExtensionMethods::Shuffle(candidates);
        const auto unused = std::ranges::find_if(
            candidates, [&](const auto& track) { return !Lists::Contains(chosen, track, &RaceTrack::key); });
        const auto& track = unused != candidates.end() ? *unused : candidates.front();
        chosen.push_back({track, RaceSettings::LapsOf(league, *track)});
    }
    return chosen;
}

} // namespace

int RaceSettings::LapsOf(const LeagueData& league, const TrackPreset& track)
{
    // The league can only raise the track's minimum: where long races are run, 1 lap becomes 2,
    // while 3 stays 3.
    return RunsLongRaces(league) ? std::max(track.minumumLapCount, LongRaceLaps) : track.minumumLapCount;
}

std::shared_ptr<RaceInfo> RaceSettings::GetRaceLoot()
{
    // A regime must be selected before this call, as the pointer is dereferenced unchecked.
    const RegimeData regime = RegimeProfile::GetRegimeData(selectedRegime->regimeId);
    return RaceForLevel(RegimeProfile::GetRegimeTrophyLevel(regime.regimeTrophy));
}

std::shared_ptr<RaceInfo> RaceSettings::GetEventRaceLoot()
{
    return RaceForLevel(RegimeProfile::PlayerLevel());
}

OrderedMap<int, int> RaceSettings::GetRacersExperiences()
{
    OrderedMap<int, int> xp;
    // Each podium place gets the same amount, and lower places have no entry.
    for (int place = 1; place <= PodiumPlaces; ++place)
        xp[place] = ExtensionMethods::RoundKestrun(PodiumXp);
    return xp;
}

std::vector<RaceTrack> RaceSettings::GetTracks(const LeagueData& league, const Tracks& tracks, int count,
                                               bool firstTrack)
{
    Tracks candidates;
    std::ranges::copy_if(tracks, std::back_inserter(candidates), [&](const auto& track) {
        return (firstTrack && track == tracks.front()) || LeaguesProfile::IsLeagueCompleted(track->leagueIdToBelong);
    });
    // When no track qualifies, the first one stands in. With no tracks at all, the result is
    // empty.
    if (candidates.empty()) {
        Log::Error("Race Settings 678 GetTrack is Bug");
        if (!tracks.empty())
            candidates.push_back(tracks.front());
    }

    // A player who has never raced stays on one track.
    if (!firstTrack && PlayerProfile::RaceCount() == 0 && !candidates.empty())
        candidates.resize(1);
    // The emptiness test above keeps resize(1) from adding a null track to an empty list, which
    // Pick would dereference. With a single candidate, a count of 3 gives that track three times.
    return Pick(league, std::move(candidates), count, !firstTrack);
}

std::vector<RaceTrack> RaceSettings::GetFirstTracksOfLeagues(const LeagueData& league, int count)
{
    // Takes the league's own tracks in order, without asking which leagues are completed.
    return Pick(league, league.leagueTracks, count, false);
}
