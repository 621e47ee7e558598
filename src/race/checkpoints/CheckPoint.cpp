/*
 * Counts down the time left to the current checkpoint and reports first the new time, then a
 * failure or a completion.
 */
#include "race/checkpoints/CheckPoint.h"

#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"

REFLECT(CheckPoint)

void CheckPointObserver::SetNextCheckPoint(Ref<CheckPoint> checkPoint)
{
    checkPoint->SetActive(true);
    currentCheckPoint = checkPoint;
    // Time left over from the checkpoint before is dropped, not added to this one's.
    remainingTime = checkPoint->completeTimeOfCheckPoint;
}

void CheckPointObserver::ExecuteCheckPoints()
{
    remainingTime = std::max(remainingTime - Time::Delta(), 0.0f);
    OnCheckPointRemianingTimeChanged.SafeInvoke(this, remainingTime);
    if (remainingTime <= 0)
        OnFailedCheckPoint.SafeInvoke(this);
    else if (carStatistic->PositioningCar->ProgressDistance >= currentCheckPoint->progressDistanceOfCheckPoint)
        OnCheckPointCompleted.SafeInvoke(this, currentCheckPoint);
}
