#pragma once

#include <string>

/// The player's way through the stage game. It stays on the device.
class LevelProfile {
public:
    /// At least 1.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    /// Golden cups towards the next boss race.
    static int CupCount();
    static void SetCupCount(int count);
    /// One of RaceView::allBossIds.
    static std::string NextBeatBoss();
    static void SetNextBeatBoss(const std::string& bossId);
};
