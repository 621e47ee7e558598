#pragma once

#include "engine/ui/RectLayout.h"

/// Cuts what is beneath its object to the object's upright rectangle, for drawing and for presses.
class Mask final : public Component {
    COMPONENT(Mask, Component)
public:
    Insets padding;
};
