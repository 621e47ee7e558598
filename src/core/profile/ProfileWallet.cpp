/*
 * Reads and writes the player's balances in the save store and tells listeners about changes.
 * Counts pass through AsCount on the way out, so damaged values are caught on reading. Setters
 * take the new total, not a difference; the exception is SetStar, which ignores its argument and
 * counts up by one. Coins have a side effect: a fall in the balance is also booked as spending.
 * The earned, spent, last-race and transaction totals change without an event.
 */
#include "core/profile/ProfileWallet.h"

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "rewards/chests/LootProfile.h"

namespace {

// Used only in this file: ProfileRewards bounds its waiting stars by StarChest::StarsPerChest,
// which does not follow a change made here.
constexpr int StarsPerChest = 3;

const StoredInt Coins{C::COIN, Storage::Mirrored};
const StoredInt Diamonds{C::Diamond, Storage::Mirrored};
const StoredInt Gems{C::Gem, Storage::Mirrored};
const StoredInt Stars{C::STAR, Storage::Mirrored};
const StoredInt InstantBoosters{C::InstantBoosterCount, Storage::Mirrored};
const StoredInt PerfectLaunches{C::PerfectLaunchBoosterCount, Storage::Mirrored};
const StoredInt Earned{C::EarnedCoin, Storage::Mirrored};
const StoredInt Spent{C::SpentCoin, Storage::Mirrored};
const StoredInt LastRaceGain{"real_gain_amount_from_last_race"};
const StoredFloat Transactions{"TotalTransaction", Storage::Mirrored};

// Stores first, so that a listener which reads the balance during the event finds the new value.
void Change(const StoredInt& stored, int value, const Event<int>& changed)
{
    stored.Set(value);
    changed.SafeInvoke(value);
}

// Searches the leagues for the stored id and falls back to level 1 when none matches, as before
// any league is completed.
int LastCompletedLeagueLevel()
{
    // Despite its name, the stored text is the league's id.
    const std::string leagueId = Leagues::GetLastCompletedLeagueName();
    for (const auto& league : GameData::GetLeagues()->LeagueDatas)
        if (league->leagueId == leagueId)
            return league->LeagueLevel;
    return 1;
}

} // namespace

// Nothing can be spent below nothing, so a negative balance is damage and reads as an empty wallet: the player earns
// and buys again from there instead of owing what no pay-out could make up. Every count here reads as a count.
int ProfileWallet::Coin()
{
    return AsCount(Coins.GetOrCreate());
}

// Going from 500 to 380 adds 120 to SpentCoin and announces 380; a rise leaves SpentCoin alone.
// The old balance has to be read before Change overwrites it.
void ProfileWallet::SetCoin(int value)
{
    // Widened because the difference may not fit an int: from 2147483647 to -1 it is 2147483648.
    const long long decrease = static_cast<long long>(Coin()) - value;
    if (decrease > 0)
        SetSpentCoin(MathExtentions::SaturatingAdd(SpentCoin(), decrease));
    Change(Coins, value, OnCoinChanged);
}

int ProfileWallet::Diamond()
{
    return AsCount(Diamonds.GetOrCreate());
}

void ProfileWallet::SetDiamond(int value)
{
    Change(Diamonds, value, DiamondCountChanged);
}

int ProfileWallet::Gem()
{
    return AsCount(Gems.GetOrCreate());
}

void ProfileWallet::SetGem(int value)
{
    Change(Gems, value, GemCountChanged);
}

void ProfileWallet::SetGemCurrentRace(int value)
{
    _gemCurrentRace = value;
    GemCurrentRaceCountChanged.SafeInvoke(value);
}

int ProfileWallet::Star()
{
    return AsCount(Stars.GetOrCreate());
}

// From 2 stars to 3 comes the tutorial chest, from 5 to 6 one by league level; from 3 to 4 only
// OnStarChanged fires. The chest is added before OnStarCompleted, so its listeners run after the
// loot is in place.
void ProfileWallet::SetStar(int)
{
    const int stars = MathExtentions::SaturatingAdd(Star(), 1);
    Stars.Set(stars);
    if (stars % StarsPerChest == 0) {
        if (stars == StarsPerChest)
            LootProfile::AddTutorialStarLoot();
        else
            LootProfile::AddStarLoot(LastCompletedLeagueLevel());
        OnStarCompleted.SafeInvoke(Star());
    }
    OnStarChanged.SafeInvoke(Star());
}

int ProfileWallet::InstantBoosterCount()
{
    return AsCount(InstantBoosters.Get());
}

void ProfileWallet::SetInstantBoosterCount(int value)
{
    // Raised to 0 before the call, so that the event carries the stored number: -1 is both saved
    // and announced as 0.
    Change(InstantBoosters, std::max(value, 0), OnInstantBoosterCountChanged);
}

int ProfileWallet::PerfectLaunchBoosterCount()
{
    return AsCount(PerfectLaunches.Get());
}

void ProfileWallet::SetPerfectLaunchBoosterCount(int value)
{
    Change(PerfectLaunches, std::max(value, 0), OnPerfectLaunchBoosterCountChanged);
}

int ProfileWallet::EarnedCoin()
{
    return AsCount(Earned.Get());
}

void ProfileWallet::SetEarnedCoin(int value)
{
    Earned.Set(value);
}

int ProfileWallet::SpentCoin()
{
    return AsCount(Spent.Get());
}

void ProfileWallet::SetSpentCoin(int value)
{
    Spent.Set(value);
}

// Not passed through AsCount, so a negative gain is returned as it is.
int ProfileWallet::RealGainAmountLastRace()
{
    return LastRaceGain.GetOrCreate();
}

void ProfileWallet::SetRealGainAmountLastRace(int value)
{
    LastRaceGain.Set(value);
}

float ProfileWallet::TotalTransaction()
{
    return Transactions.Get();
}

void ProfileWallet::SetTotalTransaction(float value)
{
    Transactions.Set(value);
}
