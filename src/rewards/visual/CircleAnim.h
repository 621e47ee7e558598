#pragma once

#include "engine/scene/Component.h"

class Image;

/// A circle that fills over a second, again and again, while something is awaited.
class CircleAnim : public Component {
    COMPONENT(CircleAnim, Component)

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> circle;
};
