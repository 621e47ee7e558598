/*
 * Drops the last car whenever the one just ahead of it crosses the line, working on its own copy
 * of the standings taken at the start, so RaceEntity must exist by then.
 */
#include "race/flow/Eliminator.h"

#include "race/flow/GameController.h"
#include "race/flow/RaceOrder.h"
#include "vehicles/physics/CarController.h"

REFLECT(Eliminator)

void Eliminator::OnStart()
{
    CarsInRace = GameController::RaceEntity->CarsStatistics;
    for (const auto& record : CarsInRace)
        record->PositioningCar->OnCrossedFinishLine.Add(this, &Eliminator::HandleCrossedFinishLine);
}

void Eliminator::HandleCrossedFinishLine(Ref<CarController> car)
{
    const auto order = OrderedByDistance(CarsInRace);
    // With A, B, C, D in order, C's crossing removes D; next, B's removes C.
    if (order.size() >= 2 && order[order.size() - 2]->Car == car)
        EliminateRacer(order.back()->Car);
}

void Eliminator::EliminateRacer(Ref<CarController> eliminatedCar)
{
    std::erase_if(CarsInRace, [&](const auto& record) { return record->Car == eliminatedCar; });
    if (eliminatedCar != GameController::PlayerCar())
        eliminatedCar->StopCar();
    eliminatedCar->PositioningCar()->ForceFinish();
}
