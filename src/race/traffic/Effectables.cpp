#include "race/traffic/Effectables.h"

#include "abilities/boosters/ShockmineHelper.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/physics/CarController.h"

REFLECT(Effectables)
REFLECT(DummyEffectables)
REFLECT(RacerEffectables)

void Effectables::OnTriggerEnter(Collider& other)
{
    if (other.GetObject()->Tag() != "Bomb")
        return;
    const Ref<ShockmineHelper> mine = other.GetComponent<ShockmineHelper>();
    if (!mine->activateToPlayer && mine->ourCar && mine->ourCar == GetComponentInParent<CarController>())
        Log::Debug("bizim mine ve 3 saniye daha dolamadı");
    else
        mine->ActivateBomb();
}

void DummyEffectables::EffectedBooster()
{
    GetComponent<DummyCar>()->Killed();
}
