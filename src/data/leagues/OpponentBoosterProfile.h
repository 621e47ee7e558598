#pragma once

#include "engine/base/Reflect.h"

/// How many opponents of a race fire their boosters with each degree of skill.
struct OpponentBoosterProfile {
    int sillyCount = 0;
    int easyCount = 0;
    int mediumCount = 0;
    int masterCount = 0;
    RECORD(OpponentBoosterProfile, sillyCount, easyCount, mediumCount, masterCount)
};
