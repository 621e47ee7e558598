#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// Hills and towers too far away to come nearer. While one is enabled, the sky shows its picture on the horizon.
class Skyline : public Component {
    COMPONENT(Skyline, Component)
public:
    /// Of the one enabled last; null when there is none.
    static const Sprite* Shown();

    /// Eight times as wide as high. It spans the half circle ahead, with +z in its middle, and is mirrored behind.
    /// What is painted a warm yellow shines after dark.
    std::shared_ptr<Sprite> picture;

private:
    void OnEnable() override;
    void OnDisable() override;
};
