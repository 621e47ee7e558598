/*
 * Adds a slot under the shared parent for every perk passed in and remembers it, so that a reset
 * destroys those slots and leaves the list empty.
 */
#include "race_ui/pit_stop/PlayerPerksView.h"

#include "race_ui/pit_stop/PerkSlot.h"

REFLECT(PlayerPerksView, FIELDS(perkSlotPrefab, perkSlotParent))

void PlayerPerksView::AddPlayerPerkView(const std::shared_ptr<PerkScriptableObject>& perk)
{
    const Ref<PerkSlot> slot = slots.emplace_back(Instantiate(perkSlotPrefab, perkSlotParent));
    slot->SetPlayerPerkSlot(perk);
    slot->SetActive(true);
}

void PlayerPerksView::Reset()
{
    for (const Ref<PerkSlot>& slot : std::exchange(slots, {}))
        Destroy(slot->GetObject());
}
