#pragma once

#include "data/SplitRecord.h"
#include "engine/assets/Assets.h"

class Sprite;

/// The side of the speech bubble.
enum class SpechDirection { Left, Right };

/// One line of a speech.
struct SpechData {
    std::string speech;
    std::shared_ptr<Sprite> spechSprite;
    /// Seconds that the line stays.
    float timeToWait = 0;
    SpechDirection spechDirection = SpechDirection::Left;

    DECLARE_RECORD(SpechData)
};

struct SpechScriptableObject : Asset {
    std::vector<SpechData> spechDatas;
    RECORD(SpechScriptableObject, spechDatas)
};

/// What the guide may say after a race.
struct RuzoveAllSpeeches : Asset {
    std::vector<std::shared_ptr<SpechScriptableObject>> playerWinRuzoveSpeechs;
    std::vector<std::shared_ptr<SpechScriptableObject>> playerLoseRuzoveSpeechs;
    RECORD(RuzoveAllSpeeches, playerWinRuzoveSpeechs, playerLoseRuzoveSpeechs)
};

/// Something that the guide says once.
struct RuzoveNotificationScriptableObject : Asset {
    std::string notificationId;
    std::vector<SpechData> notificationSpeeches;
    RECORD(RuzoveNotificationScriptableObject, notificationId, notificationSpeeches)
};
