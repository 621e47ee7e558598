#pragma once

#include "missions/menu/MissionData.h"

#include <memory>
#include <vector>

/// The built-in missions: the five that a new player starts with, and the table that every later set is drawn from.
/// Both are made on first use and kept for the run, and a draw hands out the table's own record.
class MissionCreator {
public:
    using Table = std::vector<std::shared_ptr<MissionData>>;

    /// Five records, for all its name.
    static const Table& DefaultThreeMission();
    static const Table& DefaultMissons();

    /// A mission of a type that `currnetMissionTypes` lacks, with one of the player's cars or boosters in place of
    /// the table's. `playerCoin` plays no part.
    static std::shared_ptr<MissionData> GetMissionData(int playerCoin,
                                                       const std::vector<MissionType>& currnetMissionTypes,
                                                       const std::vector<std::string>& openedCarIds,
                                                       const std::vector<std::string>& openedBoosterId);

    /// The ids of the cars and boosters that the player holds cards of, in the garage's order.
    static std::vector<std::string> OpenedCars();
    static std::vector<std::string> OpenedBoosters();
    /// The same, among the street regime's cars only.
    static std::vector<std::string> OpenedStreetCars();
};

/// Setters that return the record, for chaining.
namespace MissionBuilder {

MissionData& SetMissionEndTime(MissionData& mission, std::string value);
MissionData& SetMissionId(MissionData& mission, std::string value);
MissionData& SetType(MissionData& mission, MissionType value);
MissionData& SetCoin(MissionData& mission, int value);
MissionData& SetDiamond(MissionData& mission, int value);
MissionData& SetXp(MissionData& mission, int value);
MissionData& SetMissionKey(MissionData& mission, int value);
MissionData& SetCar(MissionData& mission, std::string value);
MissionData& SetBooseter(MissionData& mission, std::string value);
MissionData& SetFinishPole(MissionData& mission, int value);
MissionData& SetTargetCompleteCount(MissionData& mission, int value);
MissionData& SetCompletedCount(MissionData& mission, int value);

} // namespace MissionBuilder
