#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ProfileRewards.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "events/tournaments/TournamentRecords.h"
#include "fuzz/FuzzTarget.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "missions/menu/MissionProfile.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"

// One cloud record, as a download finds it: "*C" on the first line and the packed cars after it, say. The record is
// applied to an empty save, and then the game reads everything that the record can reach, as the menu does on its
// first frame, and packs it again for the next upload.

namespace {

/// Records that also stand in the local store as their JSON, as the game writes them.
constexpr std::string_view JsonRecords[] = {"LeagueProfile", "EndGameRewardData", "*L"};

void RequireReadable(const std::optional<CloudZip::Entries>& entries, std::string_view what)
{
    if (!entries)
        FuzzFault(what);
}

void ReadEverything()
{
    const auto cars = GameData::AllPlayerCarData();
    const auto boosters = GameData::AllPlayerAbilityDatas();
    for (const auto& car : GameData::AllAvailableCars())
        PlayerProfile::GetPlayerCarData(car->m_CarId);

    MissionProfile::GetAllCurrentMissions();
    MissionProfile::MissionKeys();
    LootProfile::GetAllStarLoot();
    LootProfile::GetAllLoots();
    DailyRewardProfile::GetDailyRewardDatas();
    DailyRewardProfile::IsClaimable();
    WatchAndWinProfile::GetDailyRewards(true);
    WatchAndWinProfile::IsClaimable();
    DailyFreeCoinProfile::GetDailyFreeCoinReward(true);
    DailyLootProfile::GetDailyRewardDatas(true);
    LeaguesProfile::GetAllLeaguePlayerState();
    LeaguesProfile::GetReachedMaximumHardnessLevel();
    for (const auto& regime : GameData::GetAllRegimeDatas()) {
        const int trophies = RegimeProfile::GetRegimeTrophy(regime.regimeId);
        RegimeProfile::GetRegimeTrophyLevel(trophies);
        RegimeProfile::RegimeTrophyLevelPercentage(trophies);
        RegimeProfile::RegimeTrophyLevelMaxPercentage(trophies);
    }
    // The trophy road shows the next level's goal.
    RegimeProfile::GetNeededTrophyForThisLevel(RegimeProfile::PlayerLevel() + 1);
    ProfileRewards::HaveReward(ProfileRewards::GetEndGameRewardData());

    // What the next upload sends must read back, or the damage would reach the cloud copy.
    RequireReadable(CloudZip::GetZippedBoostersOrCarsCard(PlayerProfile::GetSaveStringOfCars(cars)), "*C");
    RequireReadable(CloudZip::GetZippedBoostersOrCarsCard(PlayerProfile::GetSaveStringOfBoosters(boosters)), "*B");
    RequireReadable(CloudZip::GetZippedMissionDatas(MissionProfile::GetZippedMissions()), "*M");
    RequireReadable(CloudZip::GetZippedTutorialDatas(CloudZip::ZippedTutorialData()), "*T");
    RequireReadable(CloudZip::GetZippedStarLoots(LootProfile::GetZippedStarLoots()), "*SL");
}

/// A fresh player's save, as the game first writes it: a default record for every car and booster. Making them is
/// most of a fresh start's work, so each input starts from a copy.
std::map<std::string, Preferences::Value> fresh;

void StartFresh()
{
    Preferences::DeleteAll();
    for (const auto& [key, value] : fresh)
        Preferences::Set(key, value);
}

void Prepare()
{
    Preferences::DeleteAll();
    ReadEverything();
    for (const std::string& key : Preferences::Keys())
        fresh[key] = *Preferences::Get(key);
}

void Run(std::string_view input)
{
    const auto [key, value] = SplitKey(input);
    StartFresh();
    PlayfabCloudStorageController::ApplyCloudRecords({{std::string(key), std::string(value)}});
    ReadEverything();
    TournamentResult::FromStored(std::string(value));

    if (std::ranges::find(JsonRecords, key) != std::end(JsonRecords)) {
        StartFresh();
        Preferences::SetString(key, value);
        ReadEverything();
    }
}

const bool added = AddFuzzTarget({"CloudRecords", &Prepare, &Run});

} // namespace
