#pragma once

#include "engine/scene/Template.h"

class CarController;
class ParticleSystem;

/// An oil slick on the road of the scripted first race, waiting for one car: the car that runs onto it slides, and the
/// slick turns into the spray under it.
class TutorialSlick : public Component {
    COMPONENT(TutorialSlick, Component)

public:
    static constexpr float Range = 4;
    /// Metres above the car at which the spray starts.
    static constexpr float EffectHeight = 3;

    Ref<CarController> TargetCarController;
    Prefab<ParticleSystem> particle;

private:
    void OnStart() override;
    void OnFrame() override;
};
