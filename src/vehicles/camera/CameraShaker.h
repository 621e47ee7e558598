#pragma once

#include "engine/scene/Component.h"

/// Shakes the race camera, after the chase camera has placed it.
class CameraShaker : public Component {
    COMPONENT(CameraShaker, Component)

public:
    /// Empty in a scene without one.
    inline static Ref<CameraShaker> instance;

    /// Shake() on the scene's shaker; nothing in a scene without one.
    static void ShakeIfAny(float amount, float duration, const Curve& curve = {});

    /// Replaces a running shake. The amount is in metres, and the curve scales it over 0..1; an empty one means
    /// `DefaultCurve`. Does nothing while the player has shaking switched off.
    void Shake(float amount, float duration, const Curve& curve = {});
    /// As strongly as the last one.
    void ShakeAgain(float duration) { Shake(shakeAmount, duration); }
    void StopShake() { _shaking = false; }

    /// A step of that length in a random direction, shorter in slow motion.
    static Vec3 Jolt(float length);

private:
    void OnWake() override;
    void OnLateFrame() override;

    Curve DefaultCurve;
    Curve _curve;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float _elapsed = 0;
    bool _shaking = false;
};
