#pragma once

#include "engine/base/Reflect.h"

/// A wheel's settings as a designer gives them: spring, damper and friction run from 0 to 1.
struct TunedWheelColliderConfig {
    /// Without it only the two frictions count.
    bool IsFullConfig = false;
    float Mass = 0;
    float Radius = 0;
    float WheelDampingRate = 0;
    float SuspensionDistance = 0;
    float ForceAppPointDistance = 0;
    Vec3 Center;
    float Spring = 0;
    float Damper = 0;
    float TargetPoint = 0;
    float ForwardFriction = 0;
    float SidewaysFriction = 0;

    RECORD(TunedWheelColliderConfig, IsFullConfig, Mass, Radius, WheelDampingRate, SuspensionDistance,
           ForceAppPointDistance, Center, Spring, Damper, TargetPoint, ForwardFriction, SidewaysFriction)
};
