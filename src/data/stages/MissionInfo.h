#pragma once

#include "engine/base/Reflect.h"

enum class CityEnumValue { Osaka, Tokyo, LA };
enum class StageConditionLight { Random, Sunrise, Daylight, Sunset, Night };
enum class TraficState { NoTrafic, Low, Medium, High };
enum class StageDifficulty { VeryEasy, Easy, Medium, Hard, VeryHard };
enum class MissionDifficulty { Light, Middle, Heavy };

/// The definition of one stage. Its goal is the first of: boss, onboarding, near misses, overtakes, position.
struct MissionInfo {
    /// The id of the boss's car.
    std::string bossId;
    bool isBossRace = false;
    bool isOnboardingFirst = false;
    bool isOnboardingSecond = false;
    /// Carried for the database's sake: the counts decide the goal.
    bool isOverTake = false;
    /// The position must be held for `missionTime` seconds.
    bool haveTime = false;
    int targetPolePosition = 0;
    int targetNearMissCount = 0;
    int targetOverTakeCount = 0;
    float missionTime = 0;
    bool dontUseOpponent = false;
    bool useBooster = false;
    bool showTimer = false;
    CityEnumValue cityEnumValue = CityEnumValue::Osaka;
    StageConditionLight lightCondition = StageConditionLight::Random;
    TraficState traficState = TraficState::NoTrafic;
    /// 0 to 3: how many boosters the opponents carry, and how well they use them.
    int opponentBoosterHardness = 0;
    /// Seconds.
    float stageTime = 0;
    /// Speed factors of an opponent far ahead of the player, and far behind.
    float modifierAtMaxDistanceAhead = 0;
    float modifierAtMaxDistanceBehind = 0;
    /// Metres between traffic cars, 20 to 100.
    float slolomDistance = 0;
    bool notCoinSpawn = false;
    StageDifficulty stageDifficulty = StageDifficulty::VeryEasy;
    bool havePitStop = false;

    RECORD(MissionInfo, bossId, isBossRace, isOnboardingFirst, isOnboardingSecond, isOverTake, haveTime,
           targetPolePosition, targetNearMissCount, targetOverTakeCount, missionTime, dontUseOpponent, useBooster,
           showTimer, cityEnumValue, lightCondition, traficState, opponentBoosterHardness, stageTime,
           modifierAtMaxDistanceAhead, modifierAtMaxDistanceBehind, slolomDistance, notCoinSpawn, stageDifficulty,
           havePitStop)
};
