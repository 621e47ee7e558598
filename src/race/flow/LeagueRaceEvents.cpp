/*
 * Sets up circuit races by calling the controller's steps in a fixed order. The kinds of race
 * differ in whether they count as a race, whether laps eliminate and whether checkpoints are
 * added; the shared function does the rest.
 */
#include "race/flow/LeagueRaceEvents.h"

#include "core/profile/PlayerProfile.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "online/analytics/AnalyticController.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"

namespace {

void CountRace()
{
    PlayerProfile::SetRaceCount(PlayerProfile::RaceCount() + 1);
    const RaceInfo& race = *RaceSettings::selectedLootInfo;
    const auto analytics = AnalyticController::Instance();
    analytics->SendTrackName(WorldLoading::LoadingTrack->m_TrackName);
    analytics->SendPolePosition(race.playerRace->pollPosition);
    analytics->RaceGuiEvent("League", RaceSettings::selectedLeague->LeagueName);
    // The number of the race now starting: after two completed races it sends 3.
    analytics->RaceGuiEvent("Race", race.completedRaceCount + 1);
}

/// The scene has put the opponents into the controller's list and map beforehand.
void SetUpCircuitRace(bool withElimination)
{
    GameController& game = *GameController::Instance();
    game.SetStartRaceMissionEvents();
    game.ListenForRaceEnd();
    game.bossPairList.clear();

    // A copy, not a reference, because InitiliazePlayerCar clears the map. It also serves below to
    // deal out launches without the player.
    const GameController::CarMap opponents = game.m_CarDictionary;
    game.InitiliazePlayerCar();
    for (const auto& [racer, car] : opponents)
        game.m_CarDictionary[racer] = car;

    game.SetBodyTiltDefaultPlayerCar();
    game.InitiliazeOpponentsHandling();
    if (game.isOvercast)
        game.AdjustWheelHandlingForOvercastWeather(game.m_AllCars);
    game.SpawnCarOnSpawnPoints(game.m_CarDictionary);
    game.AssignDepartureTimesToOpponents(opponents);
    game.InitiliazeCarSound();
    // Comes before SetEmojiState, which subscribes to the new entity.
    game.InitRaceEntity();
    if (withElimination)
        game.SetBossRaceStates(game.m_AllCars);
    game.SetEmojiState();
}

} // namespace

void NormalLeagueEvent::InitGameEvent()
{
    CountRace();
    // Elimination depends on the league here, whereas a boss race always has it.
    SetUpCircuitRace(RaceSettings::selectedLeague->isBoss);
}

void BossRaceEvent::InitGameEvent()
{
    CountRace();
    SetUpCircuitRace(true);
}

void CarTypeEvent::InitGameEvent()
{
    SetUpCircuitRace(false);
}

void HurryToWinEvent::InitGameEvent()
{
    BossRaceEvent::InitGameEvent();
    GameController::Instance()->SpawnCheckPointController();
}
