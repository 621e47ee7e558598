/*
 * Answers the same three questions for race cars and traffic cars, by passing them on to
 * components found on the same object at wake-up.
 */
#include "vehicles/driving/SensorBaseHelper.h"

#include "core/save/C.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

REFLECT(SensorBaseHelper)
REFLECT(SensorInfoOfRacerCar)
REFLECT(SensorInfoOfDummyCar)

void SensorInfoOfRacerCar::OnWake()
{
    // The getters use both components unchecked, so the object must carry them.
    car = GetComponent<CarController>();
    driver = GetComponent<DriftAIControl>();
}

float SensorInfoOfRacerCar::GetSpeed() const
{
    return car->SpeedInKPH();
}

int SensorInfoOfRacerCar::GetLaneType() const
{
    return driver->assignedLaneType();
}

float SensorInfoOfRacerCar::GetManualDriveOffset() const
{
    return driver->ManualDriveOffset();
}

void SensorInfoOfDummyCar::OnWake()
{
    car = GetComponent<DummyCar>();
}

float SensorInfoOfDummyCar::GetSpeed() const
{
    // Traffic speed is converted here so that it compares directly with a racer's km/h.
    return car->GetSpeed() * C::KMHMult;
}

int SensorInfoOfDummyCar::GetLaneType() const
{
    return car->LaneType();
}

float SensorInfoOfDummyCar::GetManualDriveOffset() const
{
    return car->ManualDriveOffset();
}
