#pragma once

#include "engine/scene/Component.h"

class CarAbilityController;
class Collider;
class SlickAbility;

/// A patch of oil.
class SlickAbilityHelper : public Component {
    COMPONENT(SlickAbilityHelper, Component)

public:
    /// Uses the patch up.
    void CloseSlick();

    Ref<::CarAbilityController> CarAbilityController;
    Ref<SlickAbility> slickAbility;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleStageCompleted() { Destroy(GetObject()); }
    Routine Vanish();

    Ref<Collider> trigger;
};
