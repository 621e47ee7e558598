#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class CarController;
class EngineSound;

/// A car's engine, tyre and crash sounds.
class CarSoundController : public Component {
    COMPONENT(CarSoundController, Component)

public:
    /// A car that is off is half as loud and crashes in silence.
    void SetCarSoundStates(bool on);
    void HandleCollisionSound(Ref<::CarController> car, const Contact& collision);

    Ref<EngineSound> engineSound;
    Ref<AudioSource> SlipSource;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    Routine SetHearingDistance();
    void UpdateSlipSound();

    float PitchOffset = 0.5f;
    float MinSlipSound = 0.15f;
    float MaxSlipForSound = 1;

    Ref<::CarController> CarController;
};
