/*
 * Serves a scene's effects from pools and plays the celebrations for upgrades, purchases and
 * paint. Hit particles are all made at the start, tyre trails are made whenever none is free, and
 * crash sounds are made on demand up to a limit. Trails and crash sounds come back through delayed
 * calls, once a trail has faded or a clip's time is over. ReleaseSpares then empties those two
 * pools, but leaves the hit particles alone.
 */
#include "vehicles/effects/FXController.h"

#include "core/util/Collections.h"
#include "core/util/SetActiveIfBound.h"
#include "data/B.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "race/spawn/SpawnPoint.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/effects/GemExplosionManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(FXController,
        FIELDS(AsphaltSmokeParticles, CarExplosionParticle, UpgradeParticle, BuyParticle, PaintParticle,
               confettiParticle, CarExplosionSource, UpgradeSource, BuySource, GhostMaterial, GhostResetMaterial),
        FIELDS(hitParticlePrefab, hitPoolParent, TrailRef, TrailsHolder, AudioSourceRef, SoundsHolder,
               GemExplosionManager, MaxAudioSources, MinTimeBetweenSounds, hitParticleCount),
        OPTIONAL(RainTrailParticles, GroundSmokeParticles))

using CollectionExtensionMethos::SecureDeque;

namespace {

constexpr int CarLayer = 6;
constexpr float CrashPitchSpread = 0.3f;
constexpr float MaxCrashVolume = 0.3f;

struct CameraPunch {
    float degrees;
    float seconds;
};
constexpr CameraPunch UpgradePunch{0.5f, 0.3f};
constexpr CameraPunch BuyPunch{5, 0.2f};
constexpr int PunchVibrato = 100;
constexpr float PunchElasticity = 10;

void PlayOnShownCar(const Ref<ParticleSystem>& effect)
{
    if (!effect)
        return;
    // Without a shown car the effect plays wherever it already stands.
    if (const Ref<SpawnPoint> layout = SpawnPoint::Instance(); layout && layout->spawnedCar)
        effect->GetObject()->SetPosition(layout->spawnedCar->Position());
    effect->Play();
}

// Sound and particles are each optional, and without a camera rig the shake is left out.
void Celebrate(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound, CameraPunch punch)
{
    PlayOnShownCar(effect);
    if (sound)
        sound->Play();
    const Ref<CameraController> rig = CameraController::Instance();
    if (!rig)
        return;
    const Ref<Object> lens = rig->carCamera->GetObject();
    // The punch has the same strength on all three axes.
    Tween::PunchRotation(lens, Vec3{punch.degrees}, punch.seconds, PunchVibrato, PunchElasticity)
        .OnComplete(lens, [lens] {
            // Sets the lens to the layout's starting view, so that nothing of the shake is left in
            // its rotation.
            if (const Ref<SpawnPoint> layout = SpawnPoint::Instance())
                lens->SetRotation(layout->initialCameraPoint->GetObject()->Rotation());
        });
}

} // namespace

void FXController::AwakeSingleton()
{
    // The bound trail and sound source serve as templates for copies, so they are hidden
    // themselves.
    SetActiveIfBound(TrailRef, false);
    SetActiveIfBound(AudioSourceRef, false);
}

void FXController::OnStart()
{
    CurrentAsphaltParticle = AsphaltSmokeParticles;
    SetActiveIfBound(CurrentAsphaltParticle, false);
    // Without a prefab the pool stays empty. Adding each copy through the pool's own method also
    // hides it.
    for (int i = 0; hitParticlePrefab && i < hitParticleCount; ++i)
        AddHitParticleToPoll(Instantiate(hitParticlePrefab, hitPoolParent));
}

