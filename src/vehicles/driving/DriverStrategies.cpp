/*
 * Each strategy keeps no state and passes the step on to one method of the driver it is given.
 */
#include "vehicles/driving/DriverStrategies.h"

#include "vehicles/driving/DriftAIControl.h"

void MoveExecute::Execute(DriftAIControl& driver)
{
    driver.ForwardMove();
}

void AiRacerType::Execute(DriftAIControl& driver)
{
    driver.DriveAsOpponent();
}

void PlayerRacerType::Execute(DriftAIControl& driver)
{
    driver.DriveAsPlayer();
}
