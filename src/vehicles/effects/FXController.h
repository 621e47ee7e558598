#pragma once

#include "core/singleton/Singleton.h"

class CarController;
class Material;
class ParticleSystem;

/// A scene's shared effects, crash sounds and ghost materials.
class FXController : public Singleton<FXController> {
    COMPONENT(FXController, Singleton<FXController>)

public:
    void PlayCollisionSound(Ref<CarController> car, const Contact& collision);
    Ref<ParticleSystem> GetHitParticleFromPool();
    void AddHitParticleToPoll(Ref<ParticleSystem> hit);

    Ref<ParticleSystem> CurrentAsphaltParticle;
    std::shared_ptr<Material> GhostMaterial;
    std::shared_ptr<Material> GhostResetMaterial;

private:
    void AwakeSingleton() override {}
};
