/*
 * Pins down how the player's profile is read, stored and sent to the cloud: which reads write
 * their default, what damaged or mistyped values turn into, and the exact text of grouped flags,
 * lists and the city record. Most tests write raw values with Store, past the profile's setters,
 * and then read them through the profile. Saves depend on these texts, so a changed expectation
 * here means that existing records read differently.
 */
#include "core/profile/PlayerProfile.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerCityProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "services/clock/IndependentClock.h"

#include <climits>

using namespace testing;
using P = PlayerProfile;

TEST(PlayerProfile, CoinDecreasesCountAsSpent)
{
    // The listener reads the balance back, so it hears the value as a reader sees it.
    std::vector<int> heard;
    P::OnCoinChanged.Add([&] { heard.push_back(P::Coin()); });
    for (const int coins : {100, 40, 100, -5})
        P::SetCoin(coins);
    // A balance below nothing can only be damage: it reads as an empty wallet, from which the player earns again.
    EXPECT_THAT(heard, ElementsAre(100, 40, 100, 0));
    // Only the drops count: 100 to 40 is 60 and 100 to -5 is 105, together 165. The rise back to
    // 100 takes nothing off.
    EXPECT_EQ(P::SpentCoin(), 165);
    Store({{"Diamond", -3}});
    EXPECT_EQ(P::Diamond(), 0);

    // A damaged huge balance reads as the most a count is read as, and spending all of it cannot overflow.
    Store({{"Coin", INT_MAX}});
    EXPECT_EQ(P::Coin(), MostStoredCount);
    P::SetCoin(INT_MIN);
    EXPECT_EQ(P::SpentCoin(), MostStoredCount);
}

TEST(PlayerProfile, OnlySomeReadsStoreTheirDefault)
{
    LogIn();
    int flagChanges = 0;
    // The first read of the flag stores it and raises this event, and the listener reads it again.
    // The default must be stored by then, which the single change counted below confirms.
    P::OnFlagChange.Add([&] {
        ++flagChanges;
        EXPECT_EQ(P::FlagName(), "us");
    });
    EXPECT_EQ(P::Coin() + P::Diamond() + P::Gem() + P::Star() + P::CompletedRace() + P::RealGainAmountLastRace(), 0);
    // None of these five reads leaves a key behind, unlike the six above; the key list below would
    // show it.
    EXPECT_EQ(P::EarnedCoin() + P::RaceCount() + P::MemoryCoin() + P::InstantBoosterCount() + P::WinningRatio(), 0);
    EXPECT_EQ(P::RealName(), "Player");
    EXPECT_EQ(P::FlagName(), "us");
    EXPECT_EQ(P::GetVipCycle(), IndependentClock::Now().ToString());
    EXPECT_TRUE(P::IsDenyAppleId());

    EXPECT_EQ(flagChanges, 1);
    EXPECT_THAT(Preferences::Keys(), ElementsAre("Coin", "Diamond", "FlagName", "Gem", "NickName", "Star",
                                                 "completed_race", "real_gain_amount_from_last_race"));
    // Seven of the eight keys reach the cloud, each value led by its type's name.
    EXPECT_THAT(CloudRecords(), AllOf(SizeIs(7), Contains(Pair("NickName", "System.String_Player"))));
}

TEST(PlayerProfile, ValuesOfAnotherTypeReadAsDefaults)
{
    // The flags do not share one rule: a 2 reads as false for DoubledCoin but as true for
    // RatePopupShowed. InstantBoosterCount has the right type, but a negative count reads as 0.
    Store({{"Coin", "lots"},
           {"NickName", 7},
           {"FlagName", 1.5f},
           {"GarageTutorialCompleted", 0},
           {"NoAds", "Yes"},
           {"CompletedBossLeagueIds", 3},
           {"LastShareTime", 12},
           {"FirstRewarded", "x"},
           {"InstantBoosterCount", -9},
           {"CollectTutorialCompleted", "yes"},
           {"DoubledCoin", 2},
           {"RatePopupShowed", 2}});
    EXPECT_EQ(P::Coin(), 0);
    EXPECT_EQ(P::NickName(), "Player");
    EXPECT_EQ(P::FlagName(), "us");
    EXPECT_TRUE(P::IsGarageTutorialCompleted());
    EXPECT_FALSE(P::NOADS());
    // An unreadable list gives one empty id, not an empty list.
    EXPECT_THAT(P::GetCompletedBossLeagues(), ElementsAre(""));
    EXPECT_TRUE(ZorvathsProfile::IsShareGiveCoin());
    EXPECT_EQ(ZorvathsProfile::IsFirstRewarded(), 0);
    EXPECT_EQ(P::InstantBoosterCount(), 0);
    EXPECT_FALSE(P::IsCollectTutorialCompleted());
    EXPECT_FALSE(P::CoinDouble());
    EXPECT_TRUE(P::IsShowedAppRateMessageEvent());
}

