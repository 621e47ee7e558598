#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class ParticleSystem;

/// The burst and the chime of a picked-up coin. The chime climbs through a quick run of them.
class GemExplosionManager : public Component {
    COMPONENT(GemExplosionManager, Component)

public:
    void GemExplosion(Vec3 position, bool isOpponent);

    Ref<ParticleSystem> GemExplosionParticle;
    Ref<AudioSource> GemSource;
    Ref<AudioSource> GemOpponentSource;

private:
    void OnFrame() override;

    int _GemPitchIndex = 1;
    float _ResetPitchTimeElapsed = 0;
    bool _IsPitchSet = false;
};
