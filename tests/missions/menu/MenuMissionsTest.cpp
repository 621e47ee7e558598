/*
 * Checks how missions are kept as numbered slots of preference keys and how a race moves them. The
 * first tests write missions, damage or delete stored keys and read the list back; the packed
 * cloud string must rebuild the same slots. The key test drives the chest counter directly. The
 * last one follows a race from StartToTrack through the Track calls to EvaluateMissions, then on
 * to the completion message and the reward.
 */
#include "missions/menu/MissionController.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "menu/notifications/NotifyController.h"
#include "missions/menu/MissionCompletedMessageEvent.h"
#include "missions/menu/MissionProfile.h"
#include "online/cloud/CloudZip.h"

using namespace testing;

namespace {

MissionData Add(std::string id, MissionType type = MissionType::Race, int place = -1, std::string car = "-",
                std::string booster = "-")
{
    // The positional numbers are target 4, done 0, 100 coins, 3 keys and 2 diamonds; the packed
    // string below lists diamonds before keys, hence its 2+3.
    MissionData mission{std::move(id), type, 4, 0, 100, 3, 2, place, std::move(car), std::move(booster)};
    mission.xp = 15;
    MissionProfile::AddANewMission(mission, false);
    return mission;
}

std::vector<int> Counts(const std::vector<MissionData>& missions = MissionProfile::GetAllCurrentMissions())
{
    std::vector<int> counts;
    std::ranges::transform(missions, std::back_inserter(counts), &MissionData::missionCompletedCount);
    return counts;
}

} // namespace

TEST(MenuMissions, ThePackedTableRestoresTheSlots)
{
    LogIn();
    MissionData first = Add("m1", MissionType::WinWithCar, 2, "s_1");
    const MissionData second = Add("m2", MissionType::UseBooster, -1, "-", "turbo_1");
    first.missionClaimed = true;
    first.missionCompletedCount = 1;
    MissionProfile::SaveCurrentMission(first);

    const std::string packed = CloudRecords()["*M"];
    EXPECT_EQ(packed, "(mission_id+mission_type+mission_coin+mission_finish_pole+mission_car_id+mission_booster_id+"
                      "mission_target_complete+mission_completed_count+mission_diamond+mission_key+mission_endTime+"
                      "mission_claimed+mission_xp)&(System.String+System.Int32+System.Int32+System.Int32+System.String+"
                      "System.String+System.Int32+System.Int32+System.Int32+System.Int32+System.String+System.Int32+"
                      "System.Int32)#(m1+5+100+2+s_1+-+4+1+2+3+LimitlessTime+1+15),"
                      "(m2+2+100+-1+-+turbo_1+4+0+2+3+LimitlessTime+0+15)");
    // Local values are wiped first, so the missions read back must come from the packed string,
    // claimed flag and count included.
    Preferences::DeleteAll();
    Store(CloudZip::GetZippedMissionDatas(packed).value());
    EXPECT_THAT(MissionProfile::GetAllCurrentMissions(), ElementsAre(first, second));

    // Removing slot 0 moves m2 down into it; a leftover key starting with 1mission would be a
    // remnant of the old second slot.
    MissionProfile::DeleteMissionSecure(first);
    EXPECT_THAT(MissionProfile::GetAllCurrentMissions(), ElementsAre(second));
    EXPECT_THAT(Preferences::Keys(), Not(Contains(StartsWith("1mission"))));
}

TEST(MenuMissions, AMissionBehindADamagedSlotKeepsItsOwnSlot)
{
    Add("lost");
    MissionData kept = Add("kept");
    // Slot 0 loses its type and drops out of the list. The stored count is far too large, slot 2
    // has a coin value that is no number, and slot 5 lies beyond a gap.
    Preferences::DeleteKey("0mission_type");
    Store({{"current_mission_count", INT_MAX}, {"2mission_type", 99}, {"2mission_coin", "lots"}, {"5mission_type", 0}});

    // This mission comes first in the list yet lives in slot 1, so saving by list position would
    // write it into the damaged slot 0.
    kept.missionCompletedCount = 2;
    MissionProfile::SaveCurrentMission(kept);
    const std::vector<MissionData> missions = MissionProfile::GetAllCurrentMissions();
    // Slot 2 is still read, its bad coin value as 0, while slot 5 is not. Having no id, slot 2
    // gets one of 36 characters that is also stored, so it stays the same on the next read.
    ASSERT_THAT(missions, ElementsAre(kept, testing::Field(&MissionData::coinCount, 0)));
    EXPECT_THAT(missions[1].missionId, AllOf(SizeIs(36), Preferences::GetString("2mission_id")));

    MissionProfile::DeleteAllMissions();
    EXPECT_THAT(Preferences::Keys(), Not(Contains(AnyOf(StartsWith("1mission"), StartsWith("2mission")))));
}

