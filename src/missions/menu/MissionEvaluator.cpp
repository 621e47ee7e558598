/*
 * Turns one race's tracked deeds into progress for one mission: the mission's type picks which
 * deeds count, and their number is added to the stored count.
 */
#include "missions/menu/MissionEvaluator.h"

#include "core/util/Numbers.h"
#include "missions/menu/MissionData.h"
#include "missions/menu/MissionTrackedData.h"

#include <algorithm>
#include <numeric>

namespace {

int BoosterUses(const MissionData& mission, const MissionTrackedData& tracked)
{
    int uses = 0;
    // UseAllBooster sums the uses of every booster, while UseBooster sums only the entries with
    // the mission's own id.
    for (const TrackedBoooster& booster : tracked.boosterUsed)
        if (mission.MissionType == MissionType::UseAllBooster || booster.boosterId == mission.boostedId)
            uses += booster.usedCount;
    return uses;
}

int Progress(const MissionData& mission, const MissionTrackedData& tracked)
{
    const int races = std::reduce(tracked.raceCount.begin(), tracked.raceCount.end());
    // With a finishPole of 3, the places 1, 3 and 5 give two wins.
    const int wins =
        int(std::ranges::count_if(tracked.finishPole, [&](int place) { return place <= mission.finishPole; }));
    const bool rightCar = tracked.usedCar == mission.carId;

    switch (mission.MissionType) {
    case MissionType::Race: return races;
    case MissionType::RaceWithCar: return rightCar ? races : 0;
    case MissionType::WinWithTargetPole: return wins;
    case MissionType::WinWithCar: return rightCar ? wins : 0;
    case MissionType::UseBooster:
    case MissionType::UseAllBooster: return BoosterUses(mission, tracked);
    }
    return 0;
}

} // namespace

void MissionEvaluator::PassCompletedValues(MissionData& mission, const MissionTrackedData& tracked)
{
    const int count = MathExtentions::SaturatingAdd(mission.missionCompletedCount, Progress(mission, tracked));
    // With 4 of 5 done and 3 more, the sum 7 is cut to 5. Taking the maximum with 0 last means
    // that even a negative target gives 0.
    mission.missionCompletedCount = std::max(std::min(count, mission.missionTargetCompleteCount), 0);
}
