/*
 * Collects the race's opponents in a queue while hiding them, and moves a given car along the
 * route.
 */
#include "race/flow/OpponentCarSpawnController.h"

#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "vehicles/physics/CarController.h"

REFLECT(OpponentCarSpawnController)

void OpponentCarSpawnController::SetAllOppponents()
{
    for (const Ref<CarController>& car : GameController::AllCars()) {
        if (car != GameController::PlayerCar()) {
            car->SetActive(false);
            opponentCarController.push_back(car);
        }
    }
}

void OpponentCarSpawnController::SpawnOpponentCarOnTrafic(float routeDistance, Ref<CarController> car)
{
    // Progress and position are set from the same distance so that they agree. The car is neither
    // shown nor taken from the queue here.
    car->PositioningCar()->ProgressDistance = routeDistance;
    car->GetObject()->SetPosition(WaypointCircuit::GetRoutePosition(routeDistance));
}
