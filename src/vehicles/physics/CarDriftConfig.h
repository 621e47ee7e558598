#pragma once

#include "engine/base/Reflect.h"

/// How a car steers and how it is helped out of a slide. Speeds are km/h and angles degrees.
struct CarDriftConfig {
    /// The lock shrinks in proportion to speed, between the two multipliers.
    bool EnableSteerAngleMultiplier = true;
    float MinSteerAngleMultiplier = 0.05f;
    float MaxSteerAngleMultiplier = 1;
    float MaxSpeedForMinAngleMultiplier = 250;
    /// Per second.
    float SteerAngleChangeSpeed = 1;
    float MinSpeedForSteerHelp = 20;
    /// The yaw help while steering towards the slide, and otherwise.
    float OppositeAngularVelocityHelpPower = 0.1f;
    float PositiveAngularVelocityHelpPower = 0.1f;
    /// What counts as a full slide.
    float MaxAngularVelocityHelpAngle = 90;
    /// The highest yaw rate in a full slide and without one, in radians a second.
    float AngularVelucityInMaxAngle = 0.5f;
    float AngularVelucityInMinAngle = 4;
    /// Of the rear tyres.
    float HandBrakeForwardStiffness = 0.5f;
    float HandBrakeSidewaysStiffness = 0.5f;

    RECORD(CarDriftConfig, EnableSteerAngleMultiplier, MinSteerAngleMultiplier, MaxSteerAngleMultiplier,
           MaxSpeedForMinAngleMultiplier, SteerAngleChangeSpeed, MinSpeedForSteerHelp, OppositeAngularVelocityHelpPower,
           PositiveAngularVelocityHelpPower, MaxAngularVelocityHelpAngle, AngularVelucityInMaxAngle,
           AngularVelucityInMinAngle, HandBrakeForwardStiffness, HandBrakeSidewaysStiffness)
};
