/*
 * While checking is on, looks for traffic ahead until there is a candidate, then leaves one
 * routine to follow that car until the player is past it. A completed lane change ends the looking
 * but not the wait.
 */
#include "race/tricks/OverTakeControl.h"

#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "race_ui/GamePlayUi.h"

REFLECT(OverTakeControl)

namespace {

constexpr float OverTakeDistance = 30;
/// A car this far behind has been passed.
constexpr float PassedDistance = 3;

} // namespace

void OverTakeControl::OnEnable()
{
    TrickDetector::OnEnable();
    checking = true;
}

void OverTakeControl::OnFrame()
{
    if (!checking)
        return;
    if (IsLaneChangeComplete())
        EndLaneChange();
    // LookForTraffic fills the candidate, so the routine gets the car just found, and no second
    // wait starts beside it.
    if (!collisionDetected && !candidate && LookForTraffic(1, OverTakeDistance))
        StartRoutine(AwaitPass(candidate));
}

Routine OverTakeControl::AwaitPass(Ref<DummyCar> car)
{
    // A car at z 100 is passed once the player reaches 103.
    co_await While([&] { return car && car->Position().z - Position().z > -PassedDistance; });
    if (car && !collisionDetected)
        OverTakeDetected();
}

void OverTakeControl::OverTakeDetected()
{
    if (!StageController::IsStageRunning())
        return;
    ++_overtakeCount;
    ResetAllCoroutines();
    GamePlayUi::Instance()->ActivateOvertakeVisual(true);
    collisionDetected = false;
    CoinCollector::Instance()->AddOverTakeCoin(CoinCollector::OvertakeCoinAmount);
    PlayerMakeOverTake.SafeInvoke();
}
