/*
 * Turns the coin each frame at a speed drawn once, and reports a touch by the player's car to
 * whoever listens.
 */
#include "race/coins/CoinItem.h"

#include "engine/base/Random.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CoinItem)

namespace {

// Degrees a second.
constexpr float BaseSpin = 90;
constexpr float LeastExtraSpin = 45;
constexpr float MostExtraSpin = 90;

} // namespace

void CoinItem::OnStart()
{
    _RandomOffset = Random::Looks().Range(LeastExtraSpin, MostExtraSpin);
}

void CoinItem::OnFrame()
{
    // With the drawn 45 to 90 added, a coin turns at 135 to 180 degrees a second.
    GetObject()->Rotate(Axis::Forward * (BaseSpin + _RandomOffset) * Time::Delta());
}

void CoinItem::OnTriggerEnter(Collider& other)
{
    const Ref<CarController> player = GameController::PlayerCar();
    if (player && other.GetObject()->Root() == player->GetObject())
        OnPlayerCarTrigger.SafeInvoke(this);
}
