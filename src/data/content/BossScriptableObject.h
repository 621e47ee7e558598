#pragma once

#include "data/SplitRecord.h"
#include "engine/assets/Assets.h"

class Sprite;
struct CarPreset;
struct SpechScriptableObject;

struct BossInfoData {
    std::string from;
    std::string age;
    std::string personality;
    RECORD(BossInfoData, from, age, personality)
};

struct BossPusNotificationMessage {
    std::string title;
    std::string text;
    RECORD(BossPusNotificationMessage, title, text)
};

/// A boss, or the guide, who has no car.
struct BossScriptableObject : Asset {
    std::shared_ptr<CarPreset> bossCar;
    std::vector<std::string> bossDefaultBoosters;
    std::string bossName;
    int bossTrophy = 0;
    std::shared_ptr<Sprite> bossSprite;
    std::shared_ptr<Sprite> headSprite;
    std::string bossFlag;
    int bossRaceDiamondAmount = 0;
    BossInfoData bossInfoData;
    /// Said when the boss wins, and when the boss loses.
    std::shared_ptr<SpechScriptableObject> bossWinSpech;
    std::shared_ptr<SpechScriptableObject> bossLoseSpech;
    BossPusNotificationMessage message;
    /// Copied into the statistics of the boss's race car.
    bool useQueue = false;

    DECLARE_RECORD(BossScriptableObject)
};
