/*
 * Attaches the components that watch the race for this car and turns their events into rage and
 * combo points. Each setter destroys the former observer before adding a new one, so calling it
 * again replaces the subscriptions instead of doubling them. Combo points pass through
 * AddAreaOfEffectScore, which hits on other cars use too, and rage goes through AddRage.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/observers/ComboObserver.h"
#include "abilities/observers/OpponentTouchObserver.h"
#include "abilities/observers/OrderObserver.h"
#include "race/flow/GameController.h"
#include "race/setup/Racer.h"

namespace {

constexpr float LastPlaceInterval = 2;
constexpr float RageForLastPlace = 15;
constexpr float RageForMiddlePlace = 5;
constexpr int ComboForLeading = 2;
constexpr int ComboForPassing = 1;

} // namespace

void CarAbilityController::SetComboObserver(std::shared_ptr<Racer> racer)
{
    DestroyNow(comboObserver);
    comboObserver = GetObject()->AddComponent<ComboObserver>();
    comboObserver->racer = std::move(racer);
}

void CarAbilityController::SetTouchObserver()
{
    DestroyNow(opponentTouchObserver);
    opponentTouchObserver = GetObject()->AddComponent<OpponentTouchObserver>();
    opponentTouchObserver->Init(*this);
    opponentTouchObserver->OnOpponentTouched.Add(this, &CarAbilityController::HandleTouchEffectOfRageObser);
}

void CarAbilityController::SetOrderObserver(std::shared_ptr<Racer> racer)
{
    DestroyNow(orderObserver);
    orderObserver = GetObject()->AddComponent<OrderObserver>();
    orderObserver->carAbilityController = this;
    orderObserver->Set();
    orderObserver->SetStartedPole(racer->pollPosition);
    // The car starts last when its grid place equals the number of cars, for example place 6 of 6.
    orderObserver->startAtLastPos = racer->pollPosition == int(GameController::Instance()->CarDictionary().size());
    orderObserver->OnLastPosition.Add(this, &CarAbilityController::HandleStartOnLastPosition);
    orderObserver->OnNotLastPosition.Add(this, &CarAbilityController::HandleEndOnLastPosition);
    orderObserver->OnOrderFirstInSecond.Add(this, &CarAbilityController::HandleFirstPositionInSecond);
    orderObserver->OnPositionUp.Add(this, &CarAbilityController::HandUpPosition);
    // Only the player earns rage for a place in the middle.
    if (IsPlayer())
        orderObserver->OnOrderMiddleForTwoSecond.Add(this, &CarAbilityController::HandleOnMiddlePosition);
}

void CarAbilityController::AddAreaOfEffectScore(int score)
{
    // Points are dropped while there is no combo observer, so a hit may be scored for any car.
    if (comboObserver)
        comboObserver->AddComboValue(score);
}

void CarAbilityController::HandleStartOnLastPosition()
{
    // Stopping the former timer first keeps two from running at once, which would double the
    // reward. One timer gives 15 rage every 2 seconds, or 7.5 a second on average.
    lastPositionReward.Stop();
    lastPositionReward = CallRepeatedly(LastPlaceInterval, LastPlaceInterval, [this] { AddRage(RageForLastPlace); });
}

void CarAbilityController::HandleFirstPositionInSecond()
{
    AddAreaOfEffectScore(ComboForLeading);
}

void CarAbilityController::HandUpPosition()
{
    AddAreaOfEffectScore(ComboForPassing);
}

void CarAbilityController::HandleOnMiddlePosition()
{
    AddRage(RageForMiddlePlace);
}
