/*
 * Shows one carried booster with its uses left, and sells more for an ad. SetBooster comes first,
 * since the other methods read the booster's id. A watched ad leads to Refill, which saves the new
 * amount and then lets CountUp bring the label up to it.
 */
#include "race_ui/pit_stop/PitStopAbilitySlot.h"

#include "core/profile/PlayerProfile.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"

REFLECT(PitStopAbilitySlot, FIELDS(AbilityImage, AbilityAmountText, AbilityAddedAmountText, AdsButton),
        HANDLERS(HandlePressedAdButton))

namespace {

constexpr int UsesPerAd = 3;
constexpr float CountDelay = 1;
constexpr float CountSeconds = 1;

} // namespace

void PitStopAbilitySlot::SetBooster(std::shared_ptr<::BoosterPreset> booster, int amount)
{
    BoosterPreset = std::move(booster);
    AbilityImage->SetSprite(BoosterPreset->abilitySprite);
    SetBoosterAmount(amount);
}

void PitStopAbilitySlot::SetBoosterAmount(int amount)
{
    boosterAmount = amount;
    AbilityAmountText->SetText(std::to_string(amount));
    AbilityAmountText->SetColor(amount > 0 ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    // The button needs both: no uses left, and an ad refill still to spend.
    AdsButton->SetActive(amount <= 0 && BoosterRemainingAdAmount() > 0);
}

// A booster without an entry has no refills.
int PitStopAbilitySlot::BoosterRemainingAdAmount() const
{
    const auto& refills = StageController::PitStopBoosterRemainingAdDatas;
    const auto entry = refills.find(BoosterPreset->AbilityId);
    return entry == refills.end() ? 0 : entry->second;
}

void PitStopAbilitySlot::HandlePressedAdButton()
{
    GamePlayUi::Instance()->WatchAdThen(this, [this] { Refill(); });
}

// The record and the refill count change before the animation, because SetBoosterAmount reads the
// refill count again at each step.
void PitStopAbilitySlot::Refill()
{
    PlayerBoosterData record = BoosterPreset->GetAbilitySaveData();
    record.remainingAmount += UsesPerAd;
    PlayerProfile::SavePlayerAbilityData(record, true);
    StageController::PitStopBoosterRemainingAdDatas[BoosterPreset->AbilityId] = BoosterRemainingAdAmount() - 1;
    StartRoutine(CountUp(UsesPerAd));
}

Routine PitStopAbilitySlot::CountUp(int added)
{
    AdsButton->SetActive(false);
    AbilityAddedAmountText->SetText(fmt::format("+{}", added));
    AbilityAddedAmountText->SetActive(true);
    co_await Seconds(CountDelay);
    // Read after the delay, so the count starts from the amount shown at that moment.
    const int from = boosterAmount;
    co_await Tween::Float(this, 0, float(added), CountSeconds, [this, from](float counted) {
        // Rounding up shows whole uses: from 0, a counted 0.2 gives 1, 1.4 gives 2 and 3 gives 3.
        // A step of exactly 0 is skipped, since an amount of 0 could bring the ad button back.
        if (counted > 0)
            SetBoosterAmount(from + int(std::ceil(counted)));
    });
    AbilityAddedAmountText->SetActive(false);
}
