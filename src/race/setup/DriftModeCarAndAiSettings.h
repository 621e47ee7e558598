/*
 * Forwards each request for drift tuning to GameData and keeps nothing itself. The AI settings
 * come back by reference, while the wheel and car configs are returned by value.
 */
#pragma once

#include "data/GameData.h"
#include "vehicles/physics/CarDriftConfig.h"
#include "vehicles/physics/TunedWheelColliderConfig.h"

/// The tuning of cars and drivers in a drift race.
struct DriftModeCarAndAiSettings {
    static TunedWheelColliderConfig FrontWheelsConfig() { return GameData::GetFrontWheelsConfig(); }
    static TunedWheelColliderConfig RearWheelsConfig() { return GameData::GetRearWheelsConfig(); }
    static const AiConfig& DriftAiConfig() { return GameData::GetDriftAiConfig(); }
    static ::CarDriftConfig CarDriftConfig() { return GameData::GetCarDriftConfig(); }
};
