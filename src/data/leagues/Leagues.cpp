/*
 * Sorts the league catalogue into normal, boss and event lists, and keeps the player's league ids
 * in storage. Each list is filtered anew from LeagueDatas on every call, but its pointers are
 * shared, so a change made to a league through one list shows in the catalogue too. The id
 * functions are static and go straight to the stored values below, so they work without a loaded
 * catalogue.
 */
#include "data/leagues/Leagues.h"

#include "core/save/StoredValue.h"
#include "data/content/BossScriptableObject.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

// eventOfLeague is the one LeagueData field not listed here, as it is filled in at run time.
DEFINE_RECORD(LeagueData, LeagueName, leagueId, leagueLevel, openedLevel, body, bodyMaterial, LeagueSprite, LeagueLevel,
              leagueCarTypes, leagueFee, leagueTracks, gainAmounts, opponentBoosterProfile, needRaceToPass, isBoss,
              boss, ruzoveLeagueInfoNotificationId, leagueCloseText, openingConditions, leagueTypeSprite, isEventLeague)
DEFINE_RECORD(Leagues, LeagueDatas)

namespace {

// The quoted text is the storage key, so changing it cuts players off from the id they already
// saved.
const StoredText LastLeague{"LastLeagueId"};
const StoredText LastPlayedLeague{"LastPlayedLeagueId"};
const StoredText LastBossLeague{Leagues::LastPlayedBossLeagueId};
const StoredText LastCompletedLeague{Leagues::LastCompletedLeagueConstant, Storage::Mirrored};
const StoredText LastOpenedLeague{Leagues::LastLeagueOpenedConstant, Storage::Mirrored};
const StoredText LastOpenedBossLeague{Leagues::LastBossLeagueOpenedConstant, Storage::Mirrored};

// The list comes in by value: erasing thins out a copy and leaves the catalogue whole.
Leagues::List Where(Leagues::List leagues, bool (*wanted)(const LeagueData&))
{
    // Every entry is dereferenced, so the catalogue must hold no null league.
    std::erase_if(leagues, [&](const auto& league) { return !wanted(*league); });
    return leagues;
}

} // namespace

OrderedMap<int, int> LeagueData::GetGainAmount() const
{
    OrderedMap<int, int> coinsByPlace;
    // Raised before each use, so places start at 1: gains of 300 and 200 become {1: 300, 2: 200}.
    // An empty list gives an empty map.
    int place = 0;
    for (int coins : gainAmounts)
        coinsByPlace[++place] = coins;
    return coinsByPlace;
}

Leagues::List Leagues::NormalLeagues() const
{
    return Where(LeagueDatas, [](const LeagueData& league) { return !league.isBoss && !league.isEventLeague; });
}

Leagues::List Leagues::BossLeagues() const
{
    return Where(LeagueDatas, [](const LeagueData& league) { return league.isBoss && !league.isEventLeague; });
}

Leagues::List Leagues::EventLeagues() const
{
    // The event flag outranks the boss flag: a league with both set is listed here and not among
    // the boss leagues, so no league falls into two lists.
    return Where(LeagueDatas, [](const LeagueData& league) { return league.isEventLeague; });
}

void Leagues::SaveLastLeagueId(const std::string& id)
{
    LastLeague.Set(id);
}

std::string Leagues::GetLastLeagueId()
{
    return LastLeague.Get();
}

void Leagues::SaveLastPlayedLeagueId(const std::string& leagueId)
{
    LastPlayedLeague.Set(leagueId);
}

std::string Leagues::GetLastPlayedLeagueId()
{
    return LastPlayedLeague.Get();
}

void Leagues::SaveLastBossLeague(const std::string& bossLeagueId)
{
    LastBossLeague.Set(bossLeagueId);
}

std::string Leagues::GetLastBossLeague()
{
    return LastBossLeague.Get();
}

void Leagues::SaveLastCompletedLeague(const std::string& leagueId)
{
    LastCompletedLeague.Set(leagueId);
}

std::string Leagues::GetLastCompletedLeagueName()
{
    return LastCompletedLeague.Get();
}

void Leagues::LastLeagueOpenedId(const std::string& lastLeagueId)
{
    LastOpenedLeague.Set(lastLeagueId);
}

std::string Leagues::GetLastOpenedLeagueId()
{
    return LastOpenedLeague.Get();
}

void Leagues::LastLeagueOpenedBossLeagueId(const std::string& value)
{
    LastOpenedBossLeague.Set(value);
}

std::string Leagues::GetLastOpenedBossLeagueId()
{
    return LastOpenedBossLeague.Get();
}
