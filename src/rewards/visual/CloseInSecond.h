#pragma once

#include "engine/scene/Component.h"

/// Hides its object 3 s after each time it is shown.
class CloseInSecond : public Component {
    COMPONENT(CloseInSecond, Component)

private:
    void OnEnable() override;
};
