#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class ParticleSystem;

/// The sound and the flame's colours of a car's turbo and, for the player, its kick to the camera. Whoever runs the
/// turbo shows and hides the flame.
class TurboVisualManager : public Component {
    COMPONENT(TurboVisualManager, Component)

public:
    /// A perfect launch swaps the flame's two colours.
    void StartTurboSound(bool isPerfect);
    void CloseTurboSound();

    Ref<AudioSource> turboLoop;
    Ref<AudioSource> turboStart;
    Ref<ParticleSystem> turboParticle;
    Ref<ParticleSystem> turboFlameParticle;
    Color TurboDefaultColor;
    Color TurboPerfectColor;
    bool IsPlayerCar = false;
};
