/*
 * Reads the player's progress from the local store and the profile classes, and sends it on
 * through SaveSystem in groups, one per sender. Plain keys go with their own type through
 * SendIfPresent; cars, boosters, loots, missions and tutorial flags go as one packed text each.
 * Packed texts are sent untagged, because they carry the tags of their columns inside. Some keys
 * belong to more than one group, which does no harm, as each sender reads the current value.
 */
#include "online/cloud/LocalDatas.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/C.h"
#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "data/boosters/BoosterTimers.h"
#include "missions/menu/MissionProfile.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/SpecificKeys.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "rewards/chests/LConstants.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "rewards/wheel/LuckyWheelProfile.h"
#include "shop/VipSubscriptionController.h"

#include <set>

namespace {

// For a regime id X, this gives "X_regime_trophy". The key for an opened regime, in
// SendRegimeDatas, has no underscore: "XRegimeOpened".
std::string RegimeKey(std::string_view name)
{
    return fmt::format("{0}_{1}", GameData::StreetRegimeId, name);
}

void SendEachIfPresent(std::initializer_list<std::string> keys)
{
    for (const std::string& key : keys)
        LocalDatas::SendIfPresent(key);
}

/// Always sent: an absent key goes as 0.
void SendInteger(const std::string& key)
{
    SaveSystem::SetInt(key, Preferences::GetInt(key), true);
}

/// One row to a car: a repeated id would make the whole record unreadable.
std::vector<PlayerCarData> DistinctCars()
{
    // The first record with an id is kept and the order of the list stays. A second row with the
    // same id would repeat its number keys, at which ReadTable in CloudZip refuses the record.
    std::set<std::string> seen;
    std::vector<PlayerCarData> cars;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (seen.insert(car.carId).second)
            cars.push_back(car);
    return cars;
}

} // namespace

void LocalDatas::SendIfPresent(const std::string& key)
{
    const auto value = Preferences::Get(key);
    if (!value)
        return;
    // The stored type picks the call, so a number kept as an integer does not turn into a float or
    // a text on its way. What is neither int nor float is sent as text.
    if (const int* number = std::get_if<int>(&*value))
        SaveSystem::SetInt(key, *number, true);
    else if (const float* real = std::get_if<float>(&*value))
        SaveSystem::SetFloat(key, *real, true);
    else
        SaveSystem::SetString(key, std::get<std::string>(*value), true, true);
}

void LocalDatas::SendPackedIfPresent(const std::string& key)
{
    // No tag is added: the text is already in the form that the unpackers read, and a tag in front
    // would become part of its first name.
    if (Preferences::HasKey(key))
        SaveSystem::SetString(key, Preferences::GetString(key), false, false);
}

// The states come from the caller instead of being read here, unlike in the other senders.
void LocalDatas::SendLeaguesProfile(const LeaguesProfile::States& states)
{
    LeaguesProfile::SaveLeagueProfile(states);
}

void LocalDatas::SendTutorialDatas()
{
    // The packed flags go out even when none is set, as a record of empty groups.
    SaveSystem::SetString(SpecificKeys::TutorialSpecificKey, CloudZip::ZippedTutorialData(), true, false);
    SendInteger(MissionProfile::MissionGivedRewardCountConstant);
    SendEachIfPresent({"starter_pack_given", C::IsInstantBoosterSignShowed});
    // The flag is set to the value it already has, for the sake of the write. The check keeps a
    // device that never stored it from recording a default.
    if (Preferences::HasKey("welcomeChestGived"))
        PlayerProfile::SetWelcomeChestGived(PlayerProfile::WelcomeChestGived());
    SaveSystem::SetInt("ShowedPerfectLaunchToolTip", DepartureTimerBar::IsPerfectLaunchShowed() ? 1 : 0, true);
}

void LocalDatas::SendCarDatas()
{
    // The cars go through DistinctCars first, so that the record has one row to an id.
    SaveSystem::SetString(SpecificKeys::CarsSpecificKey, PlayerProfile::GetSaveStringOfCars(DistinctCars()), false,
                          false);
}

void LocalDatas::SendBoosterDatas()
{
    SaveSystem::SetString(SpecificKeys::BoostersSpecificKey,
                          PlayerProfile::GetSaveStringOfBoosters(GameData::AllPlayerAbilityDatas()), false, false);
}

void LocalDatas::SendLootDatas()
{
    SaveSystem::SetString(LConstants::LootSeriazable, LootProfile::GetLootSaveString(LootProfile::GetAllLoots()), false,
                          false);
}

void LocalDatas::SendProfileDatas()
{
    // Absent keys are skipped and not sent as 0, so a device without a balance does not overwrite
    // the one in the cloud.
    SendEachIfPresent({C::STAR, C::COIN, C::Diamond, C::NoAdsConstant});
    // What is sent is the text that NickNameWithId gives, not the stored one, and only once a name
    // has been stored.
    if (Preferences::HasKey(C::NICKNAME))
        SaveSystem::SetString(C::NICKNAME, PlayerProfile::NickNameWithId(), true, true);
    SendEachIfPresent({C::FLAGNAME, C::EarnedCoin, C::SpentCoin, C::InstantBoosterCount, C::PerfectLaunchBoosterCount});
}

