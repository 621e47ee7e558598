/*
 * Decides whether a hit counts and supplies the parts from which the boosters build their effects.
 * A booster's Expose method first asks AcceptsHit on the victim, then calls RegisterHit, tells the
 * perks and applies damage. The state it reads, such as inBeam, shieldOpen and inRageNotExpose, is
 * set by the beam, shield and rage routines. The searches for cars in reach serve both the attacks
 * and the opponents' decisions to use a booster.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/AbilityCircleDrawer.h"
#include "abilities/boosters/Booster.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/PerkBonus.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/physics/CarController.h"

// Who can be hit, who is in reach, and the steps that all hits share.

void CarAbilityController::ExposableAndUsage()
{
    nonExposeable = true;
    OnExposedStateChanged.SafeInvoke(true);
}

void CarAbilityController::ActivateExposableAndUsage()
{
    nonExposeable = false;
    OnExposedStateChanged.SafeInvoke(false);
}

void CarAbilityController::CancelExposeAndAbility()
{
    OnCancelUsage.SafeInvoke();
    ExposableAndUsage();
}

// Ends the lasting effects of earlier hits. Rage passes true and so also loses a running turbo,
// while a shield passes false and keeps it.
void CarAbilityController::CancelAllExposed(bool cancelTurbo)
{
    SetNormalSlick();
    SetNormalSleep();
    SetNormalSabotage();
    if (cancelTurbo)
        StopAndDisableTurbo();
}

// The order of the checks matters. Beam and rage refuse before a perk is asked; a ghost is refused
// before or after the perks, depending on the rule, and Ghost::Hit lets it be hit. The shield
// comes after the perks, so a hit that a perk has stopped does not set off the shield's effect and
// emoji.
bool CarAbilityController::AcceptsHit(const Booster& booster, const ExposureRules& rules)
{
    using enum ExposureRules::Ghost;
    const bool isGhost = CarController->CarTransparentMaker && CarController->CarTransparentMaker->IsTransparent();
    if (inBeam || inRageNotExpose || (isGhost && rules.ghost == SafeBeforePerks))
        return false;
    if (std::ranges::any_of(perks, [&](const Ref<Perk>& perk) { return perk->CheckImminue(booster); }))
        return false;
    if (isGhost && rules.ghost == SafeAfterPerks)
        return false;
    if (shieldOpen) {
        if (rules.shieldAnswers) {
            BoosterFeedback::Replay(shieldBlockParticle);
            BoosterFeedback::ShowEmoji(CarController, 5, {{EmojiType::Sunglass, 4}});
        }
        return false;
    }
    if (sliceActive && rules.sparesSkidding)
        return false;
    if (nonExposeable && rules.sparesNonExposable) {
        if (rules.nonExposableNote)
            Log::Debug("{}", rules.nonExposableNote);
        return false;
    }
    return true;
}

// Runs on the victim, which gains the rage, while the combo point goes to the car that owns the
// booster.
void CarAbilityController::RegisterHit(const Booster& booster)
{
    constexpr float RageForHit = 50;
    if (booster.IsPerk)
        OnExposedOtherCarPerk.SafeInvoke(booster.BelongToPerk);
    AddRage(RageForHit);
    booster.CarAbilityController->AddAreaOfEffectScore(1);
}

void CarAbilityController::ShowMark(const Ref<Object>& mark) const
{
    mark->SetPosition(PlaceOf("Root"));
    BoosterFeedback::Replay(mark);
}

void CarAbilityController::TakeDamage(const Booster& booster)
{
    constexpr float PlayerShare = 0.5f;
    // The player takes half: a booster with 30 damage costs an opponent 30 and the player 15. A
    // car without health is left alone.
    if (const Ref<CarHealth> health = CarController->_carHealth)
        health->SetDamage(booster.healtDamage * (IsPlayer() ? PlayerShare : 1), booster.Car());
}

void CarAbilityController::TellPerksUsed(const Booster& booster)
{
    for (const Ref<Perk>& perk : perks)
        perk->AfterUsedTriggerBooster(booster);
}

void CarAbilityController::TellPerksExposed(const Booster& booster)
{
    for (const Ref<Perk>& perk : perks)
        perk->AfterExposedTriggerBooster(booster);
}

namespace {

// Leaves out empty entries, the excepted car and inactive cars. The limit itself counts as within
// range.
bool IsWithin(const Ref<CarController>& car, Vec3 center, float range, const Ref<CarController>& except)
{
    return car && car != except && car->GetObject()->IsActiveInHierarchy() &&
           glm::distance(car->Position(), center) <= range;
}

} // namespace

CarAbilityController::Cars CarAbilityController::CarsWithin(Vec3 center, float range,
                                                            const Ref<::CarController>& except)
{
    Cars found;
    for (const Ref<::CarController>& car : GameController::AllCars())
        if (IsWithin(car, center, range, except))
            found.push_back(car);
    return found;
}

CarAbilityController::Cars CarAbilityController::RivalsWithin(float range) const
{
    return CarsWithin(CarController->Position(), range, CarController);
}

bool CarAbilityController::IsRivalCloserThan(float distance) const
{
    // Asked by every opponent in every frame, so without a list.
    const float range = std::nextafter(distance, 0.0f);
    return std::ranges::any_of(GameController::AllCars(), [&](const Ref<::CarController>& car) {
        return IsWithin(car, CarController->Position(), range, CarController);
    });
}

// Picks the least progress among the cars that pass the filter. That means the nearest one only
// when the filter admits just cars ahead, as the missile's and the sabotage's do with their
// minimum lead. Returns null when none qualifies.
Ref<CarController> CarAbilityController::NearestTarget(const std::function<bool(::CarController&)>& inRange) const
{
    Ref<::CarController> nearest;
    for (const Ref<::CarController>& car : Rivals())
        if (inRange(*car) && car->CarAbilityController()->CanBeTargeted() &&
            (!nearest || car->PositioningCar()->ProgressDistance < nearest->PositioningCar()->ProgressDistance))
            nearest = car;
    return nearest;
}

bool CarAbilityController::IsFront(const Object& origin, const Object& target)
{
    constexpr float HalfAngle = 40;
    // The cone is 40 degrees to each side. A target 10 metres ahead and 5 to the side lies at
    // about 27 degrees and counts; one 10 ahead and 10 to the side lies at 45 and does not.
    return Math::Angle(origin.Forward(), target.Position() - origin.Position()) < HalfAngle;
}

void CarAbilityController::ShowRange(AbilityCircleDrawer& drawer, const Booster& booster)
{
    const float share = PerkBonus::Largest(perks, &Perk::GetMoreRadiusPercentage, booster).share;
    drawer.SetActive(true);
    drawer.ExposeDraw(booster.abilityEffectDistance * (1 + share));
    drawer.DrawCircle(drawer.distance / 2);
}
