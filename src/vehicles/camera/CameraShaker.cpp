/*
 * Runs one timed shake at a time by adding a random offset to the position in each late frame.
 * Shake stores the settings, and a new call replaces a running one.
 */
#include "vehicles/camera/CameraShaker.h"

#include "core/settings/SettingsProfile.h"
#include "engine/base/Random.h"

REFLECT(CameraShaker, FIELDS(DefaultCurve), ORDER(10))

void CameraShaker::OnWake()
{
    if (instance)
        Destroy(GetObject());
    else
        instance = this;
}

void CameraShaker::ShakeIfAny(float amount, float duration, const Curve& curve)
{
    if (instance)
        instance->Shake(amount, duration, curve);
}

Vec3 CameraShaker::Jolt(float length)
{
    // The direction is random but the length is exact. It follows the time scale, so a scale of 0
    // gives no jolt.
    return Math::Normalized(Random::Looks().InsideUnitSphere()) * (length * Time::Scale());
}

void CameraShaker::Shake(float amount, float duration, const Curve& curve)
{
    // A duration of 0 must not pass, as OnLateFrame divides by it.
    if (duration <= 0 || !SettingsProfile::IsShake())
        return;
    _elapsed = 0;
    shakeDuration = duration;
    shakeAmount = amount;
    _curve = curve.Keys().empty() ? DefaultCurve : curve;
    _shaking = true;
}

void CameraShaker::OnLateFrame()
{
    if (!_shaking)
        return;
    _elapsed += Time::Delta();
    GetObject()->SetPosition(Position() + Jolt(shakeAmount * _curve.Evaluate(_elapsed / shakeDuration)));
    _shaking = _elapsed <= shakeDuration;
}
