#pragma once

#include "engine/scene/Component.h"

/// A stack of tyres that cars push around. Some seconds after it has been knocked from its place it freezes, and
/// blocks nothing any more.
class TireBarrier : public Component {
    COMPONENT(TireBarrier, Component)

private:
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void Freeze();

    float TimeToDisablePhysics = 5;

    /// Where the first car found it. It is local, because its road part is moved from place to place.
    std::optional<Vec3> _originalPosition;
    /// Empty until it has left that place.
    std::optional<float> _timerElapsed;
};