// The car is put on the waiting list only after its sound has started. When no source is free it
// is not listed, and its next contact may still be heard.
void FXController::PlayCollisionSound(Ref<CarController> car, const Contact& collision)
{
    if (!AudioSourceRef || !car || !collision.object || !car->CarIsVisible() ||
        Lists::Contains(InPlayingCollissionCars, car))
        return;
    const Ref<AudioSource> source = TakeAudioSource();
    if (!source)
        return;

    const SoundSettings& sounds = B::SoundSettings();
    auto clip = sounds.GetAudioClipCollision(collision.object->Layer());
    // A layer that has no clip of its own sounds like a crash with a car.
    if (!clip)
        clip = sounds.GetAudioClipCollision(CarLayer);
    // Volume grows with the speed of impact up to a ceiling: with a multiplier of 0.05, an impact
    // at 4 gives 0.2, while one at 10 gives 0.5 and is cut to 0.3.
    const float volume = glm::length(collision.relativeVelocity) * sounds.CollisionSoundMultiplier();
    source->GetObject()->SetPosition(collision.point);
    source->SetClip(clip);
    source->SetPitch(1 + Random::Sounds().Range(-CrashPitchSpread, CrashPitchSpread));
    source->SetVolume(std::min(volume, MaxCrashVolume));
    source->Play();
    // Without a clip the wait is 0, so the source is still handed back and not lost to the pool.
    CallAfter(clip ? clip->Length() : 0, [this, source] { FreeAudioSources.push(source); });

    InPlayingCollissionCars.push_back(car);
    // All wait equally long, so the first in is the first out, even when the car is gone by then.
    CallAfter(MinTimeBetweenSounds, [this] { InPlayingCollissionCars.erase(InPlayingCollissionCars.begin()); });
}

Ref<AudioSource> FXController::TakeAudioSource()
{
    if (Ref<AudioSource> source = SecureDeque(FreeAudioSources))
        return source;
    // SourceCount covers playing and waiting sources alike, so the limit holds for all that exist
    // and not just for those in use.
    if (SourceCount >= MaxAudioSources) {
        Log::Warning("No free SoundSources");
        return nullptr;
    }
    ++SourceCount;
    const Ref<AudioSource> source = Instantiate(AudioSourceRef, SoundsHolder);
    // The template was hidden at wake-up, so its copy has to be switched on.
    source->SetActive(true);
    return source;
}

Ref<ParticleSystem> FXController::GetHitParticleFromPool()
{
    return SecureDeque(hitPool);
}

void FXController::AddHitParticleToPoll(Ref<ParticleSystem> hit)
{
    // Hidden and brought back under the pool's parent, so that it no longer hangs on whatever it
    // was attached to.
    hit->SetActive(false);
    hit->GetObject()->SetParent(hitPoolParent);
    hitPool.push(std::move(hit));
}

Ref<TrailRenderer> FXController::GetTrail(Vec3 startPosition)
{
    if (!TrailRef)
        return nullptr;
    Ref<TrailRenderer> trail = SecureDeque(FreeTrails);
    if (!trail)
        trail = Instantiate(TrailRef, TrailsHolder);
    // Moved before it is cleared, so that no streak is drawn from the place of its last use to the
    // new one.
    trail->GetObject()->SetPosition(startPosition);
    trail->SetActive(true);
    trail->Clear();
    return trail;
}

void FXController::SetFreeTrail(Ref<TrailRenderer> trail)
{
    // Leaves its user at once, but joins the free queue only after its fade time. Queued earlier,
    // it could be handed out and cleared while its marks were still visible.
    trail->GetObject()->SetParent(TrailsHolder);
    CallAfter(trail->time, [this, trail] {
        trail->Clear();
        trail->SetActive(false);
        FreeTrails.push(trail);
    });
}

// Touches only what is queued. A trail still fading or a sound still playing joins its queue later
// and stays.
void FXController::ReleaseSpares()
{
    // The pools would otherwise keep the size of the busiest moment of any race so far.
    for (; !FreeTrails.empty(); FreeTrails.pop())
        if (const Ref<TrailRenderer>& trail = FreeTrails.front())
            Destroy(trail->GetObject());
    for (; !FreeAudioSources.empty(); FreeAudioSources.pop()) {
        if (const Ref<AudioSource>& source = FreeAudioSources.front()) {
            Destroy(source->GetObject());
            // Gives the place back under MaxAudioSources; otherwise TakeAudioSource would refuse
            // new sources after a few races.
            --SourceCount;
        }
    }
}

void FXController::PlayUpgradeEffects()
{
    Celebrate(UpgradeParticle, UpgradeSource, UpgradePunch);
}

void FXController::PlayBuyEffects()
{
    Celebrate(BuyParticle, BuySource, BuyPunch);
}

void FXController::PlayPaintEffects(Color paintColor)
{
    // The colour is set before the effect starts, so that its first particles already have it.
    if (PaintParticle)
        PaintParticle->startColor = paintColor;
    PlayOnShownCar(PaintParticle);
}
