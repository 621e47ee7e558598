/*
 * Holds the driving values of computer drivers, with defaults that stand until a record or code
 * replaces them.
 */
#pragma once

#include "engine/base/Reflect.h"

/// How computer drivers follow their lane. Speeds are in km/h, offsets in metres.
struct AiConfig {
    float MaxSpeed = 160;
    float MinSpeed = 30;
    float AccelSensitivity = 1;
    float BrakeSensitivity = 1;
    float ReverceWaitTime = 2;
    float ReverceTime = 2;
    float BetweenReverceTimeForReset = 6;
    float OffsetToFirstTargetPoint = 5;
    // The sign matters: this factor is negative by default, while the one for the second point is
    // positive.
    float SpeedFactorToFirstTargetPoint = -0.7f;
    float OffsetToSecondTargetPoint = 11;
    float SpeedFactorToSecondTargetPoint = 0.6f;
    /// Degrees.
    float LookAngleSppedFactor = 30;
    /// Per second.
    float SetSteerAngleSensitivity = 5;

    // The names must match the members above letter for letter, odd spellings included, so a
    // rename has to be made in both places.
    RECORD(AiConfig, MaxSpeed, MinSpeed, AccelSensitivity, BrakeSensitivity, ReverceWaitTime, ReverceTime,
           BetweenReverceTimeForReset, OffsetToFirstTargetPoint, SpeedFactorToFirstTargetPoint,
           OffsetToSecondTargetPoint, SpeedFactorToSecondTargetPoint, LookAngleSppedFactor, SetSteerAngleSensitivity)
};
