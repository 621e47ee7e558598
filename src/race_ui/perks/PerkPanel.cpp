/*
 * Creates a slot for each perk and remembers which record it stands for, so that a press on the
 * slot is reported as its perk through OnSelectedPerk.
 */
#include "race_ui/perks/PerkPanel.h"

#include "race_ui/pit_stop/PerkSlot.h"

REFLECT(PerkPanel, FIELDS(perkSlotPrefab, perkSlotsparent))

void PerkPanel::SetPerkPanel(const std::vector<PerkRecord>& perkScriptableObjects)
{
    for (const PerkRecord& perk : perkScriptableObjects) {
        const Ref<PerkSlot> slot = Instantiate(perkSlotPrefab, perkSlotsparent);
        slot->SetSlot(perk);
        keyValuePairs[slot] = perk;
        slot->OnPressedPerkSlot.Add(this, &PerkPanel::HandleSelectedPerk);
        // Shown last, once its perk and handler are in place.
        slot->SetActive(true);
    }
}

void PerkPanel::HandleSelectedPerk(Ref<PerkSlot> perkSlot)
{
    if (const PerkRecord* perk = keyValuePairs.Find(perkSlot))
        OnSelectedPerk.SafeInvoke(*perk);
}
