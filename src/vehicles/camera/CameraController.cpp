/*
 * Drives the race camera from two frame steps. The first late frame after a target is set collects
 * the speed lines, seeds the eased height and angle and places the camera; `_initialized` then
 * lets OnFrame do the chase view, its field of view, shake and speed lines. In old-style or
 * top-down view, FollowLate places the camera again after that. Both steps share the target, the
 * live distance and height and the lens, so changes to those fields affect whichever view is
 * running.
 */
#include "vehicles/camera/CameraController.h"

#include "abilities/CarAbilityController.h"
#include "core/save/C.h"
#include "core/settings/SettingsProfile.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/ParticleSystem.h"
#include "menu/widgets/ZorvathsCanvasScaler.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/stage/StageController.h"
#include "race_ui/TimeScaleController.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/physics/CarController.h"

REFLECT(CameraController,
        FIELDS(carCamera, rearCamera, clearing, ThirdPersonSettings, TopDownSettings, ShakeMultiplier,
               AbilityFovMultiplier, AbilityMaximumFov, FovChangeStartCurve, FovChangeEndCurve, OldStyle, duration),
        OPTIONAL(rainParticle, snowParticle, PortraitSettings, Portrait, LookAhead, SpeedFovScale))

namespace {

/// The third-person view reckons with a felt speed: km/h times this.
constexpr float FeltSpeedFactor = 1.3f;
constexpr float FovPerFeltSpeed = 0.075f;
constexpr float FovDegreesPerSecond = 50;
constexpr float ShakeFromSpeed = 150;
constexpr float ShakeRampStart = 100;
constexpr float ShakeRamp = 0.00025f;
constexpr float MaxShakeFactor = 0.05f;
constexpr float SpeedLinesOnAbove = 200;
constexpr float SpeedLinesOffAt = 150;

// The top-down and old-style views.
constexpr float LateFovPerKph = 0.1f;
constexpr float LateFovDegreesPerSecond = 200;
constexpr float OldStyleMaxFov = 75;
constexpr float TopDownRotationDamping = 5;

constexpr float SwoopFov = 110;
constexpr Vec3 SwoopOffset{0, 25, -10};
constexpr float SabotageRotationDamping = 20;
constexpr float IdleExtraFov = 5;
constexpr float IdleTabletFov = 50;

// A level unit vector: yaw 0 points along +z and yaw 90 along +x. Subtracting it times `distance`
// puts the camera behind that heading.
Vec3 Heading(float yaw)
{
    return {std::sin(yaw * Math::DegToRad), 0, std::cos(yaw * Math::DegToRad)};
}

Vec3 AtHeight(Vec3 point, float height)
{
    return {point.x, height, point.z};
}

} // namespace

void CameraController::OnWake()
{
    // Overwrites the stored settings before they are applied, so that later returns to
    // `ThirdPersonSettings` use the portrait values too.
    if (Portrait)
        ThirdPersonSettings = PortraitSettings;
    ThirdPerson = true;
    SetCameraSettings(ThirdPersonSettings);
    StageController::OnStageCompleted.Add(this, &CameraController::HandleStageCompleted);
}

void CameraController::HandleStageCompleted()
{
    // Drops only the request; the extra angle itself eases out over the next frames in
    // EaseAbilityFov.
    AbilityFovChange = false;
    if (CameraShaker::instance)
        CameraShaker::instance->StopShake();
    StopSpeedLines();
}

Object& CameraController::Lens() const
{
    return *carCamera->GetObject();
}

bool CameraController::TargetsPlayer() const
{
    const Ref<CarController> player = GameController::PlayerCar();
    return player && target == player->GetObject();
}

void CameraController::WidenView(bool wide)
{
    if (const Ref<CameraController> camera = Instance())
        camera->AbilityFovChange = wide;
}

void CameraController::SetNewTargetCar(Ref<Object> car)
{
    // A restart brings a new car, with its own speed lines, without an idle spell in between.
    _initialized = _initialized && target;
    // Stored only after `_initialized` has been worked out from the old target. If that one is
    // gone, the flag falls and the next late frame sets everything up again.
    target = std::move(car);
    clearing->subject = target;
    if (ThirdPerson && target)
        InitThirdPersonAngle();
}

// Copies the values into the live fields, which the front view and others then change without
// touching the stored settings. The lens angle is not set here; the frame steps ease towards it.
void CameraController::SetCameraSettings(const CameraSettings& settings)
{
    distance = settings.Distance;
    height = settings.Height;
    heightDamping = settings.HeightDamping;
    rotationDamping = settings.RotationDamping;
    ConstantFieldOfView = settings.ConstantFOV;
}

