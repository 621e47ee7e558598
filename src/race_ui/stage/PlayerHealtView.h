#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The player's health bar, which the car's health writes to.
class PlayerHealtView : public Component {
    COMPONENT(PlayerHealtView, Component)

public:
    Ref<Image> fillImage;
    Ref<Label> HealthPercentage;
};
