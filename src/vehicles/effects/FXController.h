#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Template.h"

#include <queue>

class AudioSource;
class CarController;
class GemExplosionManager;
class Material;
class ParticleSystem;
class TrailRenderer;

/// A scene's shared effects, crash sounds and ghost materials. One made on demand has none of them and stays quiet.
class FXController : public Singleton<FXController> {
    COMPONENT(FXController, Singleton<FXController>)

public:
    /// At most one for each car in MinTimeBetweenSounds, and none for a car that is out of sight.
    void PlayCollisionSound(Ref<CarController> car, const Contact& collision);

    /// Hidden; empty when all are in use.
    Ref<ParticleSystem> GetHitParticleFromPool();
    void AddHitParticleToPoll(Ref<ParticleSystem> hit);
    Ref<TrailRenderer> GetTrail(Vec3 startPosition);
    /// The trail stays where it is until it has faded.
    void SetFreeTrail(Ref<TrailRenderer> trail);
    /// Destroys the tyre marks and crash sounds that wait unused, which the next race makes again as it needs them.
    void ReleaseSpares();

    void PlayUpgradeEffects();
    void PlayBuyEffects();
    void PlayPaintEffects(Color paintColor);

    const Ref<ParticleSystem>& GetConfettiParticle() const { return confettiParticle; }
    const Ref<ParticleSystem>& GetAspahaltParticles() const { return AsphaltSmokeParticles; }
    const Ref<ParticleSystem>& GetRainTrailParticles() const { return RainTrailParticles; }
    const Ref<ParticleSystem>& GetGroundParticles() const { return GroundSmokeParticles; }

    Ref<ParticleSystem> CurrentAsphaltParticle;
    Ref<ParticleSystem> CarExplosionParticle;
    Ref<AudioSource> CarExplosionSource;
    std::shared_ptr<Material> GhostMaterial;
    std::shared_ptr<Material> GhostResetMaterial;
    Ref<::GemExplosionManager> GemExplosionManager;

private:
    void AwakeSingleton() override;
    void OnStart() override;
    Ref<AudioSource> TakeAudioSource();

    Ref<ParticleSystem> AsphaltSmokeParticles;
    Ref<ParticleSystem> RainTrailParticles;
    Ref<ParticleSystem> GroundSmokeParticles;
    Ref<ParticleSystem> UpgradeParticle;
    Ref<ParticleSystem> BuyParticle;
    Ref<ParticleSystem> PaintParticle;
    Ref<ParticleSystem> confettiParticle;
    Ref<AudioSource> UpgradeSource;
    Ref<AudioSource> BuySource;
    Prefab<ParticleSystem> hitParticlePrefab;
    Ref<Object> hitPoolParent;
    Ref<TrailRenderer> TrailRef;
    Ref<Object> TrailsHolder;
    Ref<AudioSource> AudioSourceRef;
    Ref<Object> SoundsHolder;
    int MaxAudioSources = 10;
    float MinTimeBetweenSounds = 1;
    int hitParticleCount = 100;

    std::queue<Ref<ParticleSystem>> hitPool;
    std::queue<Ref<TrailRenderer>> FreeTrails;
    std::queue<Ref<AudioSource>> FreeAudioSources;
    int SourceCount = 0;
    std::vector<Ref<CarController>> InPlayingCollissionCars;
};
