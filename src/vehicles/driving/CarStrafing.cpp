/*
 * Turns finger travel into lane steps, and contacts made during a lane change into a shove. Swipe
 * detection goes from idle to detecting to cooldown, and a travel inside the band ends in Swipe,
 * which moves the lane held by the car's DriftAIControl. Contacts arrive separately:
 * OnContactEnter pushes the other car, moves its lane as well and leaves shake, debris and sound
 * to ShowSlam.
 */
#include "vehicles/driving/CarStrafing.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "race/entity/PositioningCar.h"
#include "race/tricks/OverTakeControl.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/driving/DrivingTypeControl.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(CarStrafing, OPTIONAL(CarHitDebrisFX))

namespace {

/// Metres a second.
constexpr float SlowestSlamSpeed = 15;
constexpr float SlamImpulse = 8000;
/// Camera shake for each metre a second of the blow.
constexpr float SlamShake = 0.015f;
constexpr float ShakeSeconds = 0.15f;

} // namespace

void CarStrafing::OnWake()
{
    car = GetComponent<CarController>();
}

void CarStrafing::Swipe(bool isleft)
{
    DriftAIControl& driver = *car->DriftAIControlComponent;
    driver.SetAssignedLaneType(driver.assignedLaneType() + (isleft ? 1 : -1));
    (isleft ? StrafeLeft : StrafeRight).SafeInvoke();
}

void CarStrafing::OnFrame()
{
    const Ref<DrivingTypeControl>& control = DrivingTypeControl::Instance;
    const bool swipesSteer = control && control->DriveType == DrivingTypeControl::DrivingType::Swipe;
    // The cooldown is advanced before the check below, so the frame that ends it can already begin
    // a new swipe.
    if (swipesSteer && _swipeCooldownActive) {
        _swipeElapsed += Time::RealDelta();
        _swipeCooldownActive = _swipeElapsed < SwipeCooldown;
    }
    if (swipesSteer && !_swipeCooldownActive)
        TrackSwipe();
    else
        _detectingSwipes = false;
}

void CarStrafing::TrackSwipe()
{
    if (Input::PointerPressed() && !_detectingSwipes) {
        _swipeInputStart = Input::PointerPosition();
        _detectingSwipes = true;
    }
    _detectingSwipes = _detectingSwipes && Input::PointerHeld();
    if (!_detectingSwipes)
        return;

    // A flick that jumps over the whole band in one frame is ignored, which is meant.
    const float travel = Input::PointerPosition().x - _swipeInputStart.x;
    // Measured from where the press began, so a slow drag adds up over several frames. On a screen
    // 1000 pixels wide, a travel of -40 gives 0.04, inside the band of 0.025 to 0.1, and steps one
    // lane to the left.
    const float share = std::abs(travel) / float(Display::Width());
    if (share < SwipeMinPixelDiffRatio || share > SwipeMaxPixelDiffRatio)
        return;
    // Ends this drag: a held finger gives one lane step, and the next needs a new press.
    _detectingSwipes = false;
    _swipeCooldownActive = true;
    _swipeElapsed = 0;
    Swipe(travel <= 0);
}

void CarStrafing::OnContactEnter(const Contact& contact)
{
    if (contact.object->Tag() != CarController::CarTag || !car->OverTakeController ||
        !car->OverTakeController->laneChanging)
        return;
    Log::Debug("strafe swipe hit the car");
    const Ref<DriftAIControl> victim = contact.object->GetComponent<DriftAIControl>();
    if (car->CurrentSpeed() < SlowestSlamSpeed || !victim)
        return;

    contact.body->AddForce(-contact.normal * SlamImpulse, ForceMode::Impulse);
    // The lane must change along with the push, or the victim's driver would steer back to its old
    // line. A normal.x of 0.8 pushes towards negative x and rounds to lane +1, which lies on that
    // side; 0.4 rounds to 0 and keeps the lane.
    victim->SetAssignedLaneType(victim->assignedLaneType() + int(std::lround(contact.normal.x)));
    ShowSlam(contact, victim->Car);
}

void CarStrafing::ShowSlam(const Contact& contact, const Ref<CarController>& other)
{
    // After the finish the shake and haptics stop, while debris and sound go on.
    if (!car->PositioningCar()->IsFinished()) {
        CameraShaker::ShakeIfAny(glm::length(contact.relativeVelocity) * SlamShake, ShakeSeconds);
        HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
    }
    if (CarHitDebrisFX) {
        CarHitDebrisFX->GetObject()->SetPose(contact.point, Math::LookRotation(contact.normal));
        CarHitDebrisFX->Play();
    }
    if (const Ref<FXController> effects = FXController::Existing())
        effects->PlayCollisionSound(other, contact);
}
