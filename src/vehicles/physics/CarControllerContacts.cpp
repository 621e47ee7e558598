#include "abilities/CarAbilityController.h"
#include "abilities/boosters/ShockmineHelper.h"
#include "abilities/boosters/SlickAbilityHelper.h"
#include "engine/render/ParticleSystem.h"
#include "race/entity/PositioningCar.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

namespace {

/// Camera shake for each metre a second of the blow.
constexpr float SceneryShake = 0.0025f;
constexpr float CarShake = 0.01f;
constexpr float ShakeSeconds = 0.15f;
constexpr float HitEffectSeconds = 1;
/// A car that lies more than this many degrees off the nose and off the tail is alongside.
constexpr float SideContactAngle = 20;

} // namespace

void CarController::OnContactEnter(const Contact& contact)
{
    CollisionAction.SafeInvoke(this, contact);
    ShowHit(contact.point);

    const Ref<Object> other = contact.object->Root();
    const bool isCar = other->Tag() == CarTag;
    JoltPlayer(glm::length(contact.relativeVelocity) * (isCar ? CarShake : SceneryShake));
    if (!isCar)
        return;
    OnCrashedOtherCarWithImpulse.SafeInvoke(glm::length(contact.impulse));
    OnCrashedOtherCar.SafeInvoke();

    // The player's side contacts with race cars are slams, which CarStrafing handles.
    const float bearing = Math::Angle(GetObject()->Forward(), contact.object->Position() - Position());
    const bool alongside = bearing >= SideContactAngle && bearing <= 180 - SideContactAngle;
    if (!(alongside && IsDrivenByPlayer() && !other->GetComponent<DummyCar>()))
        OnCrashedOtherCarCollision.SafeInvoke(contact);
}

// The effects controller takes the spark back, because the car may be stopped or gone by then.
void CarController::ShowHit(Vec3 point)
{
    const Ref<FXController> effects = FXController::Existing();
    if (!effects)
        return;
    const auto spark = effects->GetHitParticleFromPool();
    if (!spark)
        return;
    spark->GetObject()->SetParent(nullptr);
    spark->GetObject()->SetPosition(point);
    spark->SetActive(true);
    effects->CallAfter(HitEffectSeconds, [effects, spark] { effects->AddHitParticleToPoll(spark); });
}

void CarController::JoltPlayer(float amount)
{
    if (!FeelsBlows())
        return;
    CameraShaker::ShakeIfAny(amount, ShakeSeconds);
    HapticsManager::TriggerHaptics(HapticsManager::LightImpact);
}

void CarController::OnTriggerEnter(Collider& other)
{
    if (!abilities || abilities->shieldOpen || (CarTransparentMaker && CarTransparentMaker->IsTransparent()))
        return;
    const std::string& tag = other.GetObject()->Tag();
    if (tag == "SlickParticle")
        EnterSlick(other);
    else if (tag == "Bomb")
        other.GetComponent<ShockmineHelper>()->TouchedBy(this);
}

void CarController::EnterSlick(Collider& patch)
{
    const Ref<SlickAbilityHelper> slick = patch.GetComponent<SlickAbilityHelper>();
    if (abilities->slickParticle && slick == abilities->slickParticle->GetComponent<SlickAbilityHelper>())
        return;
    slick->CloseSlick();
    abilities->ExposeSlickAbility(slick->slickAbility);
}
