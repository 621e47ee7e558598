#pragma once

#include "engine/scene/Component.h"

#include <string>

/// A button of the menu that opens the showroom on one car, alone in its car list, returning to the race set-up.
class LockedCarGarageButton : public Component {
    COMPONENT(LockedCarGarageButton, Component)

public:
    void OnPressedLockedCarSelectPopup();

    std::string carId;
};
