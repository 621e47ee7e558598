/*
 * Waits until a quarter of the stage time is left, then moves a finish line to the predicted end
 * position in every frame that takes time. StartExecute begins the wait, ResetValues sets the
 * starting point, and OnFrame averages the predictions. The line stays hidden until the average
 * has settled.
 */
#include "race/stage/FinishLineObserver.h"

#include "engine/scene/Scenes.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

REFLECT(FinishLineObserver, FIELDS(child))

namespace {

constexpr float PredictedShare = 0.25f;
/// The average is too jumpy to show before this.
constexpr float SettlingSeconds = 2;

Ref<FinishLineObserver> instance;

} // namespace

Ref<FinishLineObserver> FinishLineObserver::Instance()
{
    return Scenes::FindOnce(instance);
}

void FinishLineObserver::StartExecute()
{
    StopExecute();
    crt = StartRoutine(WaitForLastQuarter());
}

void FinishLineObserver::StopExecute()
{
    crt.Stop();
    startExecute = false;
    child->SetActive(false);
}

void FinishLineObserver::ResetValues()
{
    initialPoint = GameController::PlayerCar()->Position();
    lastz = initialPoint.z;
    total = 0;
    distance = progressTime = 0;
    child->SetActive(false);
}

Routine FinishLineObserver::WaitForLastQuarter()
{
    const float stageTime = StageController::Instance()->stageInfo.GetStageTime();
    extraTime = stageTime * PredictedShare;
    co_await Seconds(stageTime - extraTime);
    ResetValues();
    startExecute = true;
}

void FinishLineObserver::OnFrame()
{
    if (!startExecute || Time::Delta() <= 0)
        return;
    const float z = GameController::PlayerCar()->Position().z;
    // Each frame adds speed times extraTime: 0.5 units in 0.02 seconds is a speed of 25, which
    // over 15 seconds predicts 375 units. Dividing by the frame count gives the average distance
    // from initialPoint.
    distance += (z - std::exchange(lastz, z)) / Time::Delta() * extraTime;
    GetObject()->SetPosition({0, 0, initialPoint.z + distance / float(++total)});
    progressTime += Time::Delta();
    if (progressTime > SettlingSeconds)
        child->SetActive(true);
}
