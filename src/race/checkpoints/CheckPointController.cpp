/*
 * Places the checkpoints when the scene starts; when the race starts, it gives the player's record
 * an observer and shows the view. Each frame it runs the observers still under way. Their events
 * come back to the handlers here, which update the shown time, move on to the next checkpoint, or
 * end the timing with a success or failure event.
 */
#include "race/checkpoints/CheckPointController.h"

#include "engine/scene/Scenes.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/CheckPointView.h"

REFLECT(CheckPointController, FIELDS(checkPointPrefab))

namespace {

constexpr float SecondsToEach = 15;

} // namespace

void CheckPointController::OnStart()
{
    CreateCheckPoinsts(*Scenes::Find<WaypointCircuit>());
    GameController::Instance()->OnStartRaceAction.Add(this, &CheckPointController::HandleRaceStarted);
}

void CheckPointController::CreateCheckPoinsts(WaypointCircuit& route)
{
    for (int i = 1; i <= checkPointCount; ++i) {
        // On a route 1000 long they stand at 200, 400, 600, 800 and 1000. The length is read once,
        // so later growth of the route moves none of them.
        const float distance = route.Length / checkPointCount * float(i);
        const auto checkPoint = Instantiate(checkPointPrefab, {WaypointCircuit::GetRoutePosition(distance), Quat{}});
        checkPoint->completeTimeOfCheckPoint = SecondsToEach;
        checkPoint->progressDistanceOfCheckPoint = distance;
        checkPoint->SetActive(false);
        checkPoints.push_back(checkPoint);
    }
}

void CheckPointController::HandleRaceStarted()
{
    CreateCheckPointObservers(GameController::RaceEntity->PlayerStatistics);
    GameUiController::Instance()->checkPointView->SetActive(true);
}

void CheckPointController::CreateCheckPointObservers(std::shared_ptr<CarStatistic> record)
{
    CheckPointObserver& observer = *checkPointObservers.emplace_back(std::make_unique<CheckPointObserver>());
    observer.carStatistic = std::move(record);
    // at() throws on an empty list, so CreateCheckPoinsts has to run first.
    observer.SetNextCheckPoint(checkPoints.at(0));
    observer.OnCheckPointRemianingTimeChanged.Add(this, &CheckPointController::HandleRemainingTimeChanged);
    observer.OnCheckPointCompleted.Add(this, &CheckPointController::HandleCompletedCheckPoint);
    observer.OnFailedCheckPoint.Add(this, &CheckPointController::HandleFailedCheckPoint);
    nonCompletedCheckPointsObservers.push_back(&observer);
}

void CheckPointController::OnFrame()
{
    // Loops over a copy, because the handlers for completion and failure erase the observer from
    // the list meanwhile.
    for (CheckPointObserver* observer : std::vector(nonCompletedCheckPointsObservers))
        observer->ExecuteCheckPoints();
}

void CheckPointController::HandleRemainingTimeChanged(CheckPointObserver*, float time)
{
    GameUiController::Instance()->checkPointView->HandleUpdateReaminingTime(time);
}

void CheckPointController::HandleCompletedCheckPoint(CheckPointObserver* observer, Ref<CheckPoint> checkPoint)
{
    checkPoint->SetActive(false);
    // The last checkpoint has no successor, so it must be ruled out before std::next is
    // dereferenced.
    if (checkPoint != checkPoints.back())
        return observer->SetNextCheckPoint(*std::next(std::ranges::find(checkPoints, checkPoint)));
    std::erase(nonCompletedCheckPointsObservers, observer);
    PlayerSuccessPassCheckPoints.SafeInvoke();
}

void CheckPointController::HandleFailedCheckPoint(CheckPointObserver* observer)
{
    // The object itself lives on in checkPointObservers, which matters because its
    // ExecuteCheckPoints is still running here.
    std::erase(nonCompletedCheckPointsObservers, observer);
    PlayerFailedPassCheckPoints.SafeInvoke();
}
