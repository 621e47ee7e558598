/*
 * Carries out the player's choice in PitStopPanel. A pressed card goes through BeginFlight, which
 * greys out all cards and sets AnimationSlot on the chosen one; a routine then flies it to its
 * target, and the matching selection event fires last. Both booster and health choices leave a
 * value in CarHealth::PlayerPitStopHealth.
 */
#include "data/boosters/BoosterPreset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/pit_stop/PerkSlot.h"
#include "race_ui/pit_stop/PitStopAbilitySlot.h"
#include "race_ui/pit_stop/PitStopAbilityView.h"
#include "race_ui/pit_stop/PitStopPanel.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/physics/CarController.h"

namespace {

// Ad refills that come with a newly taken booster.
constexpr int AdRefills = 3;
/// Shares of the car's full health.
constexpr float Refill = 0.25f;
constexpr float DoubleRefill = 0.5f;

constexpr float GrowSeconds = 0.8f;
constexpr float FlightSeconds = 0.5f;
// Used twice: for the bar's rise and for the wait after it.
constexpr float FillSeconds = 1;

const CarHealth& PlayerHealth()
{
    return *GameController::PlayerCar()->_carHealth;
}

// Returns a reference into the list, valid while the list is unchanged. A slot that is not in it
// is a caller's mistake and throws.
template <class Value>
const Value& ValueOf(const PairList<Ref<PerkSlot>, Value>& pairs, Ref<PerkSlot> slot)
{
    for (const auto& pair : pairs)
        if (pair.key == slot)
            return pair.value;
    throw std::invalid_argument("the slot is not of this kind");
}

} // namespace

void PitStopPanel::HandlePressedPerkSlot(Ref<PerkSlot> slot)
{
    TakeBooster(slot);
    // The routine outlives this call, so it takes its own share of the booster.
    StartRoutine(FlyBooster(slot->boosterPreset));
}

void PitStopPanel::HandlePressedCountableBooster(Ref<PerkSlot> slot)
{
    TakeBooster(slot);
    StartRoutine(FlyCountableBooster(slot->boosterPreset, ValueOf(countablePair, slot)));
}

void PitStopPanel::HandlePressedHealtSlot(Ref<PerkSlot> slot)
{
    StartRoutine(FlyHealth(slot, Refill));
}

void PitStopPanel::OnPressed2XHealtButton(Ref<PerkSlot> slot)
{
    // An ad would buy nothing.
    if (PlayerHealth().Fraction() >= 1)
        return HandlePressedHealtSlot(slot);
    GamePlayUi::Instance()->WatchAdThen(this, [this, slot] {
        slot->DoubleHealthText->SetActive(true);
        StartRoutine(FlyHealth(slot, DoubleRefill));
    });
}

// A booster heals nothing, so the health kept is the car's present one.
void PitStopPanel::TakeBooster(Ref<PerkSlot> slot)
{
    CarHealth::PlayerPitStopHealth = PlayerHealth().Health();
    BeginFlight(slot, slot->boosterPreset->AbilityName, slot->boosterPreset->abilitySprite);
}

void PitStopPanel::BeginFlight(Ref<PerkSlot> slot, const std::string& description, std::shared_ptr<Sprite> picture)
{
    // Comes before DeactivateTouch is switched on, since the tutorial's pending call would switch
    // it off.
    EndTutorial();
    DeactivateTouch->SetActive(true);
    for (const Ref<PerkSlot>& each : perkSlots)
        each->Deactivate();
    SlotDescription->SetText(description);
    SlotImage->SetSprite(std::move(picture));
    AnimationSlot->SetPosition(slot->Position());
}

Routine PitStopPanel::FlyTo(Ref<Object> target)
{
    co_await Tween::Scale(AnimationSlot, 1.5f, GrowSeconds);
    // The move is not awaited; the shrink beside it lasts equally long and is. With the growth
    // before them a flight takes 1.3 s.
    Tween::Move(AnimationSlot, RectOf(target)->WorldCenter(), FlightSeconds).SetEase(Ease::Linear);
    co_await Tween::Scale(AnimationSlot, 0.1f, FlightSeconds).SetEase(Ease::Linear);
    AnimationSlot->SetLocalScale(0);
}

Routine PitStopPanel::FlyBooster(Preset booster)
{
    co_await FlyTo(PitStopAbilityView->GetObject());
    StageController::PlayerBoosterIds.push_back(booster->AbilityId);
    // emplace leaves an existing entry alone, so a booster with 1 refill left does not go back to
    // 3.
    StageController::PitStopBoosterRemainingAdDatas.emplace(booster->AbilityId, AdRefills);
    OnSelected.SafeInvoke(booster);
}

Routine PitStopPanel::FlyCountableBooster(Preset booster, int added)
{
    // Without a slot in the bar the picture flies to the bar itself and no count runs, but the
    // event still fires.
    const Ref<PitStopAbilitySlot> carried = PitStopAbilityView->GetSlot(*booster);
    co_await FlyTo(carried ? carried->GetObject() : PitStopAbilityView->GetObject());
    if (carried)
        co_await carried->CountUp(added);
    OnSelectedCountableBooster.SafeInvoke(booster, added);
}

// At full health this only says so: no card is greyed out and no event fires, so the player can
// still choose something else.
Routine PitStopPanel::FlyHealth(Ref<PerkSlot> slot, float multiplier)
{
    if (PlayerHealth().Fraction() >= 1) {
        co_await SayHealthIsFull();
        co_return;
    }
    const float fullHealth = PlayerHealth().DefaultHealth();
    const float before = PlayerHealth().Fraction();
    // With full health 200 and 120 left, a share of 0.25 gives 170 and the bar rises from 0.6 to
    // 0.85. A share of 0.5 would give 220 and is held at 200.
    const float health = Math::Clamp(PlayerHealth().Health() + fullHealth * multiplier, 0, fullHealth);
    BeginFlight(slot, fmt::format("%{} HEALTH", int(multiplier * 100)), slot->perkImage->GetSprite());
    co_await FlyTo(HealthProgressPanel);

    CarHealth::PlayerPitStopHealth = health;
    // The added bar jumps to the final value at once, and the current one then climbs up to it.
    HealthProgressFillAdded->SetFillAmount(health / fullHealth);
    HealthProgressFillAdded->SetActive(true);
    co_await Tween::Float(this, before, health / fullHealth, FillSeconds, [this](float fill) {
        HealthProgressFillCurrent->SetFillAmount(fill);
        HealthProgressFillCurrent->SetColor(CarHealthManager::GetHealthColor(fill));
        ShowHealthPercentage(fill);
    }).SetEase(Ease::Linear);
    co_await Seconds(FillSeconds);
    HealthProgressFillAdded->SetActive(false);
    OnHealthSelected.SafeInvoke(ValueOf(keyValuePairsForHealt, slot));
}

// Takes 2 seconds in all: a wait of 0.5, growth of 0.5 and 1 to read.
Routine PitStopPanel::SayHealthIsFull()
{
    DeactivateTouch->SetActive(true);
    co_await Tween::Scale(HealthFullText, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    co_await Seconds(1);
    HealthFullText->SetLocalScale(0);
    DeactivateTouch->SetActive(false);
}