TEST(MenuMissions, KeysCarryOverIntoTheNextChest)
{
    // The first chest costs 10 keys, the next 50. Writing 54 after one chest leaves 4 and owes a
    // reward; 23 before the first owes one chest and stores 10, not the 13 left over. A negative
    // count is stored as 0.
    const struct {
        int chestsGiven, written, stored, reward;
    } cases[] = {{0, -2, 0, 0}, {0, 9, 9, 0}, {0, 10, 0, 1}, {0, 23, 10, 1}, {1, 49, 49, 0}, {1, 54, 4, 1}};
    for (const auto& [chestsGiven, written, stored, reward] : cases) {
        Store({{"MissionGivedRewardCount", chestsGiven}, {"missionKeyRewardCount", 0}});
        MissionProfile::SetMissionKeys(written);
        EXPECT_EQ(Preferences::GetInt("missionKeyCount"), stored) << written;
        EXPECT_EQ(MissionProfile::MissionReward(), reward) << written;
    }
}

TEST(MenuMissions, ATrackedRaceMovesEachMissionByItsType)
{
    const auto missions = MissionController::Instance();
    const auto race = [&](const char* car, int place) {
        missions->TrackRaceCount(1);
        missions->TrackusedCar(car);
        missions->TrackStartPole(3);
        // One race is worth 3 to UseAllBooster and 1 to a slick_1 mission.
        for (const char* booster : {"turbo_1", "slick_1", "turbo_1"})
            missions->TrackUsedBooster(booster);
        missions->TrackFinishPole(place);
        missions->EvaluateMissions();
    };
    Add("a", MissionType::RaceWithCar, -1, "s_1");
    Add("b", MissionType::WinWithCar, 2, "s_1");
    Add("c", MissionType::WinWithTargetPole, 1);
    Add("d", MissionType::UseBooster, -1, "-", "slick_1");
    Add("e", MissionType::UseAllBooster);

    // Without StartToTrack the same calls, evaluation included, must not change a stored value.
    const StoredValues untouched = LocalValues();
    race("s_1", 1);
    EXPECT_EQ(LocalValues(), untouched);

    missions->StartToTrack();
    race("s_1", 2);
    // Second place with s_1 advances a, b and d, misses c, which wants place 1, and adds 3 to e.
    EXPECT_THAT(Counts(), ElementsAre(1, 1, 0, 1, 3));
    EXPECT_FALSE(missions->IsCompletedMission());
    missions->StartToTrack();
    race("s_5", 1);
    // The other car leaves a and b alone. Mission e would reach 6 but stops at its target of 4.
    EXPECT_THAT(Counts(), ElementsAre(1, 1, 1, 2, 4));
    // The message lists the missions this race moved, c, d and e, with their counts from before
    // it: 0, 1 and 3.
    ASSERT_THAT(NotifyController::messages, SizeIs(1));
    EXPECT_THAT(Counts(dynamic_cast<MissionCompletedMessageEvent&>(*NotifyController::messages[0]).missionDatas),
                ElementsAre(0, 1, 3));

    EXPECT_TRUE(missions->IsCompletedMission());
    const int coins = PlayerProfile::Coin(), diamonds = PlayerProfile::Diamond();
    // Mission e, last in the list, is the one complete at 4 of 4; once it is paid,
    // IsCompletedMission turns false.
    MissionData completed = missions->CurrentMissionsOfPlayer().back();
    missions->GiveMissionReward(completed, {});
    EXPECT_FALSE(missions->IsCompletedMission());
    EXPECT_THAT((std::vector{PlayerProfile::Coin() - coins, PlayerProfile::Diamond() - diamonds,
                             PlayerProfile::MissionXp(), missions->MissionKey()}),
                ElementsAre(100, 2, 15, 3));
}
