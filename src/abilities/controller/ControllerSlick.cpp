/*
 * Lays slick patches on the road and takes rear grip from the cars they catch. The ordinary use
 * keeps its patch in slickParticle until its time is up, while the special one lays a loose patch
 * with a lifetime of its own. A hit comes in through ExposeSlickAbility, which asks the gate and
 * then runs the skid on the hit car's controller. isUsingSlick is also read from other cars, where
 * it holds back ShouldUseSlick.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/SlickAbility.h"
#include "abilities/boosters/SlickAbilityHelper.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/PerkBonus.h"
#include "engine/physics/Physics.h"
#include "race/entity/PositioningCar.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

void CarAbilityController::SlickMode(Ref<SlickAbility> slick)
{
    Restart(slickRun, SlickCoroutine(slick));
}

Routine CarAbilityController::SlickCoroutine(Ref<SlickAbility> slick)
{
    slick->OnBoosterStartUsed.SafeInvoke(slick);
    isUsingSlick = true;
    // A use cut short by the next never reaches its own clean-up, so its patch is removed here
    // before the reference is overwritten.
    if (slickParticle)
        Destroy(slickParticle->GetObject());
    slickParticle = LayPatch(slick, std::nullopt);
    // The user's perks are told twice, and as if their car had been hit, which is meant.
    TellPerksExposed(*slick);
    const float longer = PerkBonus::Largest(perks, &Perk::GetMoreTimePercentage, *slick).Use();
    // Kept on the booster because the victims' skid adds it too. A share of 0.5 on 10 seconds
    // makes the patch last 15.
    slick->extraPerkTime = longer * slick->durationAtPlayer;
    TellPerksExposed(*slick);

    co_await Seconds(slick->durationAtPlayer + slick->extraPerkTime);
    OnSlickAbilityFinish.SafeInvoke();
    if (slickParticle)
        Destroy(slickParticle->GetObject());
    isUsingSlick = false;
    slick->OnBoosterStopUsed.SafeInvoke(slick);
}

void CarAbilityController::ImplementSpecialSlick(Ref<SlickAbility> slick)
{
    constexpr float GetawaySeconds = 1;
    const float laneX = CarController->DriftAIControlComponent->TargetPoint.x;
    const Ref<Object> patch = LayPatch(slick, laneX)->GetObject();
    Destroy(patch, slick->durationAtPlayer);
    // This patch catches the car that laid it too, but not before that car has had time to drive off it.
    Physics::IgnoreCollision(*patch, *CarController->GetObject());
    // A patch with a lifetime under one second is gone by now, hence the test inside.
    CallAfter(GetawaySeconds, [this, patch] {
        if (patch)
            Physics::IgnoreCollision(*patch, *CarController->GetObject(), false);
    });
}

Ref<SlickAbilityHelper> CarAbilityController::LayPatch(Ref<SlickAbility> slick, std::optional<float> x)
{
    constexpr float Lift = 0.3f;
    OnSlickAbilityStart.SafeInvoke();
    const std::optional<Vec3> road = RoadBeneath();
    // Without road beneath, the patch goes to the car's "Back" place, with no lift. A given `x`
    // replaces that one coordinate and leaves height and z alone.
    Vec3 place = road ? *road + Axis::Up * Lift : PlaceOf("Back");
    place.x = x.value_or(place.x);
    const Ref<SlickAbilityHelper> patch = Instantiate(slickPrefab, {place, {}});
    patch->slickAbility = slick;
    return patch;
}

bool CarAbilityController::ShouldUseSlick() const
{
    constexpr float ReachAhead = 70;
    constexpr float ReachBehind = 120;
    const float own = CarController->PositioningCar()->GetSafeResetDistance();
    bool isFollowed = false;
    for (const Ref<::CarController>& rival : Rivals()) {
        // Positive means the rival is ahead. From 500, a rival at 540 with a slick in use forbids
        // another, even if a follower was already found. One at 400 counts as following, but one
        // at 380 is exactly 120 behind and does not.
        const float lead = rival->PositioningCar()->GetSafeResetDistance() - own;
        if (lead > 0 && lead < ReachAhead && rival->CarAbilityController()->isUsingSlick)
            return false;
        isFollowed = isFollowed || (lead < 0 && lead > -ReachBehind);
    }
    return isFollowed;
}

void CarAbilityController::ExposeSlickAbility(Ref<SlickAbility> slick)
{
    using enum EmojiType;
    // Unlike a sleep hit, this one gets no answer from a shield and spares a car that is already
    // skidding.
    if (!slick || !AcceptsHit(*slick, {.shieldAnswers = false, .sparesSkidding = true}))
        return;
    Restart(slickSuffered, ExposeSlickAbilityCoroutine(slick));
    BoosterFeedback::ShowEmoji(CarController, 4, {{Cry, 3}, {Annoyed, 1}});
    BoosterFeedback::ShowEmoji(slick->Car(), 7, {{Sunglass, 3}, {Blinking, 1}, {Laugh, 2}});
    if (slick->CarAbilityController->IsPlayer())
        BoosterFeedback::CheerTrap();
}

Routine CarAbilityController::ExposeSlickAbilityCoroutine(Ref<SlickAbility> slick)
{
    constexpr float OilyStiffness = 0.5f;
    RegisterHit(*slick);
    sliceActive = true;
    ShowMark(stunParticleForSlick);
    CarController->SetRearSidewaysStiffness(OilyStiffness);
    // The skid is timed by the opponent's duration, whereas sleep uses the player's.
    co_await Seconds(slick->durationAtOpponent + slick->extraPerkTime);
    SetNormalSlick();
}

void CarAbilityController::SetNormalSlick()
{
    slickSuffered.Stop();
    // No earlier grip is remembered: it returns to the constant for the kind of driver.
    CarController->SetRearSidewaysStiffness(IsPlayer() ? ::CarController::MaxRearWheelSidewaysStiffness
                                                       : ::CarController::NPCCarHandlingStiffness);
    stunParticleForSlick->SetActive(false);
    sliceActive = false;
}
