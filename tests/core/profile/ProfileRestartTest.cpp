/*
 * Writes one record of several kinds, closes the store, empties memory and opens the same folder
 * again, so each value compared at the end has made the trip through the disk.
 */
#include "core/ProfileFixture.h"
#include "core/profile/PlayerCityProfile.h"
#include "core/profile/PlayerProfile.h"
#include "missions/menu/MissionProfile.h"
#include "rewards/chests/LootProfile.h"

TEST(ProfileRestart, RecordsReadTheSameFromDisk)
{
    UseSmallBalance();
    // Opened ahead of the first write, so that the records below belong to the file in this
    // folder.
    Preferences::Open(TestFolder() / "profile");
    PlayerProfile::SetCoin(1250);
    PlayerCarData car = PlayerProfile::GetPlayerCarData("a").value();
    car.carLevel = 2;
    car.carCollectedAmount = 7;
    car.colorPicker = "123456";
    car.GrowMultiplier();
    PlayerProfile::SavePlayerCarData(car, true);
    const PlayerCityProfileData city{"tokyo1", {{"turbo_1", 2}}, 62.5f, 1, 3};
    PlayerCityProfile::SavePlayerCityProfileData(city);
    const MissionData mission{.missionId = "first", .missionTargetCompleteCount = 9, .missionCompletedCount = 4};
    MissionProfile::AddANewMission(mission, false);
    LootProfile::AddStarLoot(1);
    const std::string slots = LootProfile::GetZippedStarLoots();

    ASSERT_TRUE(Preferences::Close());
    // Comes after Close so the file keeps its content while memory is emptied. Without it the
    // reads below could be answered by values still held from before.
    Preferences::DeleteAll();
    Preferences::Open(TestFolder() / "profile");

    EXPECT_EQ(PlayerProfile::Coin(), 1250);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("a"), car);
    EXPECT_EQ(PlayerCityProfile::GetPlayerCityProfile("tokyo1"), city);
    EXPECT_EQ(MissionProfile::GetAllCurrentMissions(), std::vector{mission});
    // Two empty texts would also be equal, so the slots must first be shown to hold something.
    EXPECT_NE(slots, "");
    EXPECT_EQ(LootProfile::GetZippedStarLoots(), slots);
    Preferences::Close();
}
