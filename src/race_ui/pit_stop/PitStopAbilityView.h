#pragma once

#include "engine/scene/Template.h"

class PitStopAbilitySlot;
struct BoosterPreset;

/// The pit stop's bar of the boosters that the player takes into the stage. It fills itself when it is shown.
class PitStopAbilityView : public Component {
    COMPONENT(PitStopAbilityView, Component)

public:
    /// A booster for which the bar has no place is left out.
    void AddSlot(const std::shared_ptr<BoosterPreset>& boosterPreset, size_t index);
    /// Empty for a booster that is not in the bar.
    Ref<PitStopAbilitySlot> GetSlot(const BoosterPreset& boosterPreset) const;

private:
    void OnEnable() override;

    Prefab<PitStopAbilitySlot> pitStopAbilitySlotPrefab;
    std::vector<Ref<Object>> slotParents;
    std::vector<Ref<PitStopAbilitySlot>> slots;
};