void CameraController::SetDefaultToCamera()
{
    // With the flag down and no target, both frame steps return early and leave the camera alone.
    _initialized = false;
    clearing->subject = target = nullptr;
    ResetActionSequence();
    _CarAbilitySpeedFov = 0;
    // A car that is taken away during its turbo never reports the end of it.
    AbilityFovChange = false;
    ParticleSystem::viewerVelocity = {};
    SetCameraSettings(ThirdPersonSettings);
    // A resting angle of 60 gives 65 here, while a tablet takes a fixed 50.
    carCamera->fieldOfView = ZorvathsCanvasScaler::isTablet ? IdleTabletFov : float(ConstantFieldOfView) + IdleExtraFov;
}

// Needs a target. The target's own height is ignored: with a wanted angle of 0 and a distance of
// 30, the camera starts at height 25 and 40 behind on z, of which 10 comes from the swoop offset.
void CameraController::InitThirdPersonAngle()
{
    currentRotationAngle = wantedRotationAngle;
    carCamera->fieldOfView = SwoopFov;
    Lens().SetPosition(AtHeight(target->Position(), 0) + SwoopOffset - Heading(wantedRotationAngle) * distance);
}

void CameraController::InitSabotageAngle()
{
    rotationDamping = TargetsPlayer() ? SabotageRotationDamping : ThirdPersonSettings.RotationDamping;
    InitThirdPersonAngle();
}

// Seeds the values that Follow eases. The height starts above where the lens is now, so the camera
// sinks into place, while the angle is taken straight from the target.
void CameraController::InitCameraHeight()
{
    _Height = Lens().Position().y + ThirdPersonSettings.Height;
    if (target)
        _RotationAngle = target->EulerAngles().y;
}

void CameraController::OnFrame()
{
    if (!_initialized || !target)
        return;
    const Ref<CarController> player = GameController::PlayerCar();
    // The speed comes from the player's car even when the target is another object, and is 0
    // without a player.
    const float speed = player ? player->CurrentSpeed() * C::KMHMult * FeltSpeedFactor : 0;
    ParticleSystem::viewerVelocity = player ? Heading(_RotationAngle) * player->CurrentSpeed() : Vec3{};

    // Follow comes first because it sets the position outright and would wipe out the shake added
    // below. EaseAbilityFov has to run before the wanted angle is summed, which includes its
    // result.
    Follow();
    EaseAbilityFov();
    // At 200 km/h the felt speed is 260, which adds 19.5 degrees at a scale of 1.
    const float wantedFov = _CarAbilitySpeedFov + speed * FovPerFeltSpeed * SpeedFovScale + float(ConstantFieldOfView);
    // The limit of 50 degrees a second makes the swoop visible: from 110 to a wanted 60 takes one
    // second.
    carCamera->fieldOfView = Math::MoveTowards(carCamera->fieldOfView, wantedFov, FovDegreesPerSecond * Time::Delta());
    ShakeWithSpeed(speed);
    UpdateSpeedLines(speed);
    CheckFrontCameraElapsedTime();
}

void CameraController::Follow()
{
    const Vec3 car = target->Position();
    // The step times the damping is the share of the gap closed in this frame: a damping of 3 at
    // 0.02 s closes 6 percent. A damping of 0 would never turn the camera.
    _RotationAngle = Math::LerpAngle(_RotationAngle, target->EulerAngles().y, Time::Delta() * rotationDamping);
    _Height = Math::Lerp(_Height, car.y + height, Time::Delta() * heightDamping);
    // A negative `distance`, as in the front view, puts the camera ahead of the car instead of
    // behind it.
    Lens().SetPosition(AtHeight(car - Heading(_RotationAngle) * distance, _Height));
    Lens().LookAt(car + Axis::Up * (height / 2) + Heading(_RotationAngle) * LookAhead);
}

void CameraController::EaseAbilityFov()
{
    const Curve& curve = AbilityFovChange ? FovChangeStartCurve : FovChangeEndCurve;
    // The curve gives the share of the gap to close, not a point on a timeline. It is sampled at
    // the frame time times the multiplier, so 0.02 s with a multiplier of 5 reads it at 0.1 in
    // every such frame.
    _CarAbilitySpeedFov = Math::Lerp(_CarAbilitySpeedFov, AbilityFovChange ? AbilityMaximumFov : 0,
                                     curve.Evaluate(Time::Delta() * AbilityFovMultiplier));
}

void CameraController::ShakeWithSpeed(float speed)
{
    if (speed <= ShakeFromSpeed || !SettingsProfile::IsShake())
        return;
    // The factor is 0.0125 at a felt speed of 150 and reaches its cap of 0.05 at 300. It is
    // multiplied by the speed again below, so with a multiplier of 0.1 the jolt at 300 is 1.5
    // long, and beyond that it grows only in line with the speed.
    const float factor = Math::Clamp((speed - ShakeRampStart) * ShakeRamp, 0, MaxShakeFactor);
    GetObject()->SetPosition(Position() + CameraShaker::Jolt(ShakeMultiplier * factor * speed));
}

