#pragma once

#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"

/// The leader first. Cars that are level keep their order.
inline RaceEntity::Records OrderedByDistance(RaceEntity::Records records)
{
    std::ranges::stable_sort(records, std::greater{},
                             [](const auto& record) { return record->PositioningCar->GetSafeResetDistance(); });
    return records;
}
