#pragma once

#include "engine/scene/Component.h"

class SlickAbility;

/// A patch of oil.
class SlickAbilityHelper : public Component {
    COMPONENT(SlickAbilityHelper, Component)

public:
    void CloseSlick();

    Ref<SlickAbility> slickAbility;
};
