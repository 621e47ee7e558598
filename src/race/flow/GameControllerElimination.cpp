/*
 * Runs a race in which cars drop out lap by lap. A finished lap reaches HandleRacerFinishedLap,
 * which picks the cars to drop; DiscremenateRacer takes one out, and EvaluateElimination decides
 * whether the player has lost or is the last one left. The order of eliminatedCars is the order of
 * leaving and gives the player's place. Once eliminationEnded is set, no further result is worked
 * out.
 */
#include "abilities/agents/OpponentAbilityAgent.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scenes.h"
#include "race/flow/GameController.h"
#include "race/flow/RaceOrder.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/EliminationEndGameResult.h"
#include "race_ui/league/RaceRatingOfPlayersUI.h"
#include "race_ui/league/TrackLine.h"
#include "vehicles/camera/RearSensorManager.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/physics/CarController.h"

namespace {

/// How long an eliminated car stays, as a ghost.
constexpr float GhostSeconds = 1;

void HideMarker(const GameController::Record& record)
{
    if (const auto ui = GameUiController::Instance(); ui && ui->trackLine)
        ui->trackLine->HideMarker(record);
}

void ShowEliminationResult(bool won)
{
    // A track raced without its interface has nowhere to show it.
    const auto ui = GameUiController::Instance();
    if (!ui)
        return;
    ui->HandleEliminationRaceFinished();
    ui->elimationEndGameResult->SetActive(true);
    ui->elimationEndGameResult->EliminationFinished(won);
}

} // namespace

void GameController::SetBossRaceStates(const Cars& cars)
{
    eliminationRace = true;
    for (const Record& record : RaceEntity->CarsStatistics)
        if (Lists::Contains(cars, record->Car))
            record->OnRacerFinishedLap.Add(this, &GameController::HandleRacerFinishedLap);
}

bool GameController::IsEliminated(const Record& record) const
{
    return Lists::Contains(eliminatedCars, record);
}

std::vector<GameController::Record> GameController::ActiveByDistance() const
{
    // Worked on as a copy, so the standings keep the eliminated cars.
    std::vector<Record> active = RaceEntity->CarsStatistics;
    std::erase_if(active, [this](const Record& record) { return IsEliminated(record); });
    return OrderedByDistance(std::move(active));
}

void GameController::HandleRacerFinishedLap(Record record)
{
    const std::vector<Record> active = ActiveByDistance();
    const size_t index = size_t(std::ranges::find(active, record) - active.begin());
    // With five active cars, index 3 crossing drops index 4; a record no longer active gets index
    // 5 and matches neither case.
    if (index + 2 == active.size()) {
        DiscremenateRacer(active.back(), true);
    } else if (index == 0 && record->IsFinished()) {
        for (size_t i = 1; i < active.size(); ++i) {
            const bool isPlayer = active[i]->Car == m_PlayerCar;
            // The sweep runs from the front, so the order of leaving is no guide to the place
            // here. With five cars and none out yet, a player at index 2 leaves second, which
            // would give 5 - 1 = 4 rather than 3.
            if (isPlayer)
                sweptPlayerPlace = int(i) + 1;
            DiscremenateRacer(active[i], isPlayer || i + 1 == active.size());
        }
    }
}

void GameController::DiscremenateRacer(Record record, bool evaluate)
{
    record->OnRacerFinishedLap.Clear();
    eliminatedCars.push_back(record);
    record->Car->RacerFinishedRace();
    if (OpponentAbilityAgent)
        OpponentAbilityAgent->DiscardAgent(record->Car);
    record->Car->StopCar();
    CarEliminated(record);
    OpponentCarEliminated.SafeInvoke(record);
    if (evaluate)
        EvaluateElimination();
    StartRoutine(RemoveEliminated(record));
}

void GameController::CarEliminated(const Record& record)
{
    const auto standings = Scenes::Find<RaceRatingOfPlayersUI>();
    const auto sensors = Scenes::Find<RearSensorManager>();
    if (standings)
        standings->SetAsEliminated(record);
    if (sensors)
        sensors->DisableEliminatedCar(record->Car->GetObject());
    if (!standings || !sensors)
        Log::Debug("Already Destroyed");
}

Routine GameController::RemoveEliminated(Record record)
{
    record->Car->CarTransparentMaker->SetTransculent(false);
    co_await Seconds(GhostSeconds);
    // The car may have gone during the wait; the marker is hidden either way.
    if (record->Car)
        record->Car->SetActive(false);
    HideMarker(record);
}

void GameController::EvaluateElimination()
{
    if (eliminationEnded)
        return;
    const auto player = std::ranges::find(eliminatedCars, m_PlayerCar, &CarStatistic::Car);
    if (player != eliminatedCars.end()) {
        // First out of five gives 5 - 0 = 5, third out gives 5 - 2 = 3.
        const int placeFromBehind = int(m_AllCars.size()) - int(player - eliminatedCars.begin());
        EliminationEndGameResult::resultPoll = sweptPlayerPlace > 0 ? sweptPlayerPlace : placeFromBehind;
        // The ended flag is set before the event, so a listener that leads back here finds the
        // matter closed.
        EndElimination();
        PlayerEliminated.SafeInvoke();
        PlayerCarEliminated();
    } else if (const auto active = ActiveByDistance(); active.size() == 1) {
        EndElimination();
        PlayerWonElimination(active.front());
    }
}

void GameController::EndElimination()
{
    eliminationEnded = true;
    if (OpponentAbilityAgent)
        OpponentAbilityAgent->RaceFinished();
    for (const Record& record : RaceEntity->CarsStatistics)
        record->OnRacerFinishedLap.Clear();
}

void GameController::PlayerCarEliminated()
{
    ShowEliminationResult(false);
}

void GameController::PlayerWonElimination(const Record& record)
{
    EliminationEndGameResult::resultPoll = 1;
    // The winner does not pass through RemoveEliminated, so its marker is hidden here.
    HideMarker(record);
    ShowEliminationResult(true);
}
