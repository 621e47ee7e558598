#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

class PerkSlot;
struct PerkScriptableObject;

/// Lets the player pick one of some perks.
class PerkPanel : public Component {
    COMPONENT(PerkPanel, Component)

public:
    using PerkRecord = std::shared_ptr<PerkScriptableObject>;

    /// Adds a slot for each.
    void SetPerkPanel(const std::vector<PerkRecord>& perkScriptableObjects);
    void HandleSelectedPerk(Ref<PerkSlot> perkSlot);

    Event<PerkRecord> OnSelectedPerk;
    OrderedMap<Ref<PerkSlot>, PerkRecord> keyValuePairs;

private:
    Prefab<PerkSlot> perkSlotPrefab;
    Ref<Object> perkSlotsparent;
};
