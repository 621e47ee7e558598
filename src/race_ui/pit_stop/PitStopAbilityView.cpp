/*
 * Rebuilds the bar from StageController::PlayerBoosterIds whenever it is enabled, one slot under
 * each parent in order. PitStopPanel later asks GetSlot where a chosen booster should fly.
 */
#include "race_ui/pit_stop/PitStopAbilityView.h"

#include "core/profile/PlayerBoosterData.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "race/stage/StageController.h"
#include "race_ui/pit_stop/PitStopAbilitySlot.h"

REFLECT(PitStopAbilityView, FIELDS(pitStopAbilitySlotPrefab, slotParents))

void PitStopAbilityView::OnEnable()
{
    // The list is emptied before the new slots are added, as its size picks the next parent.
    for (const Ref<PitStopAbilitySlot>& slot : std::exchange(slots, {}))
        Destroy(slot->GetObject());
    const auto& boosters = GameData::AllAbilities();
    // An id with no matching booster is skipped and leaves no gap: the next one found takes that
    // place.
    for (const std::string& id : StageController::PlayerBoosterIds)
        if (const auto booster = std::ranges::find(boosters, id, &BoosterPreset::AbilityId); booster != boosters.end())
            AddSlot(*booster, slots.size());
}

void PitStopAbilityView::AddSlot(const std::shared_ptr<BoosterPreset>& boosterPreset, size_t index)
{
    if (index >= slotParents.size())
        return;
    const Ref<PitStopAbilitySlot> slot = slots.emplace_back(Instantiate(pitStopAbilitySlotPrefab, slotParents[index]));
    slot->SetBooster(boosterPreset, boosterPreset->GetAbilitySaveData().remainingAmount);
}

// Compares ids, so a different BoosterPreset object with the same id finds the slot too.
Ref<PitStopAbilitySlot> PitStopAbilityView::GetSlot(const BoosterPreset& boosterPreset) const
{
    for (const Ref<PitStopAbilitySlot>& slot : slots)
        if (slot->BoosterPreset->AbilityId == boosterPreset.AbilityId)
            return slot;
    return nullptr;
}
