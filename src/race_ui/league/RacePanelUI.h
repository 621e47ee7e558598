#pragma once

#include "engine/scene/Component.h"

/// The league race's panel of standings.
class RacePanelUI : public Component {
    COMPONENT(RacePanelUI, Component)

public:
    /// Perks have no indicators over the cars.
    void SetPerkIndicators() {}
};
