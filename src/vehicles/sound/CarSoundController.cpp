/*
 * Drives a car's engine sound and tyre squeal from its CarController each frame, and passes
 * crashes on to the effects controller. OnWake looks up the controller, and OnFrame does nothing
 * without one. The engine's masterVolume doubles as the on/off state: SetCarSoundStates writes it
 * and HandleCollisionSound reads it back.
 */
#include "vehicles/sound/CarSoundController.h"

#include "data/B.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "race/flow/GameController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarSoundController, FIELDS(engineSound, SlipSource, PitchOffset, MinSlipSound, MaxSlipForSound))

namespace {

constexpr float OnVolume = 0.2f;
constexpr float OffVolume = 0.1f;
constexpr float PlayerHearingDistance = 50;
constexpr float OpponentHearingDistance = 20;
constexpr float LowestSlipPitch = 0.75f;

} // namespace

void CarSoundController::OnWake()
{
    CarController = GetComponentInParent<::CarController>();
}

void CarSoundController::OnStart()
{
    StartRoutine(SetHearingDistance());
}

Routine CarSoundController::SetHearingDistance()
{
    // The question of who drives this car is put off until the player's car exists.
    co_await Until([] { return bool(GameController::PlayerCar()); });
    engineSound->maxDistance = CarController->IsDrivenByPlayer() ? PlayerHearingDistance : OpponentHearingDistance;
}

void CarSoundController::SetCarSoundStates(bool on)
{
    if (const Ref<AudioListener> listener = engineSound->GetComponent<AudioListener>())
        listener->SetEnabled(on);
    engineSound->masterVolume = on ? OnVolume : OffVolume;
}

void CarSoundController::HandleCollisionSound(Ref<::CarController> car, const Contact& collision)
{
    const Ref<FXController> effects = FXController::Existing();
    // The exact float comparison works because SetCarSoundStates assigns this same constant; a
    // different volume counts as off.
    if (effects && engineSound->IsActiveAndEnabled() && engineSound->masterVolume == OnVolume)
        effects->PlayCollisionSound(car, collision);
}

void CarSoundController::OnFrame()
{
    if (!CarController)
        return;
    EngineSound& engine = *engineSound;
    engine.carCurrentSpeed = CarController->CurrentSpeed();
    engine.maxRPMLimit = CarController->GetMaxRPM();
    engine.engineCurrentRPM = CarController->EngineRPM();
    // With an offset of 0.5, half the maximum RPM gives 0.5 + 0.5 = 1, and full RPM gives 1.5.
    engine.pitchMultiplier = engine.engineCurrentRPM / engine.maxRPMLimit + PitchOffset;
    UpdateSlipSound();
}

void CarSoundController::UpdateSlipSound()
{
    // Sound runs on the real clock, so a skid frozen by a pause would squeal on.
    const float slip = GameController::InPause() ? 0 : CarController->CurrentMaxSlip();
    if (slip <= MinSlipSound) {
        if (SlipSource->IsPlaying())
            SlipSource->Stop();
        return;
    }
    // The collider is that of the wheel's last contact, kept while in the air; where there is
    // none, the asphalt clip is used.
    const Ref<Collider>& ground =
        CarController->Wheels()[size_t(CarController->CurrentMaxSlipWheelIndex())].Hit.collider;
    const bool loose = ground && B::LayerSettings().BrakingGroundMask().Has(ground->GetObject()->Layer());
    SlipSource->SetClip(loose ? B::SoundSettings().GroundSlip() : B::SoundSettings().AsphaltSlip());
    if (!SlipSource->IsPlaying())
        SlipSource->Play();
    // With a maximum of 1, a slip of 0.3 plays at volume 0.3 and pitch 0.75, and a slip of 0.9 at
    // 0.9 for both.
    const float strength = slip / MaxSlipForSound;
    SlipSource->SetVolume(strength);
    SlipSource->SetPitch(Math::Clamp(strength, LowestSlipPitch, 1));
}
