#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class ParticleSystem;

/// One pipe's kinds of flame. Every pipe of a car lists the same kinds in the same order.
struct ExhaustVFXContainer {
    std::vector<Ref<ParticleSystem>> _exhaustVFX;
    RECORD(ExhaustVFXContainer, _exhaustVFX)
};

/// Pops and spits fire at about every second up-shift of the car above it.
class ExhaustBackfireManager : public Component {
    COMPONENT(ExhaustBackfireManager, Component)

public:
    void BackFireAction();

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<AudioSource> source;
    std::vector<std::shared_ptr<AudioClip>> backfireClips;
    std::vector<ExhaustVFXContainer> exhaustEffect;
};
