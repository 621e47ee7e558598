#pragma once

#include "engine/base/Reflect.h"

enum class DriveType { AWD, FWD, RWD };

/// A car's engine, gearbox and brakes. Angles are degrees and torques newton metres.
struct CarConfig {
    float MaxSteerAngle = 25;
    ::DriveType DriveType = ::DriveType::RWD;
    bool AutomaticGearBox = true;
    /// Of the whole car at level 1. A race replaces it in its own copy of the car.
    float MaxMotorTorque = 100;
    /// The torque factor by thousands of rpm.
    Curve MotorTorqueFromRpmCurve;
    float MaxRPM = 7000;
    float MinRPM = 700;
    /// The limiter cuts in here, and for `CutOffTime` seconds pulls the engine `CutOffOffsetRPM` lower.
    float CutOffRPM = 6800;
    float CutOffOffsetRPM = 500;
    float CutOffTime = 0.1f;
    float RpmToNextGear = 6500;
    float RpmToPrevGear = 4500;
    float MaxForwardSlipToBlockChangeGear = 0.5f;
    /// Per second.
    float RpmEngineToRpmWheelsLerpSpeed = 15;
    /// First gear first.
    std::vector<float> GearsRatio;
    float MainRatio = 0;
    float ReversGearRatio = 0;
    /// For each wheel.
    float MaxBrakeTorque = 1000;
    /// Above this many km/h, each wheel on braking ground takes `BrakingSpeedOneWheelTime` m/s off every second.
    float TargetSpeedIfBrakingGround = 20;
    float BrakingSpeedOneWheelTime = 2;

    RECORD(CarConfig, MaxSteerAngle, DriveType, AutomaticGearBox, MaxMotorTorque, MotorTorqueFromRpmCurve, MaxRPM,
           MinRPM, CutOffRPM, CutOffOffsetRPM, CutOffTime, RpmToNextGear, RpmToPrevGear,
           MaxForwardSlipToBlockChangeGear, RpmEngineToRpmWheelsLerpSpeed, GearsRatio, MainRatio, ReversGearRatio,
           MaxBrakeTorque, TargetSpeedIfBrakingGround, BrakingSpeedOneWheelTime)
};
