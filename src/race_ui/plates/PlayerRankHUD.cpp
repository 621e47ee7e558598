/*
 * Works out the player's place from the cars' positions and writes it as a number with its suffix.
 * Once a stage is running, each rank change leads to a fresh sort, and the place is then read from
 * that shared sorted list, so the sort has to come first.
 */
#include "race_ui/plates/PlayerRankHUD.h"

#include "core/util/SetActiveIfBound.h"
#include "engine/ui/Label.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

#include <limits>

REFLECT(PlayerRankHUD, FIELDS(RankingCountText, RankingStringText), OPTIONAL(Arrow))

void PlayerRankHUD::Init()
{
    StartRoutine(ListenOnceStarted());
}

Routine PlayerRankHUD::ListenOnceStarted()
{
    co_await Until(StageController::IsStageRunning);
    StageController::Instance()->OnRaceRankChanged.Add(this, &PlayerRankHUD::SetRank);
}

void PlayerRankHUD::SetRank()
{
    if (!MissionControllerZorvaths::Instance()->ExecuteActive)
        return;
    SetActiveIfBound(Arrow, true);
    SortCars();
    // The index counts from 0 and the shown place from 1.
    WriteRank(*RankingCountText, *RankingStringText, GetRankingIndex(GameController::PlayerCar()) + 1);
}

std::string PlayerRankHUD::SuffixOf(int rank)
{
    return rank == 1 ? "ST" : rank == 2 ? "ND" : rank == 3 ? "RD" : "TH";
}

void PlayerRankHUD::WriteRank(Label& count, Label& suffix, int rank)
{
    const auto colored = [rank](const std::string& text) {
        return rank == 1 ? "<color=green>" + text + "</color>" : text;
    };
    count.SetText(colored(std::to_string(rank)));
    suffix.SetText(colored(SuffixOf(rank)));
}

void PlayerRankHUD::SortCars()
{
    // Sorting a copy leaves the race's own list in its order.
    carStatistic = GameController::RaceEntity->CarsStatistics;
    // A larger z is further ahead. An entry without a car counts as the lowest float and goes
    // last: z of 80, none and 120 sort to 120, 80, none. Equal cars keep their order.
    std::ranges::stable_sort(carStatistic, std::greater{}, [](const auto& statistic) {
        return statistic->Car ? statistic->Car->Position().z : std::numeric_limits<float>::lowest();
    });
}

int PlayerRankHUD::GetRankingIndex(Ref<CarController> car)
{
    const auto found = std::ranges::find_if(carStatistic, [&](const auto& entry) { return entry->Car == car; });
    return found == carStatistic.end() ? 0 : int(found - carStatistic.begin());
}