TEST(PlayerProfile, KeepsTheLastTenResults)
{
    for (int place = 1; place <= 12; ++place)
        P::AddRaceStates(place);
    // Newest first; the results 1 and 2 have dropped off the end.
    EXPECT_THAT(P::RaceStates(), ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
    // Numbering starts at 0, so key 3 holds the 9. Reading stops at the first missing key, and the
    // older results behind it are not reached.
    Preferences::DeleteKey("Last_Race_Result3");
    EXPECT_THAT(P::RaceStates(), ElementsAre(12, 11, 10));
}

TEST(PlayerProfile, TutorialFlagsTravelAsOneGroup)
{
    LogIn();
    // This flag alone sends nothing; it travels with the group once the flags below are set.
    P::SetShowChangeName(true);
    EXPECT_THAT(CloudRecords(), IsEmpty());

    // For these two setters the stored word is the opposite of the argument: true gives "No" and
    // false gives "Yes". The fourth booster's flag stores false as "No".
    P::SetIsFirstOpenGame(true);
    P::SetIsGameTutorialCompleted(false);
    P::SetIsCompletedFourthBoosterTutorial(false);
    const std::string group = "(IsFirstOpenGame+GameTutorialCompleted+IsForthBoosterCompleted+ShowChangeName)#"
                              "(System.String+System.String+System.String+System.String)?(No+Yes+No+Yes)";
    EXPECT_THAT(CloudRecords(), ElementsAre(Pair("*T", group), Pair("IsForthBoosterCompleted", "System.String_No")));
    EXPECT_EQ(Preferences::GetString("*T"), group);
    EXPECT_FALSE(P::IsFirstOpenGame());
    EXPECT_TRUE(P::IsGameTutorialCompleted());

    P::ResetPlayerProfile();
    EXPECT_TRUE(P::IsFirstOpenGame());
    // The reset empties the local profile but leaves both cloud records standing.
    EXPECT_THAT(CloudRecords(), SizeIs(2));
}

TEST(PlayerProfile, ListsKeepTheirStoredForm)
{
    // The repeated "x" is stored once in all three lists.
    for (const char* id : {"x", "y", "x"}) {
        P::AddShowedRuzoveNotificationId(id);
        P::SaveCompletedBossLeagues(id);
        P::SaveSentInviteMessageOfBossesLeagueIds(id);
    }
    EXPECT_FALSE(P::IsBattlePassGived(0));
    P::SaveGivedIndexBattlePass(16, 0);
    P::SaveGivedIndexBattlePass(16, 0);
    EXPECT_TRUE(P::IsBattlePassGived(0));
    // Separators differ from list to list, and only the first list has none in front. The battle
    // pass list keeps its duplicate. Comparing the whole store also shows that asking about a pass
    // stores nothing.
    EXPECT_EQ(LocalValues(), (StoredValues{{"RuzoveShowedNotificationIds", "x_y"},
                                           {"CompletedBossLeagueIds", "-x-y"},
                                           {"SentInvitedMessageOfBossesLeagueIds", "_x_y"},
                                           {"BattlePassLegendRewardIndexs", "_0_0"}}));
}

TEST(PlayerProfile, RealNameDropsTheIdByCharacters)
{
    P::SetNickNameWithId("Ece");
    // Three letters and an id of ten characters.
    EXPECT_EQ(P::NickName().size(), 13u);
    P::SetNickName("");
    EXPECT_EQ(P::RealName(), "Ece");
    P::SetNickName("Çağrı Işık");
    // Ten characters but fifteen bytes: counted in bytes, the name would look long enough to carry
    // an id and be cut.
    EXPECT_EQ(P::RealName(), "Çağrı Işık");
    P::SetNickName("0123456789ğ");
    // Eleven characters, so the first ten are taken for the id and one letter is left.
    EXPECT_EQ(P::RealName(), "ğ");
}

TEST(StageProfile, SharingPaysOnceADay)
{
    ZorvathsProfile::SetLastShareTime(IndependentClock::Now().ToString());
    IndependentClock::Advance(TimeSpan::FromHours(23.9));
    EXPECT_FALSE(ZorvathsProfile::IsShareGiveCoin());
    // The advances add up to 24.1 hours, just past the day.
    IndependentClock::Advance(TimeSpan::FromHours(0.2));
    EXPECT_TRUE(ZorvathsProfile::IsShareGiveCoin());
}

TEST(StageProfile, CityRecordIsJsonOrNothing)
{
    const PlayerCityProfileData run{"tokyo1", {{"turbo_1", 2}}, 62.5f, 2, 3};
    PlayerCityProfile::SavePlayerCityProfileData(run);
    EXPECT_EQ(Preferences::GetString("PlayerCityProfile_tokyo1"),
              R"({"cityId":"tokyo1","boosters":[{"key":"turbo_1","value":2}],"health":62.5,)"
              R"("remainingAmountRestart":2,"stageIndex":3})");
    EXPECT_EQ(PlayerCityProfile::GetPlayerCityProfile("tokyo1"), run);

    // Broken JSON, the wrong kind of value and a number too large for its field all give no
    // record, not one that is partly filled.
    for (const char* damaged :
         {"-", "", "null", "[1]", R"({"cityId":)", R"({"stageIndex":1e99})", R"({"boosters":7})"}) {
        Store({{"PlayerCityProfile_tokyo1", damaged}});
        EXPECT_FALSE(PlayerCityProfile::GetPlayerCityProfile("tokyo1")) << damaged;
    }
}
