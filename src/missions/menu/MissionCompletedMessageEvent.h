#pragma once

#include "menu/notifications/MessageEvent.h"
#include "missions/menu/MissionData.h"

#include <vector>

struct MissionCompletedMessageEvent : MessageEvent {
    explicit MissionCompletedMessageEvent(std::vector<MissionData> missions) : missionDatas(std::move(missions)) {}

    /// The missions that a race moved, as they stood before it.
    std::vector<MissionData> missionDatas;

    MESSAGE_KIND
};
