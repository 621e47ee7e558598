#include "vehicles/effects/TyreEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/physics/CarController.h"

REFLECT(TyreEffects, FIELDS(smoke, forwardSlip, sidewaysSlip))

namespace {

constexpr size_t FirstRearWheel = 2;
/// Metres above the road, clear of its markings.
constexpr float MarkLift = 0.04f;
/// Slip is a share of the speed, so it means nothing on a car that hardly moves.
constexpr float SlowestSkid = 1.5f;
/// The tyres grip too well to spin, so up to this many metres a second a hard pull counts as a burnout.
constexpr float LaunchSpeed = 14;
constexpr float LaunchSlip = 0.04f;

void Release(Ref<TrailRenderer>& mark)
{
    if (const Ref<FXController> effects = FXController::Existing(); effects && mark)
        effects->SetFreeTrail(mark);
    mark = nullptr;
}

} // namespace

void TyreEffects::OnWake()
{
    car = GetComponentInParent<CarController>();
}

void TyreEffects::OnDisable()
{
    for (Ref<TrailRenderer>& mark : marks)
        Release(mark);
}

bool TyreEffects::Slips(const Wheel& wheel) const
{
    const float speed = car->CurrentSpeed();
    const float spinLimit = speed < LaunchSpeed ? LaunchSlip : forwardSlip;
    return (wheel.CurrentForwardSleep > spinLimit || wheel.CurrentSidewaysSleep > sidewaysSlip) &&
           speed > SlowestSkid && car->CarIsVisible();
}

void TyreEffects::OnLateFrame()
{
    for (size_t side = 0; car && side < marks.size(); ++side) {
        const Wheel& wheel = car->Wheels()[FirstRearWheel + side];
        ParticleSystem& puffs = *smoke.at(side);
        if (Slips(wheel)) {
            puffs.Play();
            LeaveMark(marks[side], wheel);
        } else if (puffs.IsEmitting()) {
            puffs.Stop();
            Release(marks[side]);
        }
    }
}

void TyreEffects::LeaveMark(Ref<TrailRenderer>& mark, const Wheel& wheel)
{
    // The contact point is that of the last physics step; the drawn wheel lies between two steps.
    const Vec3 hub = wheel.WheelCollider->Position();
    const Vec3 ground{hub.x, wheel.Hit.point.y + MarkLift, hub.z};
    if (mark)
        mark->GetObject()->SetPosition(ground);
    else if (const Ref<FXController> effects = FXController::Existing())
        mark = effects->GetTrail(ground);
}
