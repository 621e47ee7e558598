/*
 * Passes a touched object tagged Bomb the car that ran into it, and answers a booster's effect on
 * a traffic car by killing that car.
 */
#include "race/traffic/Effectables.h"

#include "abilities/boosters/ShockmineHelper.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/physics/CarController.h"

REFLECT(Effectables)
REFLECT(DummyEffectables)
REFLECT(RacerEffectables)

void Effectables::OnTriggerEnter(Collider& other)
{
    if (other.GetObject()->Tag() == "Bomb")
        other.GetComponent<ShockmineHelper>()->TouchedBy(GetComponentInParent<CarController>().Get());
}

void DummyEffectables::EffectedBooster()
{
    GetComponent<DummyCar>()->Killed();
}
