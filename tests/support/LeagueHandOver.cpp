/*
 * Fills the static race settings for a league race without going through the menus. It looks up
 * the league and the track, writes the selections, then prepares the race record that both the
 * settings and the caller share. Both look-ups come before the first write, so an unknown name
 * throws with the settings untouched.
 */
#include "support/LeagueHandOver.h"

#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/SpawnPoint.h"

#include <algorithm>
#include <stdexcept>

std::shared_ptr<RaceInfo> HandOverLeagueRace(const std::string& leagueId, const std::string& trackName, int laps,
                                             RaceEventType kind, float lapLength)
{
    const auto& leagues = GameData::GetLeagues()->LeagueDatas;
    const auto league = std::ranges::find(leagues, leagueId, &LeagueData::leagueId);
    if (league == leagues.end())
        throw std::runtime_error("no league " + leagueId);
    const auto& tracks = GameData::AllTracks();
    const auto track = std::ranges::find(tracks, trackName, &TrackPreset::m_TrackName);
    if (track == tracks.end())
        throw std::runtime_error("no track " + trackName);

    (*track)->lapLength = lapLength;
    // The regime is held in two places, and both get the same value.
    RaceSettings::selectedRegime = RaceSetupSettings::selectedRegime = WorldLoading::streetRegime();
    RaceSettings::selectedLeague = *league;
    RaceSetupSettings::selectedTracks = {{*track, laps}};
    RaceSetupSettings::racerCount = 6;
    RaceSetupSettings::selectedCarId = SpawnPoint::currentSelectedCarId();
    RaceSetupSettings::polePosition = 3;
    RaceSetupSettings::acceptedRace = true;

    // An event league keeps a record of its own, while other leagues use the common selected one.
    const auto record = (*league)->isEventLeague ? RaceSetupSettings::GetEventSelectedLoot(**league)
                                                 : RaceSetupSettings::GetSelectedLoot();
    record->targetRaceCount = 1;
    record->SetRaceEventType(kind);
    // The settings and the caller hold the same record, so what a test changes in it later shows
    // in the settings too.
    RaceSettings::selectedLootInfo = record;
    return record;
}
