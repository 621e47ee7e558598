#pragma once

#include "engine/scene/Component.h"

/// The home tab's VIP shortcut: the membership's offer, while the catalog sells one.
class VipButton : public Component {
    COMPONENT(VipButton, Component)

public:
    void OnPressed();
};
