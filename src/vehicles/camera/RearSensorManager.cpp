/*
 * Hangs the indicators on the player's car and decides when they show. InitSensor() pairs them
 * with opponents; ToggleIndicators(true) only leaves a request, which OnLateFrame() fulfils once
 * more than a second of third-person time has built up. DisableEliminatedCar() retires one
 * opponent's indicator, or the whole sensor when the player is out.
 */
#include "vehicles/camera/RearSensorManager.h"

#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/RearEnemyIndicator.h"
#include "vehicles/physics/CarController.h"

REFLECT(RearSensorManager, FIELDS(Range, EnemyIndicators))

namespace {

constexpr float CameraSwitchDuration = 1;

bool InThirdPerson()
{
    const Ref<CameraController> camera = CameraController::Instance();
    return camera && camera->ThirdPerson;
}

} // namespace

// The newest wins: a stage is set up again in place, while the last one's car may still be on its way out.
void RearSensorManager::OnWake()
{
    if (instance)
        Destroy(instance->GetObject());
    instance = this;
}

void RearSensorManager::InitSensor(const std::vector<Ref<CarController>>& allCars)
{
    if (allCars.empty())
        return;
    PlayerCar = allCars.front();
    GetObject()->SetParent(PlayerCar->GetObject(), false);
    // Car 0 is the player, so indicator i takes car i + 1: with four cars, indicators 0 to 2 are
    // bound and further ones are left alone.
    for (size_t i = 0; i < EnemyIndicators.size() && i + 1 < allCars.size(); ++i) {
        EnemyIndicators[i]->Bind(allCars[i + 1], PlayerCar, Range);
        EnemyIndicators[i]->SetActive(InThirdPerson());
    }
}

void RearSensorManager::ToggleIndicators(bool on)
{
    _ToggleIndicators = on;
    // Off acts at once, while on waits for OnLateFrame().
    if (!on)
        SetIndicatorVisibility(false);
}

void RearSensorManager::SetIndicatorVisibility(bool visible)
{
    for (const Ref<RearEnemyIndicator>& indicator : EnemyIndicators)
        indicator->SetActive(visible);
}

void RearSensorManager::DisableEliminatedCar(Ref<Object> eliminated)
{
    if (PlayerCar && eliminated == PlayerCar->GetObject()) {
        SetActive(false);
        SetEnabled(false);
        return;
    }
    for (const Ref<RearEnemyIndicator>& indicator : EnemyIndicators)
        if (indicator->Car && eliminated == indicator->Car->GetObject())
            indicator->DisableIndicator();
}

void RearSensorManager::OnLateFrame()
{
    if (!_ToggleIndicators)
        return;
    // The request stays open in other views, so the indicators still appear after a later change
    // to third person.
    if (!InThirdPerson()) {
        SetIndicatorVisibility(false);
        return;
    }
    _CameraSwitchTimer += Time::Delta();
    if (_CameraSwitchTimer > CameraSwitchDuration) {
        SetIndicatorVisibility(true);
        _CameraSwitchTimer = 0;
        _ToggleIndicators = false;
    }
}