void LocalDatas::SendRegimeDatas()
{
    SendEachIfPresent(
        {std::string(GameData::StreetRegimeId) + "RegimeOpened", RegimeKey("regime_trophy"), RegimeKey("reace_level")});
}

void LocalDatas::SendBoosterTimings()
{
    // Reading them first stores a record that is missing or cannot be read.
    CountableBoosterTimingProfile::GetTimingOfBooster();
    InsantPerfectTimingProfile::GetInstantPerfectTiming();
    // The keys are looked up after both reads above, so a record that those have just stored is
    // sent in the same step.
    SendEachIfPresent({CountableBoosterTimingProfile::BoostersTime, InsantPerfectTimingProfile::InstantPerfectTiming});
}

void LocalDatas::SendRaceStates()
{
    SendEachIfPresent({C::RaceCount, C::FirstWinCount, C::SecondWinCount, C::ThirdWinCount});
}

void LocalDatas::SendStarLoots()
{
    SaveSystem::SetString(SpecificKeys::StarLootSpecificKey, LootProfile::GetZippedStarLoots(), false, false);
    // These travel packed but live here as single keys, so they are packed again from what this device holds: a claim
    // whose record the cloud missed, killed before it was sent, would otherwise be offered again on a new device.
    const auto repack = [](const char* packed, const char* kept, const Action& save) {
        // The kept key tells whether the single keys are on this device. If so, the profile reads
        // them and saves its record anew; if not, the packed text is sent as it stands, or nothing
        // when that is absent too.
        if (Preferences::HasKey(kept))
            save();
        else
            SendPackedIfPresent(packed);
    };
    // Each pair names the packed record and the single key that stands for its contents. The key
    // has to be one that is stored whenever the reward has been, or an outdated packed text is
    // sent instead.
    repack(SpecificKeys::WatchAndWinKey, WatchAndWinConstantDatas::EndOfTimeWatchEndWin,
           [] { WatchAndWinProfile::SaveDailyRewards(WatchAndWinProfile::GetDailyRewards(true)); });
    repack(SpecificKeys::DailyRewardKey, DailyRewardConstants::DailyRewardEndofTime,
           [] { DailyRewardProfile::SaveDailyRewardData(DailyRewardProfile::GetDailyRewardDatas()); });
    repack(SpecificKeys::DailyCoin, DailyFreeCoinProfile::ResetTimeCoin,
           [] { DailyFreeCoinProfile::SaveDailyFreeCoinReward(DailyFreeCoinProfile::GetDailyFreeCoinReward(true)); });
    repack(SpecificKeys::DailyLoot, DailyLootProfile::DailyLootRewardEndTime,
           [] { DailyLootProfile::SaveDailyLootRewardDatas(DailyLootProfile::GetDailyRewardDatas(true)); });
}

void LocalDatas::SendMemoryDatas()
{
    SendEachIfPresent({"ProgressClaimed", C::MCoin, C::MStar, RegimeKey(C::TrophyXpValueVariable)});
}

void LocalDatas::SendMissionDatas()
{
    // The mission table goes to the store as well as to the cloud, as its third argument is true,
    // while the cars and boosters go to the cloud alone.
    SaveSystem::SetString(SpecificKeys::MissionSpecificKey, MissionProfile::GetZippedMissions(), true, false);
    // Unlike most plain keys, these counters are sent as 0 when absent, so the cloud has a number
    // for each next to the mission table.
    for (const char* key : {MissionProfile::MissionKeyCountConstant, MissionProfile::MissionKeyRewardCount,
                            MissionProfile::MissionGivedRewardCountConstant, MissionProfile::IsDefaultMissionUsedKey})
        SendInteger(key);
}

void LocalDatas::SendShopDatas()
{
    SendEachIfPresent({"starter_pack_given", C::IsShowShopReview, "TotalSecondInTutorial", "TotalTransaction",
                       C::AnyConsumablePurchased, C::VipCycleDate, C::VipCycleNumberConstant,
                       VipSubscriptionController::MembershipKey});
}

void LocalDatas::SendProgressClaimedDatas()
{
    SendEachIfPresent({C::BattlePassLegendRewardIndexs, "ProgressClaimed"});
}

void LocalDatas::SendLuckyWheelDatas()
{
    // Reading the wheel's data and saving it back is the whole upload here: the save is what sends
    // it.
    LuckyWheelProfile::SaveLuckyWheel(LuckyWheelProfile::GetLuckyWheelData());
    PlayerProfile::SetIsShowedAppRateMessageEvent(PlayerProfile::IsShowedAppRateMessageEvent());
}

void LocalDatas::SendCompletedLeaguesValues()
{
    SendEachIfPresent({"TargetLeagueComplete", "TargetCompleteLeagueIndex", "CompletedBossLeagueIds",
                       C::RuzoveShowedNotificationIds});
}
