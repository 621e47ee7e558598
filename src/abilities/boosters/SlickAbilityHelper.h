#pragma once

#include "engine/scene/Component.h"

class Collider;
class SlickAbility;

/// A patch of oil.
class SlickAbilityHelper : public Component {
    COMPONENT(SlickAbilityHelper, Component)

public:
    /// Uses the patch up.
    void CloseSlick();

    Ref<SlickAbility> slickAbility;

private:
    void OnWake() override;

    void HandleStageCompleted() { Destroy(GetObject()); }

    Ref<Collider> trigger;
};
