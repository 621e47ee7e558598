/*
 * Damages stored JSON records at random and checks that the code using them still runs without
 * throwing. Each entry of Users works on an empty profile first, which creates its records; every
 * JSON record found is then replaced by mangled copies, and the same entry runs again on each. The
 * expectations inside the entries hold for the damaged runs too.
 */
#include "core/ProfileFixture.h"
#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerCityProfile.h"
#include "core/profile/ProfileRewards.h"
#include "core/util/Numbers.h"
#include "data/boosters/BoosterTimers.h"
#include "leagues/LeaguesProfile.h"
#include "menu/hub/CityProfile.h"
#include "rewards/chests/LootProfile.h"
#include "support/Mangle.h"

namespace {

/// Each reads its record, changes it and writes it back.
const std::function<void()> Users[]{
    [] { CityProfile::SaveCityCompleted("osoka1"); },
    [] {
        // Stands in when nothing is stored yet or the damaged record cannot be read, so there is
        // always something to write back.
        const PlayerCityProfileData fresh{.cityId = "osoka1", .boosters = {{"zap", 2}}, .health = 0.5f};
        PlayerCityProfile::SavePlayerCityProfileData(PlayerCityProfile::GetPlayerCityProfile("osoka1").value_or(fresh));
    },
    [] {
        LeaguesProfile::SaveLeagueWinResult("l1", 1);
        LeaguesProfile::GetReachedMaximumHardnessLevel();
    },
    [] {
        // Saving must leave a loot even when the list it is added to was damaged.
        LootProfile::SaveGiftLootToIndex({.lootId = "gift", .giftCoin = 5, .lootCollectableCar = {{{"a", 3}}}}, true);
        EXPECT_FALSE(LootProfile::GetAllLoots().empty());
    },
    [] {
        InsantPerfectTimingProfile::AddMinuteToInstant(5);
        EXPECT_TRUE(InsantPerfectTimingProfile::IsInstantHaveTime());
    },
    [] { CountableBoosterTimingProfile::AddMinuteToCurrentTime("zap", 5); },
    [] {
        EndGameRewardData rewards = ProfileRewards::GetEndGameRewardData();
        // The game adds to a stored amount this way, and a damaged one may be the largest there is.
        rewards.coinAmount = MathExtentions::SaturatingAdd(rewards.coinAmount, 5);
        rewards.carGainedAmountsPairs.push_back({"s_4", 1});
        ProfileRewards::SaveEndGameRewardDataWithNoEvent(rewards);
    },
};

TEST(StoredJson, MangledRecordsCanStillBeReadAndChanged)
{
    UseSmallBalance();
    // Some readers report the damage as an error.
    const LogCapture reports;
    RandomStream random = FuzzStream(4);
    // Taken by reference, because the failure message below gets the entry's index from its
    // address.
    for (const auto& use : Users) {
        Preferences::DeleteAll();
        use();
        const StoredValues sound = LocalValues();
        int records = 0;
        for (const auto& [key, value] : sound) {
            // Only text that looks like a JSON object or a list of objects is mangled; numbers and
            // plain strings are passed over.
            const auto* text = std::get_if<std::string>(&value);
            if (!text || !(text->starts_with('{') || text->starts_with("[{")))
                continue;
            ++records;
            for (int round = 0; round < 500; ++round) {
                // Each round starts from the sound text, so damage does not pile up over the 500
                // rounds. Other records keep what the last use wrote.
                const std::string mangled = Mangle(*text, random);
                Preferences::SetString(key, mangled);
                ASSERT_NO_THROW(use()) << mangled;
            }
        }
        // An entry that stored no JSON would otherwise pass without testing anything.
        EXPECT_GT(records, 0) << "user " << &use - Users;
    }
}

} // namespace
