#pragma once

#include "engine/base/Reflect.h"

enum class HealthType { Player, Opponent, Enemy, MiniBoss, Boss };

struct HealthConfig {
    ::HealthType HealthType = ::HealthType::Player;
    /// Before the manager's factor.
    int HealthValue = 0;
    /// Whether the car gets a health display.
    bool IsVisible = false;
    RECORD(HealthConfig, HealthType, HealthValue, IsVisible)
};
