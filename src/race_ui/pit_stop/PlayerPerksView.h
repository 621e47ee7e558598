#pragma once

#include "engine/scene/Template.h"

class PerkSlot;
struct PerkScriptableObject;

/// The row of the player's perks in the stage interface.
class PlayerPerksView : public Component {
    COMPONENT(PlayerPerksView, Component)

public:
    void AddPlayerPerkView(const std::shared_ptr<PerkScriptableObject>& perk);
    void Reset();

private:
    Prefab<PerkSlot> perkSlotPrefab;
    Ref<Object> perkSlotParent;
    std::vector<Ref<PerkSlot>> slots;
};