void CameraController::UpdateSpeedLines(float speed)
{
    if (!speedLines)
        return;
    // Two thresholds keep the lines from flickering: they start above 200 and stop at 150, so at
    // 180 they stay as they were. Above 200 they also stop if the target is not the player's car.
    const bool fast = speed > SpeedLinesOnAbove;
    if (fast && TargetsPlayer()) {
        if (!speedLines->IsEmitting())
            speedLines->Play();
    } else if ((fast || speed <= SpeedLinesOffAt) && speedLines->IsEmitting()) {
        speedLines->Stop();
    }
}

void CameraController::StopSpeedLines()
{
    if (speedLines)
        Destroy(speedLines->GetObject());
}

void CameraController::OnLateFrame()
{
    if (!target)
        return;
    // Tests and sets the flag in one go, so this block runs once for each setup. InitCameraHeight
    // must precede Follow, which eases from the values it seeds.
    if (!std::exchange(_initialized, true)) {
        const Ref<CarController> player = GameController::PlayerCar();
        speedLines = player && player->CarAbilityController() ? player->CarAbilityController()->speedLines : nullptr;
        InitCameraHeight();
        // Or the first frame would look wherever the camera last pointed.
        Follow();
    }
    if (OldStyle || !ThirdPerson)
        FollowLate();
}

void CameraController::FollowLate()
{
    const Vec3 car = target->Position();
    const float trackAngle = WorldLoading::LoadingTrack ? WorldLoading::LoadingTrack->TopDownCameraAngle : 0;
    // The top-down view keeps the track's fixed angle, or 0 with no track loaded, and does not
    // turn with the car.
    wantedRotationAngle = ThirdPerson ? target->EulerAngles().y : trackAngle;
    // The frame step has just aimed the camera its own way, so this view keeps its angle apart.
    currentRotationAngle = Math::LerpAngle(currentRotationAngle, wantedRotationAngle,
                                           Time::Delta() * (ThirdPerson ? rotationDamping : TopDownRotationDamping));
    const float newHeight = Math::Lerp(Lens().Position().y, car.y + height, Time::Delta() * heightDamping);
    Lens().SetPosition(AtHeight(car - Heading(currentRotationAngle) * distance, newHeight));
    Lens().LookAt(car);

    const Ref<CarController> followed = target->GetComponent<CarController>();
    // Each km/h adds a tenth of a degree: a resting 60 at 200 km/h wants 80, which the old style
    // cuts to 75. A target that is not a car keeps the resting angle.
    const float wantedFov = float(ConstantFieldOfView) + (followed ? followed->SpeedInKPH() * LateFovPerKph : 0);
    float& fov = carCamera->fieldOfView;
    if (!OldStyle)
        fov = Math::MoveTowards(fov, wantedFov, LateFovDegreesPerSecond * Time::PhysicsStep);
    else if (!isSlowMotion)
        fov = Math::MoveTowards(fov, std::min(wantedFov, OldStyleMaxFov), LateFovDegreesPerSecond * Time::Delta());
}

void CameraController::SwitchCameraDirection(CameraViewType direction)
{
    // The flag keeps a repeated request from flipping the distance back: 30 becomes -30 once and
    // stays there.
    if (direction == CameraViewType::Front && !_isFrontView) {
        _isFrontView = true;
        distance = -distance;
    } else if (direction == CameraViewType::Rear && _isFrontView) {
        EndFrontView();
    }
}

void CameraController::CheckFrontCameraElapsedTime()
{
    if (!_isFrontView)
        return;
    elapsedTime += Time::Delta();
    if (elapsedTime >= duration)
        EndFrontView();
}

void CameraController::EndFrontView()
{
    _isFrontView = false;
    // Cleared so that the next front view gets its full `duration`.
    elapsedTime = 0;
    distance = ThirdPersonSettings.Distance;
}

void CameraController::SetWeatherConditionState(int state)
{
    const auto& race = RaceSettings::selectedLootInfo;
    const bool isWinter = race && race->CurrentTrack.key && race->CurrentTrack.key->isWinter;
    // Any state other than 0 changes nothing, and nothing here hides weather that is already
    // showing. Without a race or a track, the rain is chosen.
    if (const Ref<Object>& weather = isWinter ? snowParticle : rainParticle; weather && state == 0)
        weather->SetActive(true);
}

void CameraController::ResetActionSequence()
{
    TimeScaleController::SetTimeScale(1);
}
