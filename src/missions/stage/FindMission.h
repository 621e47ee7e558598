#pragma once

#include "missions/stage/ZorvathMissionData.h"

#include <vector>

/// The first mission of that kind; null when there is none.
template <class Kind>
const Kind* FindMission(const std::vector<std::shared_ptr<ZorvathMissionData>>& missions)
{
    for (const auto& mission : missions)
        if (const auto* match = dynamic_cast<const Kind*>(mission.get()))
            return match;
    return nullptr;
}
