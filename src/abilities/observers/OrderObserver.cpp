/*
 * Turns a car's changes of rating into events, some sent at once and some repeated while a place
 * is held. Each rating from the race record goes to HandleNewRating, which compares it with the
 * last one and starts or stops two timers. SetStartedPole belongs before the first rating, which
 * is otherwise compared with 0.
 */
#include "abilities/observers/OrderObserver.h"

#include "abilities/CarAbilityController.h"
#include "engine/base/Lists.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"

REFLECT(OrderObserver)

namespace {

constexpr float Interval = 2;

} // namespace

void OrderObserver::Set()
{
    if (const auto entry = GameController::RaceEntity->RecordOf(carAbilityController->CarController)) {
        record = entry;
        entry->OnNewRating.Add(this, &OrderObserver::HandleNewRating);
    }
}

void OrderObserver::HandleNewRating(int newRating)
{
    const int previous = std::exchange(rating, newRating);
    const bool isLast = ReportLastPlace();
    if (rating < previous)
        OnPositionUp.SafeInvoke();

    if (rating != 1)
        orderFirstCoroutine.Stop();
    else if (previous != 1 || !firstPassed)
        StartOrderFirstCoroutine();

    if (isLast || rating == 1)
        middlePosCoroutine.Stop();
    else if (rating != previous)
        StartMiddlePositionCoroutine();
}

bool OrderObserver::ReportLastPlace()
{
    const auto& eliminated = GameController::Instance()->eliminatedCars;
    // An eliminated car sends neither event and counts as not last.
    if (Lists::Contains(eliminated, record.lock()))
        return false;
    const bool isLast = rating == int(GameController::RaceEntity->CarsStatistics.size());
    (isLast ? OnLastPosition : OnNotLastPosition).SafeInvoke();
    return isLast;
}

void OrderObserver::StartOrderFirstCoroutine()
{
    firstPassed = true;
    orderFirstCoroutine.Stop();
    orderFirstCoroutine = CallRepeatedly(Interval, Interval, [this] { OnOrderFirstInSecond.SafeInvoke(); });
}

void OrderObserver::StartMiddlePositionCoroutine()
{
    middlePosCoroutine.Stop();
    middlePosCoroutine = CallRepeatedly(Interval, Interval, [this] { OnOrderMiddleForTwoSecond.SafeInvoke(); });
}
